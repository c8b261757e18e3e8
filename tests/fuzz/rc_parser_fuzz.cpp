// The resource compiler on any script: a mistake is a CompileError with a place, never a
// crash, a hang or another exception. The input up to its first 0 byte is the script;
// every other file it names (includes, images) reads as the rest, so that includes and
// pictures are fuzzed too. An input without a 0 byte reads the program's own pictures,
// so that the program's script is a seed that compiles.
#include "tools/rc/compiler.h"
#include "tools/rc/preprocessor.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace {

// The constants headers the resource library is built with, read once.
std::string Contents(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const std::string& Styles() {
    static const std::string text = Contents(RC_FUZZ_STYLES);
    return text;
}

const std::string& Ids() {
    static const std::string text = Contents(RC_FUZZ_IDS);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t cut = std::min(input.find('\0'), input.size());
    const std::string script = input.substr(0, cut);
    const bool own = cut == input.size();
    const std::string other = own ? "" : input.substr(cut + 1);
    const rc::FileLoader loader = [&](const std::string& path) -> std::optional<std::string> {
        if (path == "styles.h" || path == "ids.h") {
            return path == "ids.h" ? Ids() : Styles();
        }
        if (path == "fuzz.rc") {
            return script;
        }
        return own ? rc::DiskLoader()(std::string(RC_FUZZ_RESOURCES "/") + path) : other;
    };
    try {
        rc::CompileScript("fuzz.rc", {"styles.h", "ids.h"}, loader);
    } catch (const rc::CompileError&) {
    }
    return 0;
}
