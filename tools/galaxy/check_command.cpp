/*
 * Loads one galaxy, lets OrderPlanetNames work on it, and has the states before and after
 * compared. File size findings come first in the report, then those of CheckGalaxy, printed as
 * text or JSON.
 */
#include "check_command.h"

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
        // FinishStandardOutput counts kExitTrouble as the one status of a check that failed; any
        // other is taken for an answer.
        return kExitTrouble;
    }
    // Snapshot and pending save are both taken before OrderPlanetNames runs, so that they describe
    // the galaxy as it was loaded.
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
