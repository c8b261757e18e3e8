// The profile lives for one run, in the services' state: nothing is read from or written
// to a file. The default printer ("windows"/"device") comes from the system until the run
// writes a value of its own.
#include "platform/core/backend.h"
#include "platform/core/names.h"
#include "platform/core/services.h"
#include "platform/winbase.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

namespace {

std::string Folded(LPCSTR name) {
    std::string folded(name ? name : "");
    std::transform(folded.begin(), folded.end(), folded.begin(), platform::ToLowerAnsi);
    return folded;
}

auto& Entries() {
    return platform::TheServices().profile;
}

} // namespace

int16_t GetProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                         int16_t size) {
    if (!buffer || size <= 0) {
        return 0;
    }
    auto& entries = Entries();
    std::pair<std::string, std::string> name{Folded(section), Folded(key)};
    auto it = entries.find(name);
    std::string systemPrinter;
    if (it == entries.end() && name == std::pair<std::string, std::string>{"windows", "device"}) {
        systemPrinter = platform::TheBackend().defaultPrinterEntry();
    }
    const char* value = it != entries.end()      ? it->second.c_str()
                        : !systemPrinter.empty() ? systemPrinter.c_str()
                                                 : (defaultValue ? defaultValue : "");
    size_t count = std::min(std::strlen(value), static_cast<size_t>(size - 1));
    std::memcpy(buffer, value, count);
    buffer[count] = '\0';
    return static_cast<int16_t>(count);
}

BOOL WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value) {
    if (!section || !key) {
        return FALSE;
    }
    auto& entries = Entries();
    std::pair<std::string, std::string> name{Folded(section), Folded(key)};
    if (value) {
        entries[name] = value;
    } else {
        entries.erase(name);
    }
    return TRUE;
}
