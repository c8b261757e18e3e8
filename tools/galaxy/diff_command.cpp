/*
 * Loads two galaxies one after the other, keeps a snapshot of each, and prints what DiffGalaxies
 * finds between them as text or JSON. The exit status tells equal from different.
 */
#include "diff_command.h"

#include "galaxy_io.h"
#include "load_galaxy.h"
#include "toolbox/galaxy_diff.h"
#include "toolbox/galaxy_snapshot.h"

#include <cstdio>

namespace {

const CommandOption& JsonOption() {
    static const CommandOption option("json", "Print the differences as one JSON object.");
    return option;
}

} // namespace

void DeclareDiff(OptionParser& parser) {
    parser.addOption(JsonOption());
    parser.addPositionalArgument("DIR_A", "The galaxy to compare from.", "DIR_A");
    parser.addPositionalArgument("DIR_B", "The galaxy to compare with it.", "DIR_B");
}

int RunDiff(const OptionParser& parser, const std::vector<std::string>& arguments) {
    if (arguments.size() != 2) {
        return UsageError("diff takes two galaxy directories");
    }
    GalaxyTables tables;
    GalaxySnapshot galaxies[2];
    for (int i = 0; i < 2; ++i) {
        if (!LoadGalaxy(tables, arguments[i])) {
            // Either load failing ends the run before anything is compared, with a status of its
            // own beside kExitOk and kExitFound.
            return kExitTrouble;
        }
        // Both loads use the same tables, so the first galaxy must be copied out before the second
        // replaces it.
        galaxies[i] = TakeSnapshot();
    }
    const GalaxyDiff diff = DiffGalaxies(galaxies[0], galaxies[1]);
    const std::string text = parser.isSet(JsonOption()) ? DiffJson(diff) : DiffText(diff);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return diff.equal() ? kExitOk : kExitFound;
}
