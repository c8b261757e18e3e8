// The resource compiler on any script: a mistake is a CompileError with a place, never a
// crash, a hang or another exception. The input up to its first 0 byte is the script;
// every other file it names (includes, images) reads as the rest, so that includes and
// pictures are fuzzed too.
#include "tools/rc/compiler.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace {

const std::string& Constants() {
    static const std::string text = [] {
        std::ifstream in(RC_FUZZ_CONSTANTS, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }();
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t cut = std::min(input.find('\0'), input.size());
    const std::string script = input.substr(0, cut);
    const std::string other = cut < input.size() ? input.substr(cut + 1) : script;
    const rc::FileLoader loader = [&](const std::string& path) -> std::optional<std::string> {
        if (path == "constants.h") {
            return Constants();
        }
        return path == "fuzz.rc" ? script : other;
    };
    try {
        rc::CompileScript("fuzz.rc", {"constants.h"}, loader);
    } catch (const rc::CompileError&) {
    }
    return 0;
}
