/*
 * Turns one fuzz input into galaxy files on disk. FuzzFolder hands out named folders under one
 * temporary base, which is deleted at exit. WriteGalaxyInput rewrites or removes the four files on
 * every run, so none is left over from the previous input. The fuzz targets call
 * AllocateGalaxyTables before they load.
 */
#include "tests/fuzz/galaxy_input.h"

#include "model/galaxy.h"
#include "model/galaxy_files.h"
#include "model/galaxy_tables.h"
#include "platform/null/headless.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

std::vector<std::string>& Folders() {
    static std::vector<std::string> folders;
    return folders;
}

void RemoveFolders() {
    for (const std::string& folder : Folders()) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
}

void WriteWhole(const std::string& path, const uint8_t* data, size_t size) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        std::perror(path.c_str());
        std::abort();
    }
    // write may take fewer bytes than asked, so the loop goes on from done. With size 0 it does
    // not run and the file stays empty.
    for (size_t done = 0; done < size;) {
        const ssize_t n = write(fd, data + done, size - done);
        if (n <= 0) {
            std::perror(path.c_str());
            std::abort();
        }
        done += static_cast<size_t>(n);
    }
    close(fd);
}

} // namespace

const std::string& FuzzFolder(const char* name) {
    static std::string base;
    if (base.empty()) {
        // Memory-backed where there is such a place: the files are rewritten every run.
        const char* tmp = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        std::string pattern = std::string(tmp) + "/zenorama-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        base = pattern;
        Folders().push_back(base);
        // The vector in Folders() was constructed before this registration, so it is destroyed
        // only after RemoveFolders has run.
        std::atexit(RemoveFolders);
    }
    static std::map<std::string, std::string> made; // nodes stay where they are
    auto [folder, fresh] = made.try_emplace(name, base + "/" + name);
    if (fresh) {
        std::filesystem::create_directories(folder->second);
    }
    return folder->second;
}

void WriteGalaxyInput(const std::string& folder, const uint8_t* data, size_t size) {
    const char* const names[] = {szNamesFile, szCoordsFile, szRaceFile, szShipFile};
    const uint8_t missing = size > 0 ? data[0] : 0x0F;
    size_t length[4] = {};
    for (int i = 0; i < 4; ++i) {
        const size_t at = 1 + 2 * size_t(i);
        // A length counts as 0 unless both its bytes are in the input.
        length[i] = at + 1 < size ? size_t(data[at] | (data[at + 1] << 8)) : 0;
    }
    size_t offset = size < 9 ? size : 9;
    for (int i = 0; i < 4; ++i) {
        const std::string path = folder + "/" + names[i];
        // offset never exceeds size, so the subtraction cannot wrap. With 12 bytes and lengths 2,
        // 5, 0 and 0, the files get 2, 1, 0 and 0 bytes.
        const size_t n = std::min(length[i], size - offset);
        if (missing & (1 << i)) {
            unlink(path.c_str());
        } else {
            WriteWhole(path, data + offset, n);
        }
        // A missing file still uses up its bytes, so the bits in byte 0 do not shift the content
        // of the other files.
        offset += n;
    }
}

void AllocateGalaxyTables() {
    // Memory from the null backend, for the whole run.
    static platform::HeadlessServices services;
    // Constructed after services and therefore destroyed before it.
    static GalaxyTables tables;
}
