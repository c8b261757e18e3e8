/*
 * Lists the ships of a galaxy on standard output as text, CSV or JSON. RunShips loads the tables,
 * takes a snapshot of them, turns it into rows and formats all rows into one string before it
 * prints.
 */
#include "ships_command.h"

#include "load_galaxy.h"
#include "model/galaxy_files.h"
#include "toolbox/galaxy_snapshot.h"
#include "toolbox/ship_rows.h"

#include <cstdio>
#include <string>

namespace {

// The option is built on the first call and then kept, so declaring it and asking for it use the
// same object.
const CommandOption& CsvOption() {
    static const CommandOption option("csv",
                                      "Write the table as CSV, as export writes the planets.");
    return option;
}
const CommandOption& JsonOption() {
    static const CommandOption option("json",
                                      "Write the table as one JSON object, as info --json does.");
    return option;
}

} // namespace

void DeclareShips(OptionParser& parser) {
    parser.addOptions({CsvOption(), JsonOption()});
    parser.addPositionalArgument("DIR", "Galaxy directory (default: the current directory).",
                                 "[DIR]");
}

int RunShips(const OptionParser& parser, const std::vector<std::string>& arguments) {
    if (arguments.size() > 1) {
        return UsageError("ships takes one directory at most");
    }
    if (parser.isSet(CsvOption()) && parser.isSet(JsonOption())) {
        return UsageError("--csv and --json do not go together");
    }
    const std::string dir = arguments.empty() ? "." : arguments[0];
    GalaxyTables tables;
    if (!LoadGalaxy(tables, dir)) {
        return kExitGalaxyError;
    }
    const std::vector<ShipRow> rows = ShipRows(TakeSnapshot());
    // The text table is the fallback when neither option is set; both together were refused above.
    const std::string text = parser.isSet(CsvOption())    ? ShipsCsv(rows)
                             : parser.isSet(JsonOption()) ? ShipsJson(rows)
                                                          : ShipsText(rows);
    std::fwrite(text.data(), 1, text.size(), stdout);
    // Files of other sizes than their fixed ones were read as far as they go.
    const std::string sizes = GetGalaxyFileSizes();
    // The note goes to stderr so that CSV or JSON on stdout stays parseable, and the exit code
    // still reports success.
    if (!sizes.empty()) {
        std::fprintf(stderr, "%s\n", sizes.c_str());
    }
    return kExitOk;
}
