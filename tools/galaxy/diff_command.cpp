/*
 * Loads two galaxies one after the other, keeps a snapshot of each and prints what differs. Both
 * loads use the same tables, so the first galaxy has to be copied before the second is read.
 */
#include "diff_command.h"

#include "galaxy_diff.h"
#include "galaxy_io.h"
#include "galaxy_snapshot.h"
#include "load_galaxy.h"

#include <cstdio>

namespace {

const QCommandLineOption& JsonOption() {
    static const QCommandLineOption option("json", "Print the differences as one JSON object.");
    return option;
}

} // namespace

void DeclareDiff(QCommandLineParser& parser) {
    parser.addOption(JsonOption());
    parser.addPositionalArgument("DIR_A", "The galaxy to compare from.", "DIR_A");
    parser.addPositionalArgument("DIR_B", "The galaxy to compare with it.", "DIR_B");
}

int RunDiff(const QCommandLineParser& parser, const QStringList& arguments) {
    if (arguments.size() != 2) {
        return UsageError("diff takes two galaxy directories");
    }
    GalaxyTables tables;
    GalaxySnapshot galaxies[2];
    for (int i = 0; i < 2; ++i) {
        if (!LoadGalaxy(tables, ArgumentBytes(arguments[i]))) {
            return kExitTrouble;
        }
        galaxies[i] = TakeSnapshot();
    }
    // The first directory is the "from" side of each change, so swapping the arguments turns an
    // added ship into a removed one.
    const GalaxyDiff diff = DiffGalaxies(galaxies[0], galaxies[1]);
    const std::string text = parser.isSet(JsonOption()) ? DiffJson(diff) : DiffText(diff);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return diff.equal() ? kExitOk : kExitFound;
}
