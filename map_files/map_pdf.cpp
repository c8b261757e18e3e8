#include "map_pdf.h"

#include "model/galaxy.h"
#include "platform/gdi/surfaces.h"
#include "platform/win.h"
#include "printer/printer_dc.h"

#include <algorithm>

platform::PdfPaper PdfPaperAround(double widthMm, double heightMm) {
    return {widthMm + 2 * kPdfMarginMm, heightMm + 2 * kPdfMarginMm, kPdfMarginMm, 600};
}

MapPdf::~MapPdf() {
    if (hdcPrn) {
        DeleteDC(hdcPrn);
    }
}

std::string MapPdf::open(const platform::PdfPaper& paper, const std::string& out) {
    outPath = out;
    // The job goes to the output's partial file, which takes out's place once complete.
    RemoveEarlierPartial(out + ".partial");
    if (const std::string error = output.Open(out); !error.empty()) {
        return "cannot write " + out + ": " + error;
    }
    hdcPrn = platform::CreatePdfPrinterDC(paper, output.WritableName());
    xSheet = static_cast<uint16_t>(GetDeviceCaps(hdcPrn, HORZSIZE));
    ySheet = static_cast<uint16_t>(GetDeviceCaps(hdcPrn, VERTSIZE));
    return "";
}

std::string MapPdf::print(const DISPLAY_OPTIONS& options, const SHEET_CHOICE& choice) {
    const DOCINFO info = {10, "Quorvex 3.0 galaxy map", nullptr};
    std::string error;
    if (StartDoc(hdcPrn, &info) <= 0) {
        error = platform::PrinterJobError(hdcPrn);
    } else if (PrintSheets(hdcPrn, hPlanets, options, choice) <= 0) {
        // A job that could not be written stops the sheets too.
        error = platform::PrinterJobError(hdcPrn);
        if (error.empty()) {
            error = "no sheet of the pages chosen lies on the map";
        }
        AbortDoc(hdcPrn);
    } else if (EndDoc(hdcPrn) <= 0) {
        error = platform::PrinterJobError(hdcPrn);
    }
    DeleteDC(hdcPrn);
    hdcPrn = 0;
    // The job names the file it wrote by the name it was given; the user gave out.
    const std::string written = output.WritableName();
    if (error.empty()) {
        error = output.Commit();
    }
    if (error.empty()) {
        return "";
    }
    for (size_t at; (at = error.find(written)) != std::string::npos;) {
        error.replace(at, written.size(), outPath);
    }
    std::replace(error.begin(), error.end(), '\n', ' ');
    return "cannot write " + outPath + ": " + error;
}
