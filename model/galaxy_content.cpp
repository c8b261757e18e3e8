/*
 * Identifies contents by size and SHA-256, and converts that identity to text and back. ContentOf
 * and ReadContent feed the same Hasher, so equal bytes compare equal whether they come from memory
 * or in blocks from a file. An empty file still exists, with size 0, unlike a missing one.
 */
#include "model/galaxy_content.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <nettle/sha2.h>
#include <unistd.h>

namespace galaxy_store {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

class Hasher {
  public:
    Hasher() { sha256_init(&context_); }
    void Add(const uint8_t* data, size_t size) {
        sha256_update(&context_, size, data);
        size_ += size;
    }
    // Finish does not reset size_, so each Hasher serves one content.
    Content Finish() {
        Content content;
        content.exists = true;
        content.size = size_;
        sha256_digest(&context_, content.hash.size(), content.hash.data());
        return content;
    }

  private:
    sha256_ctx context_;
    uint64_t size_ = 0;
};

} // namespace

Content ContentOf(const galaxy_disk::Bytes& bytes) {
    Hasher hasher;
    hasher.Add(bytes.data(), bytes.size());
    return hasher.Finish();
}

bool ReadContent(const std::string& path, Content& content, std::string& reason) {
    content = {};
    // Cleared so that a refusal that sets only a reason is not taken for an old ENOENT below.
    errno = 0;
    const int fd = galaxy_disk::OpenRegular(path, O_RDONLY, reason);
    if (fd < 0) {
        return errno == ENOENT;
    }
    Hasher hasher;
    uint8_t buffer[65536];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            reason = std::strerror(errno);
            close(fd);
            return false;
        }
        if (n == 0) {
            break;
        }
        hasher.Add(buffer, size_t(n));
    }
    close(fd);
    content = hasher.Finish();
    return true;
}

std::string ContentText(const Content& content) {
    if (!content.exists) {
        return "-";
    }
    std::string text = std::to_string(content.size) + ":";
    for (const uint8_t byte : content.hash) {
        text += kHexDigits[byte >> 4];
        text += kHexDigits[byte & 15];
    }
    return text;
}

bool ParseContent(const std::string& text, Content& content) {
    content = {};
    if (text == "-") {
        return true;
    }
    const size_t colon = text.find(':');
    const size_t digits = 2 * content.hash.size();
    // At most 19 digits, so the size cannot overflow 64 bits; the total length must match exactly.
    if (colon == 0 || colon == std::string::npos || colon > 19 ||
        text.find_first_not_of("0123456789") != colon || text.size() != colon + 1 + digits) {
        return false;
    }
    for (size_t i = 0; i < digits; ++i) {
        const char* at = std::strchr(kHexDigits, text[colon + 1 + i]);
        // strchr also finds the terminator, so a NUL in the text needs its own test.
        if (!at || *at == '\0') {
            return false;
        }
        // The high digit comes first: "a7" gives 10, then 10 * 16 + 7 = 167.
        content.hash[i / 2] = uint8_t(content.hash[i / 2] << 4 | (at - kHexDigits));
    }
    // strtoull stops at the colon.
    content.size = std::strtoull(text.c_str(), nullptr, 10);
    content.exists = true;
    return true;
}

} // namespace galaxy_store
