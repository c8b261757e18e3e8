/*
 * Turns a print command line into a PDF of the map's sheets. DeclarePrint registers the options,
 * and RunPrint reads their values back through the same constants. Zoom, paper and the form of the
 * page pair are checked before the galaxy is loaded, since they need no map; the page numbers
 * themselves can be judged only later, when the zoom has fixed the grid of columns and rows. The
 * loaded galaxy and the label font reach the drawing as program-wide state, not as arguments, so
 * both must be ready before the sheets are printed.
 */
#include "print_command.h"

#include "galaxy_io.h"
#include "load_galaxy.h"
#include "map_options.h"
#include "map_pdf.h"
#include "map_picture.h"
#include "model/galaxy.h"
#include "model/name_placement.h"
#include "platform/win.h"
#include "print/print_sheets.h"
#include "printer/label_font.h"
#include "printer/sheet_grid.h"
#include "view/display_options.h"

#include <QFile>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>

namespace {

const CommandOption kZoom(
    "zoom",
    "Zoom level, as the program's Zoom command sets it: 1 (the smallest map) to 36 (default 25).",
    "N", "25");
// Unlike zoom and paper this has no default value, so RunPrint asks isSet first and otherwise
// keeps the full range of sheets.
const CommandOption kPages("pages",
                           "Pages F-T as the print dialog numbers them (column * 10 + row; "
                           "column * 100 + row beyond 9 columns or rows). Default: all.",
                           "F-T");
const CommandOption kPaper("paper", "Paper: A4, Letter or WxHmm (default A4).", "PAPER", "A4");

struct PaperSize {
    double widthMm;
    double heightMm;
};

std::optional<PaperSize> Paper(const QString& text) {
    if (text.compare("A4", Qt::CaseInsensitive) == 0) {
        return PaperSize{210, 297};
    }
    if (text.compare("Letter", Qt::CaseInsensitive) == 0) {
        return PaperSize{215.9, 279.4};
    }
    // The width ends at the first x and the text must end in mm, both in either letter case:
    // 210x297mm gives 210 and 297, while 210x297 without the unit does not match.
    static const QRegularExpression custom("^([^x]*)x(.*)mm$",
                                           QRegularExpression::CaseInsensitiveOption);
    QRegularExpressionMatch m = custom.match(text);
    // Room for a sheet's inch of overlap and its caption inside the margins, and a page
    // whose pixels still count in 16 bits.
    const auto w = m.hasMatch() ? Number(m.captured(1).toStdString(), 60, 1000) : std::nullopt;
    const auto h = m.hasMatch() ? Number(m.captured(2).toStdString(), 90, 1000) : std::nullopt;
    // Without a match both values are empty, so this one test refuses a malformed text as well as
    // a side outside its limits.
    if (!w || !h) {
        return std::nullopt;
    }
    return PaperSize{double(*w), double(*h)};
}

} // namespace

void DeclarePrint(OptionParser& parser) {
    parser.addOptions({kZoom, kPages, kPaper, kNoNames, kNoNumbers, kNoGrid, kShips});
    parser.addPositionalArgument("DIR", "Galaxy directory (default: the current directory).",
                                 "[DIR]");
    parser.addPositionalArgument("OUT", "PDF file to write.", "OUT");
}

int RunPrint(const OptionParser& parser, const std::vector<std::string>& arguments) {
    if (arguments.empty() || arguments.size() > 2) {
        return UsageError("print takes an optional directory and the PDF file to write");
    }
    const std::string dir = arguments.size() == 2 ? arguments[0] : ".";
    // OUT comes last with or without DIR, so a single argument is the file and the directory falls
    // back to the current one.
    const std::string outPath = arguments.back();
    if (!HasEnding(outPath, ".pdf")) {
        if (arguments.size() == 1 && std::filesystem::is_directory(outPath)) {
            return UsageError("the PDF file to write, OUT, is missing: print [DIR] OUT");
        }
        return UsageError("the file '" + outPath + "' must end in .pdf");
    }
    auto zoom = Number(parser.value(kZoom), ZOOM_MIN, ZOOM_MAX);
    if (!zoom) {
        return BadValue(kZoom, parser.value(kZoom), "a zoom level from 1 to 36");
    }
    auto paper = Paper(QString::fromStdString(parser.value(kPaper)));
    if (!paper) {
        return BadValue(kPaper, parser.value(kPaper),
                        "A4, Letter or WxHmm from 60x90mm to 1000x1000mm");
    }
    std::optional<std::pair<long, long>> pages;
    // The upper bound of 65535 lets both numbers survive the casts to uint16_t further down.
    // Whether the map has such pages is not known yet.
    if (parser.isSet(kPages) && !(pages = NumberPair(parser.value(kPages), '-', 0, 65535))) {
        return BadValue(kPages, parser.value(kPages), "two page numbers F-T");
    }

    GalaxyTables tables;
    if (!LoadGalaxy(tables, dir)) {
        return kExitGalaxyError;
    }
    // The sheets cut the whole range: one that runs backwards holds none.
    if (!RangeIsDrawable()) {
        PrintError(UndrawableRangeMessage(kSetTheRange));
        return kExitGalaxyError;
    }

    MapPdf pdf;
    if (const std::string error =
            pdf.open({paper->widthMm, paper->heightMm, kPdfMarginMm, 600}, outPath);
        !error.empty()) {
        PrintError(error);
        return kExitGalaxyError;
    }

    // Works on a copy, so the zoom and switches of this print leave the program's DisplayOptions
    // as they were.
    DISPLAY_OPTIONS options = DisplayOptions;
    options.iZoom = int16_t(*zoom);
    options.bMarkSheets = 0;
    ApplyDisplaySwitches(parser, options);
    // The zoom must already be in options here, because the number of columns and rows follows
    // from it.
    int16_t cx = SheetColumns(options.iZoom), cy = SheetRows(options.iZoom);
    if (!PageNumbersFit(cx, cy)) {
        return UsageError("the map needs too many sheets at this zoom level");
    }
    uint16_t wBase = PageNumberBase(cx, cy);
    // Page numbers are column * base + row, both counted from 1. With base 10, 3 columns and 4
    // rows, the first page is 11 and the last 3 * 10 + 4 = 34.
    const long first = wBase + 1, last = long(cx) * wBase + cy;
    SHEET_CHOICE choice{uint16_t(first), uint16_t(last), wBase, false};
    if (pages) {
        // Each end is held against both limits. A reversed pair within them, such as 34-11 on a
        // map of pages 11 to 34, passes here and is left to ValidSheetRange.
        if (pages->first < first || pages->second > last || pages->first > last ||
            pages->second < first) {
            return UsageError("the pages " + std::to_string(pages->first) + "-" +
                              std::to_string(pages->second) + " are not among the pages " +
                              std::to_string(first) + "-" + std::to_string(last) + " of this map");
        }
        choice.wFrom = uint16_t(pages->first);
        choice.wTo = uint16_t(pages->second);
        if (!ValidSheetRange(choice)) {
            char szText[80];
            InvalidRangeText(wBase, szText, sizeof szText);
            // The text may hold line breaks; they become spaces to keep the error on one line.
            return UsageError(QString(szText).replace('\n', ' ').toStdString());
        }
        // A number between the first page and the last may still name a row the map lacks
        // (15 where it has 4 rows) or row 0 (20); a rectangle of such rows holds no sheet.
        if (pages->second % wBase < 1 || pages->first % wBase > cy) {
            return UsageError("the pages " + std::to_string(pages->first) + "-" +
                              std::to_string(pages->second) +
                              " hold no sheet of this map, whose sheets are columns 1 to " +
                              std::to_string(cx) + " and rows 1 to " + std::to_string(cy));
        }
    }

    // What the program does at start before it first prints.
    MakeLabelFont();
    OrderPlanetNames(hPlanets);
    const std::string error = pdf.print(options, choice);
    // Deleted before the result is looked at, so a failed print releases the font too.
    DeleteLabelFont();
    if (!error.empty()) {
        PrintError(error);
        return kExitGalaxyError;
    }
    return kExitOk;
}
