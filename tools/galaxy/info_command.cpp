/*
 * Loads a galaxy for reading only and prints it in one of two forms. The report functions take no
 * arguments and work on what LoadGalaxy has filled in, so the load has to succeed first.
 */
#include "info_command.h"

#include "load_galaxy.h"
#include "model/galaxy_files.h"
#include "toolbox/galaxy_report.h"

#include <cstdio>
#include <string>

namespace {

const CommandOption& JsonOption() {
    static const CommandOption option("json", "Print the whole galaxy as one JSON object.");
    return option;
}

} // namespace

void DeclareInfo(OptionParser& parser) {
    parser.addOption(JsonOption());
    parser.addPositionalArgument("DIR", "Galaxy directory (default: the current directory).",
                                 "[DIR]");
}

int RunInfo(const OptionParser& parser, const std::vector<std::string>& arguments) {
    if (arguments.size() > 1) {
        return UsageError("info takes one directory at most");
    }
    const std::string dir = arguments.empty() ? "." : arguments[0];
    GalaxyTables tables;
    if (!LoadGalaxy(tables, dir)) {
        return kExitGalaxyError;
    }
    const bool json = parser.isSet(JsonOption());
    const std::string text = json ? GalaxyJson() : GalaxySummary();
    std::fwrite(text.data(), 1, text.size(), stdout);
    // Files of other sizes than their fixed ones were read as far as they go.
    const std::string sizes = GetGalaxyFileSizes();
    if (!sizes.empty()) {
        // With --json the note goes to stderr, so that standard output holds the JSON object alone
        // and a program can parse it.
        std::fprintf(json ? stderr : stdout, "%s\n", sizes.c_str());
    }
    return kExitOk;
}
