#include "ships_command.h"

#include "galaxy_snapshot.h"
#include "load_galaxy.h"
#include "model/galaxy_files.h"
#include "ship_rows.h"

#include <cstdio>
#include <string>

namespace {

const QCommandLineOption kCsv("csv", "Write the table as CSV, as export writes the planets.");
const QCommandLineOption kJson("json", "Write the table as one JSON object, as info --json does.");

} // namespace

void DeclareShips(QCommandLineParser& parser) {
    parser.addOptions({kCsv, kJson});
    parser.addPositionalArgument("DIR", "Galaxy directory (default: the current directory).",
                                 "[DIR]");
}

int RunShips(const QCommandLineParser& parser, const QStringList& arguments) {
    if (arguments.size() > 1) {
        return UsageError("ships takes one directory at most");
    }
    if (parser.isSet(kCsv) && parser.isSet(kJson)) {
        return UsageError("--csv and --json do not go together");
    }
    const std::string dir = arguments.isEmpty() ? "." : ArgumentBytes(arguments[0]);
    GalaxyTables tables;
    if (!LoadGalaxy(tables, dir)) {
        return kExitGalaxyError;
    }
    const std::vector<ShipRow> rows = ShipRows(TakeSnapshot());
    const std::string text = parser.isSet(kCsv)    ? ShipsCsv(rows)
                             : parser.isSet(kJson) ? ShipsJson(rows)
                                                   : ShipsText(rows);
    std::fwrite(text.data(), 1, text.size(), stdout);
    // Files of other sizes than their fixed ones were read as far as they go.
    const std::string sizes = GetGalaxyFileSizes();
    if (!sizes.empty()) {
        std::fprintf(stderr, "%s\n", sizes.c_str());
    }
    return kExitOk;
}
