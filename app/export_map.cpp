// "Export map...": the map written to a PNG, SVG, PDF or WMF file with the window's display
// options, by the code with which zenorama-galaxy render and print write them: PNG and SVG
// the whole galaxy range at the window's zoom level (or the largest a picture holds), PDF
// the sheets Print galaxy would
// print on the chosen printer's paper (A4 without one), WMF the Copy to clipboard picture.
#include "app/main_window.h"
#include "app/main_window_parts.h"
#include "map_files/map_pdf.h"
#include "map_files/map_picture.h"
#include "map_files/map_pictures.h"
#include "model/galaxy.h"
#include "platform/commdlg.h"
#include "printer/printer_dc.h"
#include "printer/sheet_grid.h"
#include "view/display_options.h"

#include <cctype>
#include <cstdio>
#include <string>

namespace {

// Pairs of description and pattern, in the order of the file types below.
constexpr char kFilter[] = "PNG picture (*.png)\0*.png\0"
                           "SVG drawing (*.svg)\0*.svg\0"
                           "PDF sheets (*.pdf)\0*.pdf\0"
                           "Windows metafile (*.wmf)\0*.wmf\0";

// A PNG's pixels per inch: the screen's, as render's default.
constexpr long kPngDpi = 96;

// Room for a path as the file system allows it.
constexpr size_t kPathBytes = 4096;

enum class MapFile { Png, Svg, Pdf, Wmf, Unknown };

MapFile TypeOf(const std::string& path) {
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos) {
        return MapFile::Unknown;
    }
    std::string ext = path.substr(dot + 1);
    for (char& c : ext) {
        c = char(std::tolower(static_cast<unsigned char>(c)));
    }
    return ext == "png"   ? MapFile::Png
           : ext == "svg" ? MapFile::Svg
           : ext == "pdf" ? MapFile::Pdf
           : ext == "wmf" ? MapFile::Wmf
                          : MapFile::Unknown;
}

void Complain(HWND hwnd, const std::string& text) {
    MessageBox(hwnd, text.c_str(), szAppDescr, MB_ICONEXCLAMATION | MB_OK);
}

// The map's own failures read "cannot write ...": a sentence here.
std::string Sentence(std::string text) {
    if (!text.empty()) {
        text[0] = char(std::toupper(static_cast<unsigned char>(text[0])));
    }
    return text + ".";
}

std::string Inches(int32_t twips) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", twips / 1440.0);
    return text;
}

// The whole range, as render draws it without --from or --size, at the window's zoom level
// or, where a picture cannot hold the range at that level (drawing coordinates are 16-bit:
// at the start level of 25 a range of 2000 units is 34 inches), at the largest level that
// it can.
std::string WritePicture(const DISPLAY_OPTIONS& shown, MapFile type, const std::string& path) {
    if (!RangeIsDrawable()) {
        return "The galaxy range is empty; set it with Galaxy size first.";
    }
    MapRequest request;
    request.zoom = shown.iZoom;
    while (request.zoom > ZOOM_MIN && !MapAreaFits(MapAreaOf(request))) {
        --request.zoom;
    }
    const MapArea area = MapAreaOf(request);
    if (!MapAreaFits(area)) {
        return "The map would be " + Inches(area.width) + " by " + Inches(area.height) +
               " inches even at zoom level 1; a picture holds " + Inches(kMaxExtent) +
               " inches a side at most.";
    }
    DISPLAY_OPTIONS options = shown;
    options.iZoom = static_cast<int16_t>(request.zoom);
    options.xOffset = wGalaxyXFrom;
    options.yOffset = wGalaxyYFrom;
    const std::string error = type == MapFile::Svg ? WriteMapSvg(options, area, path)
                                                   : WriteMapPng(options, area, kPngDpi, path);
    return error.empty() ? "" : Sentence(error);
}

// Every sheet, as Print galaxy prints them with All chosen.
std::string WriteSheets(const DISPLAY_OPTIONS& shown, const std::string& path) {
    LearnSheetSize();
    const uint16_t xPrinter = xSheet, yPrinter = ySheet;
    const platform::PdfPaper paper = xPrinter && yPrinter
                                         ? PdfPaperAround(xPrinter, yPrinter)
                                         : platform::PdfPaper{210, 297, kPdfMarginMm, 600};
    std::string error;
    {
        MapPdf pdf;
        error = pdf.open(paper, path);
        if (error.empty()) {
            DISPLAY_OPTIONS options = shown;
            options.bMarkSheets = 0;
            const int16_t cx = SheetColumns(options.iZoom), cy = SheetRows(options.iZoom);
            if (!PageNumbersFit(cx, cy)) {
                error = "The map needs too many sheets at this zoom level. Choose a smaller "
                        "zoom level.";
            } else {
                const uint16_t wBase = PageNumberBase(cx, cy);
                const SHEET_CHOICE choice{uint16_t(wBase + 1), uint16_t(cx * wBase + cy), wBase,
                                          false};
                error = pdf.print(options, choice);
            }
        }
    }
    // The PDF's pages were the sheets for the moment of the export only.
    xSheet = xPrinter;
    ySheet = yPrinter;
    return error.empty() || error.back() == '.' ? error : Sentence(error);
}

} // namespace

void ExportMap(HWND hwnd) {
    char szFile[kPathBytes] = "";
    OPENFILENAME ofn{};
    ofn.lStructSize = 76;
    ofn.hwndOwner = hwnd;
    ofn.lpstrFilter = kFilter;
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = szFile;
    ofn.nMaxFile = sizeof szFile;
    ofn.lpstrTitle = "Export map";
    ofn.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
    ofn.lpstrDefExt = "png";
    if (!GetSaveFileName(&ofn)) {
        return;
    }
    const std::string path = szFile;
    const MapFile type = TypeOf(path);
    std::string error;
    switch (type) {
    case MapFile::Png:
    case MapFile::Svg:
        error = WritePicture(DisplayOptions, type, path);
        break;
    case MapFile::Pdf:
        error = WriteSheets(DisplayOptions, path);
        break;
    case MapFile::Wmf:
        if (DisplayOptions.bMarkSheets) {
            LearnSheetSize();
        }
        error = WriteClipboardPicture(DisplayOptions, path);
        error = error.empty() ? "" : Sentence(error);
        break;
    case MapFile::Unknown:
        error =
            "The map is exported as a .png, .svg, .pdf or .wmf file; " + path + " is none of them.";
        break;
    }
    if (!error.empty()) {
        Complain(hwnd, error);
    }
}
