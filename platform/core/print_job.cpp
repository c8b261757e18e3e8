// Printer contexts and their jobs. A job runs StartDoc, then StartPage ... EndPage for
// each page, then EndDoc; the abort procedure is asked after every page, and a FALSE
// answer or a failing page drops the job. A fault of the printer is told to the user once
// per job, here, so that the program only has to stop.
#include "platform/core/backend.h"
#include "platform/core/common_dialogs.h"
#include "platform/core/device_context.h"
#include "platform/core/services.h"
#include "platform/surfaces.h"
#include "platform/winuser.h"

#include <cstring>

namespace platform {

// Absent names become empty strings. A DEVMODE field counts only when its dmFields bit is set, so
// the choice keeps its own defaults for the rest.
PrinterChoice ChoiceFromNames(LPCSTR driver, LPCSTR device, LPCSTR port, const DEVMODE* devMode) {
    PrinterChoice choice{driver ? driver : "", device ? device : "", port ? port : ""};
    if (devMode) {
        choice.hasSettings = true;
        if (devMode->dmFields & DM_ORIENTATION) {
            choice.orientation = devMode->dmOrientation;
        }
        if (devMode->dmFields & DM_PAPERSIZE) {
            choice.paperSize = devMode->dmPaperSize;
        }
        // Width and length are taken only as a pair: a block that flags just one of them leaves
        // both at their defaults.
        if ((devMode->dmFields & DM_PAPERWIDTH) && (devMode->dmFields & DM_PAPERLENGTH)) {
            choice.paperWidth = devMode->dmPaperWidth;
            choice.paperLength = devMode->dmPaperLength;
        }
    }
    return choice;
}

std::string PrinterJobError(HDC hdc) {
    DeviceContext* dc = FindContext(hdc);
    return dc && dc->surface->isPrinter() ? dc->surface->jobError() : std::string();
}

namespace {

// The gate for the job calls below: a handle that is unknown, or whose surface is no printer,
// gives nullptr, which they answer with SP_ERROR.
DeviceContext* FindPrinter(HDC hdc) {
    DeviceContext* dc = FindContext(hdc);
    return dc && dc->surface->isPrinter() ? dc : nullptr;
}

// Callers record before the surface acts, so a recording lists a call even when it then fails.
void RecordJobCall(DeviceContext* dc, GdiOp op, const std::string& text = {}) {
    if (dc->surface->records()) {
        GdiCall call = dc->newCall(op);
        call.text = text;
        dc->surface->record(call);
    }
}

// Drops the job after a fault, telling the user why (once per job).
int16_t FailJob(HDC hdc, DeviceContext* dc, int16_t result) {
    // Set before the box opens, so that another failure while it is up does not open a second one.
    if (!dc->jobErrorShown) {
        dc->jobErrorShown = true;
        std::string why = dc->surface->jobError();
        MessageBox(0, why.empty() ? "The printer could not print the page." : why.c_str(),
                   "Printing", MB_OK | MB_ICONHAND);
    }
    // The job must still be open here, or AbortDoc would return without telling the surface.
    // Afterwards the job is closed, so further page calls give SP_ERROR and no new box.
    AbortDoc(hdc);
    return result;
}

} // namespace
} // namespace platform

using namespace platform;

HDC CreateDC(LPCSTR driver, LPCSTR device, LPCSTR output, const void* initData) {
    if (!device || !*device) {
        return 0;
    }
    const auto* devMode = static_cast<const DEVMODE*>(initData);
    std::unique_ptr<Surface> surface =
        TheBackend().printerSurface(ChoiceFromNames(driver, device, output, devMode));
    return surface ? CreateContext(std::move(surface)) : 0;
}

int16_t SetAbortProc(HDC hdc, ABORTPROCFN proc) {
    DeviceContext* dc = FindPrinter(hdc);
    if (!dc) {
        return SP_ERROR;
    }
    // The procedure belongs to the context, not the job: StartDoc leaves it alone, and a null one
    // means EndPage asks nobody.
    dc->abortProc = proc;
    return 1;
}

int16_t StartDoc(HDC hdc, const DOCINFO* info) {
    DeviceContext* dc = FindPrinter(hdc);
    // A context runs one job at a time; a second StartDoc fails and leaves the running job as it
    // was.
    if (!dc || !info || dc->jobOpen) {
        return SP_ERROR;
    }
    std::string name = info->lpszDocName ? info->lpszDocName : "";
    RecordJobCall(dc, GdiOp::StartDoc, name);
    int16_t result = dc->surface->startDoc(name, info->lpszOutput ? info->lpszOutput : "");
    dc->jobOpen = result > 0;
    // A new job may report its own fault even if the last one on this context already did.
    dc->jobErrorShown = false;
    return dc->jobOpen ? result : SP_ERROR;
}

int16_t StartPage(HDC hdc) {
    DeviceContext* dc = FindPrinter(hdc);
    if (!dc || !dc->jobOpen) {
        return SP_ERROR;
    }
    RecordJobCall(dc, GdiOp::StartPage);
    int16_t result = dc->surface->startPage();
    return result > 0 ? result : FailJob(hdc, dc, result);
}

int16_t EndPage(HDC hdc) {
    DeviceContext* dc = FindPrinter(hdc);
    if (!dc || !dc->jobOpen) {
        return SP_ERROR;
    }
    RecordJobCall(dc, GdiOp::EndPage);
    int16_t result = dc->surface->endPage();
    if (result <= 0) {
        // A negative code passes through, while 0 becomes SP_ERROR, so a caller that tests for a
        // negative result sees the failure.
        return FailJob(hdc, dc, result < 0 ? result : SP_ERROR);
    }
    // Asked only once the page has ended well. A FALSE answer drops the job without a message box,
    // since no fault of the printer is behind it.
    if (dc->abortProc && !dc->abortProc(hdc, 0)) {
        // If the procedure has already called AbortDoc itself, this call finds no open job and
        // changes nothing.
        AbortDoc(hdc);
        return SP_APPABORT;
    }
    return result;
}

int16_t EndDoc(HDC hdc) {
    DeviceContext* dc = FindPrinter(hdc);
    if (!dc || !dc->jobOpen) {
        return SP_ERROR;
    }
    RecordJobCall(dc, GdiOp::EndDoc);
    int16_t result = dc->surface->endDoc();
    if (result <= 0) {
        return FailJob(hdc, dc, result < 0 ? result : SP_ERROR);
    }
    // Cleared only on success: the failing path above needs the job open for its AbortDoc.
    dc->jobOpen = false;
    return result;
}

int16_t AbortDoc(HDC hdc) {
    DeviceContext* dc = FindPrinter(hdc);
    if (!dc || !dc->jobOpen) {
        return SP_ERROR;
    }
    RecordJobCall(dc, GdiOp::AbortDoc);
    dc->surface->abortDoc();
    dc->jobOpen = false;
    return 1;
}
