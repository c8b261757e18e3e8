#include "model/galaxy.h"
#include "print/abort_dialog.h"
#include "printer/printer_dc.h"
#include "resources/ids.h"
#include "tests/print/print_fixture.h"
#include "view/display_options.h"

#include <gmock/gmock.h>

namespace t = platform::testing;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

std::vector<std::string> Progress(int n, int total) {
    std::vector<std::string> texts;
    for (int k = 1; k <= n; ++k) {
        texts.push_back("Printing page " + std::to_string(k) + " of " + std::to_string(total) +
                        ".");
    }
    return texts;
}

// 200 x 270 mm at zoom 25 over 1000..3000: 6 columns of 390 units, 5 rows of 489, pages
// 11 to 65; all of them print 30 sheets, the first from galaxy (972, 972), whatever the
// screen shows.
TEST_F(PrintTest, AllPagesOfTheWorkedExample) {
    UsePrinter(200, 270);
    DisplayOptions.xOffset = 1500; // the screen's view and sheet marks do not matter
    DisplayOptions.bMarkSheets = 1;
    AnswerPrintDialog(PD_ALLPAGES);
    Print();

    ASSERT_EQ(t::PrintDialogRequests().size(), 1u);
    const platform::PrintDialogRequest& asked = t::PrintDialogRequests()[0];
    EXPECT_EQ(asked.minPage, 11);
    EXPECT_EQ(asked.fromPage, 11);
    EXPECT_EQ(asked.maxPage, 65);
    EXPECT_EQ(asked.toPage, 65);
    EXPECT_EQ(progress, Progress(30, 30));
    std::vector<std::string> captions;
    for (int column = 1; column <= 6; ++column) {
        for (int row = 1; row <= 5; ++row) {
            captions.push_back("Page (" + std::to_string(column) + "," + std::to_string(row) + ")");
        }
    }
    EXPECT_EQ(Captions(), captions);
    std::vector<std::vector<std::string>> pages = Pages();
    ASSERT_EQ(pages.size(), 30u);
    // Origin half an inch above the bottom of the printable area: 15307 - 720 pixels.
    EXPECT_EQ(pages[0][0], "SetMapMode 6");
    EXPECT_EQ(pages[0][1], "SetViewportOrg 0 14587");
    // Galaxy x and y 1000 lie 28 units (700 twips) in: the sheet starts at 972. The map
    // area is 200 * 56 twips wide and 270 * 56 - 1440 high.
    EXPECT_TRUE(Has(pages[0], "MoveTo 700 0"));
    EXPECT_TRUE(Has(pages[0], "LineTo 700 13480"));
    EXPECT_TRUE(Has(pages[0], "LineTo 11200 700"));
    // Sheet (2,1) starts 390 units further right: x 1400 at (1400 - 1362) * 25.
    EXPECT_TRUE(Has(pages[5], "MoveTo 950 0"));
    EXPECT_EQ(JobCalls().front(), "StartDoc \"Quorvex 3.0 galaxy map\"");
    EXPECT_EQ(JobCalls().back(), "EndDoc");
    EXPECT_EQ(int32_t{DisplayOptions.xOffset}, 1500); // a copy: the record is packed
    EXPECT_TRUE(IsWindowEnabled(hwndMain));
    EXPECT_EQ(hAbortDlgWnd, 0);
}

// No printer was known before the dialog, so it offered one sheet; all pages are still
// every sheet of the printer chosen there: the worked example's 30.
TEST_F(PrintTest, AllPagesCountTheSheetsOfThePrinterChosenInTheDialog) {
    OfferPrinter(200, 270);
    xSheet = 0;
    ySheet = 0;
    AnswerPrintDialog(PD_ALLPAGES);
    Print();
    EXPECT_EQ(t::PrintDialogRequests()[0].maxPage, 11);
    EXPECT_EQ(progress, Progress(30, 30));
    EXPECT_EQ(Captions().back(), "Page (6,5)");
    EXPECT_EQ(JobCalls().back(), "EndDoc");
}

// Pages 23 to 45: columns 2 to 4, rows 3 to 5, column by column from the bottom row.
TEST_F(PrintTest, RangePicksTheRectangleColumnByColumn) {
    UsePrinter(200, 270);
    AnswerPrintDialog(PD_PAGENUMS, 23, 45);
    Print();
    EXPECT_THAT(Captions(),
                ElementsAre("Page (2,3)", "Page (2,4)", "Page (2,5)", "Page (3,3)", "Page (3,4)",
                            "Page (3,5)", "Page (4,3)", "Page (4,4)", "Page (4,5)"));
    EXPECT_EQ(progress, Progress(9, 9));
    EXPECT_EQ(pd.Flags & PD_PAGENUMS, PD_PAGENUMS); // kept for the next dialog
}

// 11 to 11: one sheet, with the x values along its top (the top row chosen) and the y
// values down its left edge (the leftmost column chosen).
TEST_F(PrintTest, OneSheetCarriesBothAxisNumbers) {
    UsePrinter(200, 270);
    AnswerPrintDialog(PD_PAGENUMS, 11, 11);
    Print();
    ASSERT_EQ(Pages().size(), 1u);
    std::vector<std::string> page = Pages()[0];
    EXPECT_TRUE(Has(page, "TextOut 700 13680 \"1000\""));
    EXPECT_TRUE(Has(page, "TextOut 0 634 \"1000\""));
    EXPECT_THAT(Captions(), ElementsAre("Page (1,1)"));
}

// A sheet inside the chosen rectangle (neither leftmost nor top) has no axis numbers.
TEST_F(PrintTest, InnerSheetHasNoAxisNumbers) {
    UsePrinter(200, 270);
    AnswerPrintDialog(PD_PAGENUMS, 11, 22);
    Print();
    ASSERT_EQ(Pages().size(), 4u);
    std::vector<std::string> lowerRight = Pages()[2]; // (2,1)
    int axisNumbers = 0;
    for (const std::string& call : lowerRight) {
        bool yValue = call.rfind("TextOut 0 ", 0) == 0 && call != "TextOut 0 -180 \"Page (2,1)\"";
        bool xValue = call.rfind("TextOut ", 0) == 0 && call.find(" 13680 \"") != std::string::npos;
        axisNumbers += yValue || xValue;
    }
    EXPECT_EQ(axisNumbers, 0);
    EXPECT_TRUE(Has(Pages()[0], "TextOut 0 634 \"1000\""));     // (1,1): leftmost column
    EXPECT_TRUE(Has(Pages()[1], "TextOut 700 13680 \"1000\"")); // (1,2): top row
}

// A range whose row digit goes down is refused before any job, with the numbering's
// example page.
TEST_F(PrintTest, RangeWithFallingDigitIsRefused) {
    UsePrinter(200, 270);
    AnswerPrintDialog(PD_PAGENUMS, 19, 21);
    Print();
    ASSERT_EQ(t::MessageBoxes().size(), 1u);
    EXPECT_EQ(t::MessageBoxes()[0].text, "Invalid range.\nNote: page 12 means page (1,2).");
    EXPECT_EQ(t::MessageBoxes()[0].caption, "Galaxy map of QUORVEX v3.0");
    EXPECT_EQ(t::MessageBoxes()[0].flags, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_TRUE(log.empty());
}

// 240 mm at zoom 12: the dialog offers 3 columns (exactly 2 sheets' worth, plus 1) but the
// walk's 1000-unit step reaches 2; the counter stops below its total.
TEST_F(PrintTest, WalkReachesFewerColumnsThanOffered) {
    UsePrinter(240, 270);
    DisplayOptions.iZoom = 12;
    AnswerPrintDialog(PD_ALLPAGES);
    Print();
    EXPECT_EQ(t::PrintDialogRequests()[0].maxPage, 32);
    EXPECT_EQ(progress, Progress(4, 6));
    EXPECT_THAT(Captions(), ElementsAre("Page (1,1)", "Page (1,2)", "Page (2,1)", "Page (2,2)"));
    EXPECT_EQ(JobCalls().back(), "EndDoc");
}

// A rectangle the walk never reaches prints nothing, and no empty job is sent.
TEST_F(PrintTest, EmptyRectangleDropsTheJob) {
    UsePrinter(240, 270);
    DisplayOptions.iZoom = 12;
    AnswerPrintDialog(PD_PAGENUMS, 31, 32);
    Print();
    EXPECT_TRUE(Pages().empty());
    EXPECT_THAT(JobCalls(), ElementsAre("StartDoc \"Quorvex 3.0 galaxy map\"", "AbortDoc"));
    EXPECT_TRUE(t::MessageBoxes().empty());
}

// A range that starts at x 10 puts the first column's left edge at 10 - 28 = -18.
TEST_F(PrintTest, FirstColumnMayStartBelowZero) {
    wGalaxyXFrom = wGalaxyYFrom = 10;
    wGalaxyXTo = wGalaxyYTo = 2010;
    UsePrinter(200, 270);
    AnswerPrintDialog(PD_PAGENUMS, 11, 11);
    Print();
    ASSERT_EQ(Pages().size(), 1u);
    EXPECT_TRUE(Has(Pages()[0], "MoveTo 450 0")); // galaxy x 0: 18 units in
}

// The selection prints the screen's view on one sheet, from its bottom-left corner, in a
// map area of the sheet's step (no overlap), with an empty caption.
TEST_F(PrintTest, SelectionPrintsTheViewOnOneSheet) {
    UsePrinter(200, 270);
    AnswerPrintDialog(PD_SELECTION);
    Print();
    ASSERT_EQ(Pages().size(), 1u);
    EXPECT_EQ(progress, Progress(1, 1));
    EXPECT_TRUE(Has(Pages()[0], "MoveTo 2500 0")); // x 1100 at offset 1000
    EXPECT_TRUE(Has(Pages()[0], "LineTo 2500 12040"));
    EXPECT_THAT(Captions(), ElementsAre(""));
}

// Cancel in the progress dialog while the first sheet prints: no further sheet starts,
// the job is dropped without EndDoc, and the main window, disabled meanwhile, comes back.
TEST_F(PrintTest, CancelStopsBetweenSheets) {
    UsePrinter(200, 270);
    std::vector<BOOL> enabledWhilePrinting;
    printer.onEndPage = [&] {
        enabledWhilePrinting.push_back(IsWindowEnabled(hwndMain));
        EXPECT_TRUE(IsWindowVisible(hAbortDlgWnd));
        t::ClickButton(GetDlgItem(hAbortDlgWnd, IDCANCEL));
    };
    AnswerPrintDialog(PD_ALLPAGES);
    Print();
    EXPECT_EQ(Pages().size(), 1u);
    EXPECT_THAT(enabledWhilePrinting, ElementsAre(FALSE));
    EXPECT_EQ(JobCalls().back(), "AbortDoc");
    EXPECT_FALSE(Has(JobCalls(), "EndDoc"));
    EXPECT_TRUE(IsWindowEnabled(hwndMain));
    EXPECT_EQ(hAbortDlgWnd, 0);
    EXPECT_TRUE(t::MessageBoxes().empty());
}

// A page the printer fails stops the walk; the layer tells why, the program adds nothing.
TEST_F(PrintTest, FailedPageStopsTheWalk) {
    UsePrinter(200, 270);
    printer.failEndPage = 2;
    AnswerPrintDialog(PD_ALLPAGES);
    Print();
    EXPECT_EQ(Pages().size(), 2u);
    EXPECT_FALSE(Has(JobCalls(), "EndDoc"));
    ASSERT_EQ(t::MessageBoxes().size(), 1u);
    EXPECT_EQ(t::MessageBoxes()[0].text, "The recording printer failed.");
    EXPECT_TRUE(IsWindowEnabled(hwndMain));
}

TEST_F(PrintTest, FailingStartDocSaysSo) {
    UsePrinter(200, 270);
    printer.failStartDoc = true;
    AnswerPrintDialog(PD_ALLPAGES);
    Print();
    ASSERT_EQ(t::MessageBoxes().size(), 1u);
    EXPECT_EQ(t::MessageBoxes()[0].text, "Unable to start print job");
    EXPECT_EQ(t::MessageBoxes()[0].caption, "Error");
    EXPECT_EQ(t::MessageBoxes()[0].flags, MB_OK | MB_ICONHAND);
    EXPECT_TRUE(Pages().empty());
    EXPECT_TRUE(IsWindowEnabled(hwndMain));
}

TEST_F(PrintTest, CancelInThePrintDialogPrintsNothing) {
    UsePrinter(200, 270);
    t::QueuePrintDialog([](const platform::PrintDialogRequest&) {
        return std::optional<platform::PrintDialogAnswer>();
    });
    Print();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(t::MessageBoxes().empty());
    EXPECT_EQ(xSheet, 200); // the sheet size stays
}

// More than 9 columns: pages are column * 100 + row, so 1203 to 1304 picks columns 12 and
// 13, rows 3 and 4, and the refusal names page 102.
TEST_F(PrintTest, WideMapsNumberColumnTimesHundred) {
    UsePrinter(60, 80);
    DisplayOptions.iZoom = 36; // 1920 twips a column: 38 columns; 1600 a row: 46 rows
    AnswerPrintDialog(PD_PAGENUMS, 1203, 1304);
    Print();
    EXPECT_EQ(t::PrintDialogRequests()[0].minPage, 101);
    EXPECT_EQ(t::PrintDialogRequests()[0].maxPage, 3846);
    EXPECT_THAT(Captions(),
                ElementsAre("Page (12,3)", "Page (12,4)", "Page (13,3)", "Page (13,4)"));

    AnswerPrintDialog(PD_PAGENUMS, 1205, 1304);
    Print();
    ASSERT_EQ(t::MessageBoxes().size(), 1u);
    EXPECT_EQ(t::MessageBoxes()[0].text, "Invalid range.\nNote: page 102 means page (1,2).");
}

// The print dialog's choice of printer and paper stays in DEVNAMES (four 16-bit offsets,
// then driver, device and port) and DEVMODE blocks for the next run.
TEST_F(PrintTest, DialogKeepsThePrinterInDevNamesAndDevMode) {
    UsePrinter(200, 270);
    t::QueuePrintDialog([](const platform::PrintDialogRequest&) {
        platform::PrintDialogAnswer answer;
        answer.printer = {"REC", "Recorder", "rec:"};
        answer.printer.hasSettings = true;
        answer.printer.paperSize = DMPAPER_A4;
        answer.printer.paperWidth = 2100;
        answer.printer.paperLength = 2970;
        answer.printer.orientation = DMORIENT_LANDSCAPE;
        answer.range = PD_SELECTION;
        return std::optional(answer);
    });
    Print();
    ASSERT_NE(pd.hDevNames, 0);
    auto* block = static_cast<const uint8_t*>(GlobalLock(pd.hDevNames));
    const uint8_t expected[] = {8,   0,   12,  0,   21,  0,   0,   0, 'R', 'E', 'C', 0,   'R',
                                'e', 'c', 'o', 'r', 'd', 'e', 'r', 0, 'r', 'e', 'c', ':', 0};
    EXPECT_THAT(std::vector<uint8_t>(block, block + sizeof expected), ElementsAreArray(expected));
    EXPECT_EQ(GlobalSize(pd.hDevNames), sizeof expected);
    GlobalUnlock(pd.hDevNames);
    auto* mode = static_cast<const DEVMODE*>(GlobalLock(pd.hDevMode));
    EXPECT_STREQ(mode->dmDeviceName, "Recorder");
    EXPECT_EQ(mode->dmPaperSize, DMPAPER_A4);
    EXPECT_EQ(mode->dmOrientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(mode->dmPaperWidth, 2100);
    GlobalUnlock(pd.hDevMode);
    // The next print dialog starts from that choice, with the selection preset.
    AnswerPrintDialog(PD_SELECTION);
    Print();
    const platform::PrintDialogRequest& next = t::PrintDialogRequests()[1];
    ASSERT_TRUE(next.printer.has_value());
    EXPECT_EQ(next.printer->device, "Recorder");
    EXPECT_EQ(next.printer->orientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(next.flags & PD_SELECTION, PD_SELECTION);
}

} // namespace
