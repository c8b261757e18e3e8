#include "printer/printer_dc.h"

#include "model/modified.h"

#include "tests/print/print_fixture.h"

namespace t = platform::testing;

namespace {

using PrinterSetupTest = PrintTest;

// OK: the set-up dialog's printer gives the sheet size and stays for later contexts,
// without its paper; the flags come back as they were.
TEST_F(PrinterSetupTest, ChosenPrinterGivesTheSheetSize) {
    platform::testing::RecordingPrinterOptions letter;
    letter.widthMm = 216;
    letter.heightMm = 279;
    platform::testing::AddRecordingPrinter("Other", letter);
    UsePrinter(200, 270);
    pd.Flags = PD_RETURNDC | PD_PAGENUMS;
    t::QueuePrintDialog([](const platform::PrintDialogRequest& asked) {
        EXPECT_TRUE(asked.setup);
        EXPECT_TRUE(asked.flags & PD_PRINTSETUP);
        platform::PrintDialogAnswer answer;
        answer.printer = {"REC", "Other", "rec:2"};
        answer.printer.hasSettings = true;
        answer.printer.orientation = DMORIENT_LANDSCAPE;
        return std::optional(answer);
    });
    PrinterSetup();
    EXPECT_EQ(xSheet, 216);
    EXPECT_EQ(ySheet, 279);
    EXPECT_EQ(pd.Flags, PD_RETURNDC | PD_PAGENUMS);
    EXPECT_EQ(pd.hDC, 0);
    EXPECT_FALSE(bGalaxyModified);
    HDC hdc = GetPrinterDC2();
    ASSERT_NE(hdc, 0);
    EXPECT_EQ(platform::testing::RecordedPrinterCreation(hdc)->device, "Other");
    EXPECT_FALSE(platform::testing::RecordedPrinterCreation(hdc)->withDevMode);
    DeleteDC(hdc);
    platform::testing::RemoveRecordingPrinter("Other");
}

// Cancel leaves the sheet size, the blocks and the flags as they were.
TEST_F(PrinterSetupTest, CancelChangesNothing) {
    UsePrinter(200, 270);
    t::QueuePrintDialog([](const platform::PrintDialogRequest&) {
        return std::optional<platform::PrintDialogAnswer>();
    });
    PrinterSetup();
    EXPECT_EQ(xSheet, 200);
    EXPECT_EQ(pd.hDevNames, 0);
    EXPECT_EQ(pd.hDevMode, 0);
    EXPECT_EQ(pd.Flags, PD_RETURNDC);
}

// A queue that is gone between the dialog and the job: no context, the print run ends
// quietly and the program goes on.
TEST_F(PrinterSetupTest, VanishedPrinterEndsThePrintQuietly) {
    UsePrinter(200, 270);
    t::QueuePrintDialog([](const platform::PrintDialogRequest&) {
        platform::testing::RemoveRecordingPrinter("Recorder");
        platform::PrintDialogAnswer answer;
        answer.printer = {"REC", "Recorder", "rec:"};
        return std::optional(answer);
    });
    Print();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(t::MessageBoxes().empty());
    EXPECT_TRUE(IsWindowEnabled(hwndMain));
}

} // namespace
