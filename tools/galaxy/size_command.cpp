#include "size_command.h"

#include "argument_text.h"
#include "generators/galaxy_range.h"
#include "load_galaxy.h"
#include "model/galaxy.h"
#include "save_galaxy.h"
#include "toolbox/field_text.h"
#include "toolbox/findings.h"

#include <cstdio>

namespace {

const CommandOption kX("x", "New x range, FROM,TO (default: the x range kept).", "FROM,TO");
const CommandOption kY("y", "New y range, FROM,TO (default: the y range kept).", "FROM,TO");

// The two bounds of one axis: the option's texts read as the dialog reads its edits, or
// the range kept when the option is not given. bTranslated turns FALSE for a text that
// is no number.
void ReadAxis(const OptionParser& parser, const CommandOption& option, UINT* pFrom, UINT* pTo,
              BOOL* pbTranslated) {
    if (!parser.isSet(option)) {
        return;
    }
    const auto bounds = SplitPair(parser.value(option));
    BOOL bFrom = FALSE, bTo = FALSE;
    *pFrom = ReadFieldText(bounds->first, &bFrom);
    *pTo = ReadFieldText(bounds->second, &bTo);
    *pbTranslated = *pbTranslated && bFrom && bTo;
}

void PrintRange() {
    std::printf("Range: %s\n",
                RangeText(wGalaxyXFrom, wGalaxyXTo, wGalaxyYFrom, wGalaxyYTo).c_str());
}

} // namespace

void DeclareSize(OptionParser& parser) {
    parser.addOptions({kX, kY});
    parser.addPositionalArgument("DIR", "Galaxy directory.", "DIR");
}

int RunSize(const OptionParser& parser, const std::vector<std::string>& arguments) {
    if (arguments.size() != 1) {
        return UsageError("size takes exactly one directory");
    }
    for (const CommandOption* option : {&kX, &kY}) {
        if (parser.isSet(*option) && !SplitPair(parser.value(*option))) {
            return UsageError("invalid --" + option->names().front() + " value '" +
                              ArgumentShown(parser.value(*option)) + "': two numbers FROM,TO");
        }
    }
    const std::string dir = arguments[0];
    // Without an option size only prints, and writes nothing, as info does.
    const bool printOnly = !parser.isSet(kX) && !parser.isSet(kY);
    GalaxyTables tables;
    if (!LoadGalaxy(tables, dir, printOnly ? LoadFor::kReading : LoadFor::kSaving)) {
        return kExitGalaxyError;
    }
    if (printOnly) {
        PrintRange();
        return kExitOk;
    }
    UINT x0 = wGalaxyXFrom, x1 = wGalaxyXTo, y0 = wGalaxyYFrom, y1 = wGalaxyYTo;
    BOOL bTranslated = TRUE;
    ReadAxis(parser, kX, &x0, &x1, &bTranslated);
    ReadAxis(parser, kY, &y0, &y1, &bTranslated);
    if (!IsGalaxyRangeAccepted(x0, x1, y0, y1, bTranslated)) {
        char szBuffer[RANGE_MESSAGE_BUFFER];
        PrintError(GetRangeMessage(szBuffer));
        return kExitUsage;
    }
    // Saving also aligns the names again, which may move coincident planets: a range
    // given as it is leaves the files alone.
    const bool changed =
        x0 != wGalaxyXFrom || x1 != wGalaxyXTo || y0 != wGalaxyYFrom || y1 != wGalaxyYTo;
    wGalaxyXFrom = x0;
    wGalaxyXTo = x1;
    wGalaxyYFrom = y0;
    wGalaxyYTo = y1;
    // The range is told once it is saved: a save that fails leaves the one kept.
    if (changed && !SaveGalaxy(dir, CHECKSUM_RULE::KEEP_CHANGE)) {
        return kExitGalaxyError;
    }
    PrintRange();
    return kExitOk;
}
