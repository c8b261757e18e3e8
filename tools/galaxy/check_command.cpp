#include "check_command.h"

#include "galaxy_io.h"
#include "load_galaxy.h"
#include "model/galaxy_files.h"
#include "model/name_placement.h"
#include "toolbox/galaxy_check.h"
#include "toolbox/galaxy_snapshot.h"

#include <cstdio>

namespace {

const CommandOption& JsonOption() {
    static const CommandOption option("json", "Print the problems as one JSON object.");
    return option;
}

// Files of other sizes than their fixed ones: the galaxy is read from what they hold, and
// the next save writes them at their sizes.
std::vector<Finding> FileSizeFindings() {
    GALAXY_FILE_SIZE sizes[4];
    std::vector<Finding> found;
    for (int16_t i = 0, count = GetOddGalaxyFileSizes(sizes); i < count; ++i) {
        found.push_back({std::string(sizes[i].pszName) + " has " + std::to_string(sizes[i].size) +
                             " bytes instead of " + std::to_string(sizes[i].expected) + ".",
                         JsonFields()
                             .text("kind", "file size")
                             .text("file", sizes[i].pszName)
                             .number("size", int64_t(sizes[i].size))
                             .number("expected", int64_t(sizes[i].expected))
                             .str()});
    }
    return found;
}

} // namespace

void DeclareCheck(OptionParser& parser) {
    parser.addOption(JsonOption());
    parser.addPositionalArgument("DIR", "Galaxy directory.", "DIR");
}

int RunCheck(const OptionParser& parser, const std::vector<std::string>& arguments) {
    if (arguments.size() != 1) {
        return UsageError("check takes one galaxy directory");
    }
    GalaxyTables tables;
    if (!LoadGalaxy(tables, arguments[0])) {
        return kExitTrouble;
    }
    const GalaxySnapshot galaxy = TakeSnapshot();
    const int16_t pendingSave = GetPendingSave();
    // What the program does right after the load; it shows which names it changes.
    OrderPlanetNames(hPlanets);
    std::vector<Finding> problems = FileSizeFindings();
    for (Finding& finding : CheckGalaxy(galaxy, TakeSnapshot(), pendingSave)) {
        problems.push_back(std::move(finding));
    }
    const std::string text = parser.isSet(JsonOption()) ? CheckJson(problems) : CheckText(problems);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return problems.empty() ? kExitOk : kExitFound;
}
