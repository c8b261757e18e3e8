// Profile files of the program's own: the Windows initialisation-file format ("[section]"
// lines, then "key=value" lines), kept under the user's configuration folder
// ($XDG_CONFIG_HOME, else ~/.config) so that settings outlive the run. Written here rather
// than with QSettings because the core links no Qt, and because QSettings rewrites such a
// file in a dialect of its own (escapes, typed values); a file written by hand or damaged
// keeps every line it can, and a line that means nothing is passed over.
#include "platform/winbase.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view Trimmed(std::string_view s) {
    const size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// An absolute name stays as it is; any other is taken inside the configuration folder.
fs::path ProfilePath(LPCSTR file) {
    fs::path name(file);
    if (name.is_absolute()) {
        return name;
    }
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && *config == '/') {
        return fs::path(config) / name;
    }
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : "/") / ".config" / name;
}

std::vector<std::string> ReadLines(const fs::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The section a "[name]" line opens, or nothing for another line.
std::optional<std::string_view> SectionOf(std::string_view line) {
    line = Trimmed(line);
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
        return Trimmed(line.substr(1, line.size() - 2));
    }
    return std::nullopt;
}

// Where a "key=value" line names the key, the key; else nothing.
std::optional<std::string_view> KeyOf(std::string_view line) {
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos || SectionOf(line)) {
        return std::nullopt;
    }
    return Trimmed(line.substr(0, equals));
}

// The line of the key in the section, or lines.size(); `end` the line after the
// section's last (lines.size() with no such section, and `found` false).
size_t FindKey(const std::vector<std::string>& lines, std::string_view section,
               std::string_view key, size_t& end, bool& found) {
    bool inside = false;
    size_t at = lines.size();
    found = false;
    end = lines.size();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (auto name = SectionOf(lines[i])) {
            if (inside) {
                end = i;
                return at;
            }
            inside = SameName(*name, section);
            found = found || inside;
            continue;
        }
        if (inside && at == lines.size()) {
            if (auto k = KeyOf(lines[i]); k && SameName(*k, key)) {
                at = i;
            }
        }
    }
    return at;
}

// Replaces the file whole, through a temporary file beside it, so that a reader never
// sees half a profile.
bool WriteLines(const fs::path& path, const std::vector<std::string>& lines) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    std::string temp = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = mkstemp(temp.data());
    if (fd < 0) {
        return false;
    }
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    bool ok = true;
    for (size_t done = 0; ok && done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        ok = n > 0;
        done += ok ? size_t(n) : 0;
    }
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

} // namespace

int16_t GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                                int16_t size, LPCSTR file) {
    if (!buffer || size <= 0) {
        return 0;
    }
    std::string value = defaultValue ? defaultValue : "";
    if (section && key && file) {
        const std::vector<std::string> lines = ReadLines(ProfilePath(file));
        size_t end = 0;
        bool found = false;
        const size_t at = FindKey(lines, section, key, end, found);
        if (at < lines.size()) {
            const std::string& line = lines[at];
            value = std::string(Trimmed(std::string_view(line).substr(line.find('=') + 1)));
        }
    }
    const size_t count = std::min(value.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, value.data(), count);
    buffer[count] = '\0';
    return static_cast<int16_t>(count);
}

UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, int16_t defaultValue, LPCSTR file) {
    char buffer[32];
    if (GetPrivateProfileString(section, key, "", buffer, sizeof buffer, file) == 0) {
        return static_cast<UINT>(defaultValue);
    }
    // As the system reads them: an optional minus and the digits that lead; none is 0.
    char* end = nullptr;
    const long value = std::strtol(buffer, &end, 10);
    return static_cast<UINT>(static_cast<int16_t>(value));
}

BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file) {
    if (!section || !file) {
        return FALSE;
    }
    const fs::path path = ProfilePath(file);
    std::vector<std::string> lines = ReadLines(path);
    if (!key) {
        // The whole section goes.
        std::vector<std::string> kept;
        bool inside = false;
        for (const std::string& line : lines) {
            if (auto name = SectionOf(line)) {
                inside = SameName(*name, section);
            }
            if (!inside) {
                kept.push_back(line);
            }
        }
        return WriteLines(path, kept) ? TRUE : FALSE;
    }
    size_t end = 0;
    bool found = false;
    const size_t at = FindKey(lines, section, key, end, found);
    const std::string entry = std::string(key) + "=" + (value ? value : "");
    if (at < lines.size()) {
        if (value) {
            lines[at] = entry;
        } else {
            lines.erase(lines.begin() + std::ptrdiff_t(at));
        }
    } else if (value) {
        if (!found) {
            if (!lines.empty() && !Trimmed(lines.back()).empty()) {
                lines.emplace_back();
            }
            lines.push_back("[" + std::string(section) + "]");
            end = lines.size();
        }
        // After the section's last entry, before the blank lines that part it from the next.
        while (end > 0 && found && Trimmed(lines[end - 1]).empty()) {
            --end;
        }
        lines.insert(lines.begin() + std::ptrdiff_t(end), entry);
    }
    return WriteLines(path, lines) ? TRUE : FALSE;
}
