/*
 * Applies a table of planet names, coordinates and placed flags to a stored galaxy. The table is
 * read first, then the galaxy; a snapshot of the galaxy and the rows give a plan, whose result is
 * compared with the snapshot and handed to SaveImport. A single refusal, from reading or from
 * planning, ends the run before that. A dry run takes the same path, with the load and the save
 * told to write nothing.
 */
#include "import_command.h"

#include "galaxy_io.h"
#include "load_galaxy.h"
#include "toolbox/galaxy_diff.h"
#include "toolbox/galaxy_snapshot.h"
#include "toolbox/planet_import.h"
#include "toolbox/planet_rows.h"

#include <cstdio>

namespace {

// One object, built on the first call, so that declaring the option and asking for it use the same
// names.
const CommandOption& CorrectOption() {
    static const CommandOption option(
        "correct", "Bring the x sum back to that of the galaxy as loaded before saving, as the "
                   "program's checksum correction does.");
    return option;
}

const CommandOption& DryRunOption() {
    static const CommandOption option("dry-run", "Tell what would change and write nothing.");
    return option;
}

// Writes by length, so a percent sign in the text is printed as it is and not taken as a format.
void Print(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}

} // namespace

void DeclareImport(OptionParser& parser) {
    parser.addOptions({CorrectOption(), DryRunOption(), FormatOption()});
    parser.addPositionalArgument("DIR", "Galaxy directory.", "DIR");
    parser.addPositionalArgument(
        "IN",
        "Table to read: .csv (columns id, name, x, y, placed) or .json (as info --json); "
        "- for stdin.",
        "IN");
}

int RunImport(const OptionParser& parser, const std::vector<std::string>& arguments) {
    if (arguments.size() != 2) {
        return UsageError("import takes a galaxy directory and the table to read");
    }
    const std::optional<TableFormat> format = FormatOf(arguments[1], parser.value(FormatOption()));
    if (!format) {
        return kExitUsage;
    }
    // The table is read before the galaxy is loaded, because a load for saving can itself write:
    // an unreadable table leaves an interrupted save as it was.
    const std::string in = arguments[1];
    std::string error;
    // One byte past the bound, for the reader to refuse.
    const std::optional<std::string> text = ReadText(in, error, kMaxTableBytes + 1);
    if (!text) {
        PrintError("cannot read " + in + ": " + error);
        return kExitGalaxyError;
    }
    const std::string dir = arguments[0];
    const bool write = !parser.isSet(DryRunOption());
    GalaxyTables tables;
    // A save that was interrupted is finished first, as the program's load finishes it;
    // a dry run writes nothing and reads the galaxy as that will leave it.
    if (!LoadGalaxy(tables, dir, write ? LoadFor::kSaving : LoadFor::kReading)) {
        return kExitGalaxyError;
    }
    const GalaxySnapshot before = TakeSnapshot();

    std::vector<Refusal> refusals;
    const std::vector<PlanetRow> rows =
        *format == TableFormat::Csv ? ReadCsvRows(*text, refusals) : ReadJsonRows(*text, refusals);
    // Planning goes on with the rows that could be read, so that one run lists the refusals of
    // both stages.
    ImportPlan plan = PlanImport(before, rows);
    refusals.insert(refusals.end(), plan.refusals.begin(), plan.refusals.end());
    if (!refusals.empty()) {
        for (const Refusal& refusal : refusals) {
            PrintError(in + ": " + RefusalText(refusal));
        }
        PrintError("nothing written");
        return kExitUsage;
    }

    // A table that gives only what the galaxy already holds ends here, before SaveImport, so
    // --correct alone saves nothing.
    const std::vector<Finding> changes = PlanetChanges(before, plan.after);
    if (changes.empty()) {
        Print("No planet changes; nothing written.\n");
        return kExitOk;
    }
    Print(FindingLines(changes));
    // The change the table alone makes: one planet moved from x 1200 to 1210 gives 10. Correction
    // and name placement come in SaveImport, so outcome.xSumChange can differ.
    const int32_t xSumChange = XSum(plan.after) - XSum(before);
    Print("x sum: " + Signed(xSumChange) + "\n");

    const bool correct = parser.isSet(CorrectOption());
    // Called in a dry run too, with write false, so that the correction and the name placement can
    // still be reported.
    const SaveOutcome outcome = SaveImport(dir, before, plan.after, correct, write);
    if (correct) {
        Print("Checksum correction: " + std::to_string(outcome.correctedPlanets) +
              " planets moved in x\n");
    }
    for (const Finding& finding : outcome.placement) {
        Print("Name placement: " + finding.text + "\n");
    }
    if (correct || !outcome.placement.empty()) {
        Print("x sum as saved: " + Signed(outcome.xSumChange) + "\n");
    }
    // A difference is only told; it changes neither what was saved nor the exit code.
    if (outcome.xSumChange != 0) {
        Print("The x sum is not that of the galaxy as loaded; the program asks to correct it "
              "before it saves, and --correct does that here.\n");
    }
    // Comes before the test of outcome.saved, so that a dry run is not judged by it.
    if (!write) {
        Print("Dry run: nothing written.\n");
        return kExitOk;
    }
    if (!outcome.saved) {
        PrintError("cannot save the galaxy in " + dir + ": " + outcome.error);
        PrintGalaxyNotices();
        return kExitGalaxyError;
    }
    Print("Saved the galaxy in " + dir + ".\n");
    PrintGalaxyNotices();
    return kExitOk;
}
