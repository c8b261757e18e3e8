// The map's sheets printed on the pages of a PDF file, as a printer prints them.
#pragma once

#include "output_file.h"
#include "platform/gdi/surfaces.h"
#include "platform/wintypes.h"
#include "print/print_sheets.h"
#include "view/display_options.h"

#include <string>

// A quarter inch on every side that no printer is asked to print on.
inline constexpr double kPdfMarginMm = 6.35;
// The paper of a page whose printable area is width by height millimetres.
platform::PdfPaper PdfPaperAround(double widthMm, double heightMm);

// One PDF job: open makes the file's printer, whose printable area the sheet size
// (xSheet, ySheet) then follows, so that the sheets can be chosen; print prints them and
// puts the file in place. Until then the file the user named is as it was.
class MapPdf {
  public:
    MapPdf() = default;
    MapPdf(const MapPdf&) = delete;
    MapPdf& operator=(const MapPdf&) = delete;
    ~MapPdf();

    // Each returns empty on success, else what went wrong, for the user.
    std::string open(const platform::PdfPaper& paper, const std::string& out);
    // The label font made and the names ordered, as before any print.
    std::string print(const DISPLAY_OPTIONS& options, const SHEET_CHOICE& choice);

  private:
    OutputFile output;
    HDC hdcPrn = 0;
    std::string outPath;
};
