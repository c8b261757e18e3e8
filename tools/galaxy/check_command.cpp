/*
 * Loads one galaxy directory, copies its state, runs the name placement on the loaded planets and
 * reports the problems as text or JSON. The first snapshot has to be taken before
 * OrderPlanetNames, because CheckGalaxy learns the renames from the difference between the two
 * snapshots.
 */
#include "check_command.h"

#include "galaxy_check.h"
#include "galaxy_io.h"
#include "galaxy_snapshot.h"
#include "load_galaxy.h"
#include "model/galaxy_files.h"
#include "model/name_placement.h"

#include <cstdio>

namespace {

const QCommandLineOption& JsonOption() {
    static const QCommandLineOption option("json", "Print the problems as one JSON object.");
    return option;
}

} // namespace

void DeclareCheck(QCommandLineParser& parser) {
    parser.addOption(JsonOption());
    parser.addPositionalArgument("DIR", "Galaxy directory.", "DIR");
}

int RunCheck(const QCommandLineParser& parser, const QStringList& arguments) {
    if (arguments.size() != 1) {
        return UsageError("check takes one galaxy directory");
    }
    GalaxyTables tables;
    if (!LoadGalaxy(tables, ArgumentBytes(arguments[0]))) {
        return kExitTrouble;
    }
    const GalaxySnapshot galaxy = TakeSnapshot();
    const int16_t pendingSave = GetPendingSave();
    // What the program does right after the load; it shows which names it changes.
    OrderPlanetNames(hPlanets);
    const std::vector<Finding> problems = CheckGalaxy(galaxy, TakeSnapshot(), pendingSave);
    const std::string text = parser.isSet(JsonOption()) ? CheckJson(problems) : CheckText(problems);
    std::fwrite(text.data(), 1, text.size(), stdout);
    // A galaxy with problems ends in kExitFound and one that could not be loaded in kExitTrouble,
    // so a script can tell the two apart.
    return problems.empty() ? kExitOk : kExitFound;
}
