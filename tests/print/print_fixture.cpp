/*
 * Sets up a recording printer whose GDI calls land in one shared `log`, and turns that log into
 * lists of text for tests to compare. The order matters: SetUp links `printer` to the log,
 * OfferPrinter or UsePrinter sizes and registers it, AnswerPrintDialog registers it again and
 * queues the dialog's reply, and Print then runs the command. Pages, JobCalls and Captions read
 * the log afterwards without changing it, so they see whatever was recorded since it was last
 * cleared.
 */
#include "tests/print/print_fixture.h"

#include "model/galaxy.h"
#include "print/abort_dialog.h"
#include "print/print_page.h"
#include "printer/printer_dc.h"
#include "resources/ids.h"
#include "view/display_options.h"

#include <algorithm>

namespace t = platform::testing;
using platform::GdiOp;

namespace {
constexpr const char* kPrinter = "Recorder";
}

void PrintTest::SetUp() {
    StandInMainTest::SetUp();
    pd = PRINTDLG{};
    pd.lStructSize = 52;
    pd.hwndOwner = hwndMain;
    pd.Flags = PD_RETURNDC;
    pd.nCopies = 1;
    printer.surface.dpi = 1440;
    printer.log = &log;
    printer.onEndPage = [this] {
        char szText[80] = "";
        GetDlgItemText(hAbortDlgWnd, IDC_ABORT_TEXT, szText, sizeof szText);
        progress.push_back(szText);
    };
}

void PrintTest::TearDown() {
    platform::testing::RemoveRecordingPrinter(kPrinter);
    // A null value deletes the entry, so the default printer set by UsePrinter does not carry over
    // into a later test.
    WriteProfileString("windows", "device", nullptr);
    StandInMainTest::TearDown();
}

void PrintTest::OfferPrinter(int32_t widthMm, int32_t heightMm) {
    printer.widthMm = widthMm;
    printer.heightMm = heightMm;
    // An inch is 25.4 mm, written as 254 / 10 to stay in integers. Multiplying first keeps the
    // precision: 270 mm gives 270 * 14400 / 254 = 15307 pixels, rounded down.
    printer.surface.widthPx = widthMm * 1440 * 10 / 254;
    printer.surface.heightPx = heightMm * 1440 * 10 / 254;
    platform::testing::AddRecordingPrinter(kPrinter, printer);
}

void PrintTest::UsePrinter(int32_t widthMm, int32_t heightMm) {
    OfferPrinter(widthMm, heightMm);
    WriteProfileString("windows", "device", "Recorder,REC,rec:");
    HDC hdc = GetPrinterDC2();
    ASSERT_NE(hdc, 0);
    DeleteDC(hdc);
}

void PrintTest::AnswerPrintDialog(DWORD range, WORD from, WORD to) {
    // The options may have changed since UsePrinter (a failing job, a hook).
    platform::testing::AddRecordingPrinter(kPrinter, printer);
    // The arguments are captured by value because the lambda runs when the dialog opens, after
    // this function has returned.
    t::QueuePrintDialog([=](const platform::PrintDialogRequest&) {
        platform::PrintDialogAnswer answer;
        answer.printer = {"REC", kPrinter, "rec:"};
        answer.range = range;
        answer.fromPage = from;
        answer.toPage = to;
        return std::optional(answer);
    });
}

void PrintTest::Print() {
    PrintPage(hwndMain, hPlanets, &DisplayOptions);
}

std::vector<std::vector<std::string>> PrintTest::Pages() const {
    std::vector<std::vector<std::string>> pages;
    bool inPage = false;
    for (const platform::GdiCall& call : log) {
        if (call.op == GdiOp::StartPage) {
            pages.emplace_back();
            inPage = true;
        } else if (call.op == GdiOp::EndPage) {
            inPage = false;
        } else if (inPage) {
            // `inPage` becomes true only after a list was added, so back() has an element here.
            // Calls outside a page are dropped.
            pages.back().push_back(platform::Describe(call));
        }
    }
    return pages;
}

std::vector<std::string> PrintTest::JobCalls() const {
    std::vector<std::string> calls;
    for (const platform::GdiCall& call : log) {
        // This relies on the order of the GdiOp enumerators: StartDoc and whatever is declared
        // after it count as job calls.
        if (call.op >= GdiOp::StartDoc) {
            calls.push_back(platform::Describe(call));
        }
    }
    return calls;
}

std::vector<std::string> PrintTest::Captions() const {
    std::vector<std::string> captions;
    for (const platform::GdiCall& call : log) {
        // A caption is known by its position alone, x 0 and y -180, so an empty caption still adds
        // an entry.
        if (call.op == GdiOp::TextOut && call.args[0] == 0 && call.args[1] == -180) {
            captions.push_back(call.text);
        }
    }
    return captions;
}

bool Has(const std::vector<std::string>& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}
