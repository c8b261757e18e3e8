/*
 * Gathers the constants of all headers into one symbol table, then parses the script against it.
 */
#include "tools/rc/compiler.h"

#include "tools/rc/constants.h"
#include "tools/rc/parser.h"

namespace rc {

Script CompileScript(const std::string& scriptPath, const std::vector<std::string>& constantHeaders,
                     const FileLoader& loader) {
    Symbols symbols;
    for (const std::string& header : constantHeaders) {
        ReadConstants(header, loader, symbols);
    }
    Script script = ParseScript(scriptPath, symbols, loader);
    // The constants headers are inputs too, so they join the files that the parser recorded.
    script.filesRead.insert(script.filesRead.end(), constantHeaders.begin(), constantHeaders.end());
    return script;
}

} // namespace rc
