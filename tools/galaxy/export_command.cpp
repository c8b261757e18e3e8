/*
 * Writes a loaded galaxy to a file or standard output, as a planet table or as JSON. The format is
 * settled first, so that a name that tells none is refused before the galaxy is loaded.
 */
#include "export_command.h"

#include "galaxy_io.h"
#include "load_galaxy.h"
#include "toolbox/galaxy_report.h"
#include "toolbox/galaxy_snapshot.h"
#include "toolbox/planet_rows.h"

void DeclareExport(OptionParser& parser) {
    parser.addOption(FormatOption());
    parser.addPositionalArgument("DIR", "Galaxy directory.", "DIR");
    parser.addPositionalArgument(
        "OUT", "File to write: .csv (one row per planet) or .json (as info --json); - for stdout.",
        "OUT");
}

int RunExport(const OptionParser& parser, const std::vector<std::string>& arguments) {
    if (arguments.size() != 2) {
        return UsageError("export takes a galaxy directory and the file to write");
    }
    const std::optional<TableFormat> format = FormatOf(arguments[1], parser.value(FormatOption()));
    if (!format) {
        // FormatOf has printed the usage error already.
        return kExitUsage;
    }
    GalaxyTables tables;
    if (!LoadGalaxy(tables, arguments[0])) {
        // Returning here, before WriteText, leaves an existing OUT as it was.
        return kExitGalaxyError;
    }
    // GalaxyJson takes no argument and reports the galaxy loaded last, so the load has to come
    // first.
    const std::string text =
        *format == TableFormat::Csv ? PlanetsCsv(TakeSnapshot()) : GalaxyJson();
    const std::string out = arguments[1];
    const std::string error = WriteText(out, text);
    if (!error.empty()) {
        PrintError("cannot write " + out + ": " + error);
        return kExitGalaxyError;
    }
    return kExitOk;
}
