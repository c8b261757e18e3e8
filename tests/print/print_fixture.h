// Printing on a recording printer from the stand-in main window: the printer's printable
// area is chosen per test, at 1440 pixels an inch (a pixel is a twip), and its calls are
// kept across the contexts the program makes and deletes.
#pragma once

#include "platform/surfaces.h"
#include "platform/testing/testing.h"
#include "tests/support/stand_in_main.h"

#include <string>
#include <vector>

class PrintTest : public StandInMainTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The printer "Recorder" with this printable area becomes the profile's default, and
    // the sheet size is learned from it as at start-up.
    void UsePrinter(int32_t widthMm, int32_t heightMm);
    // The printer "Recorder" with this printable area is there to be chosen in the print
    // dialog, but no sheet size is known yet.
    void OfferPrinter(int32_t widthMm, int32_t heightMm);
    // The next print dialog returns this choice of the recorder.
    void AnswerPrintDialog(DWORD range, WORD from = 0, WORD to = 0);
    // Runs the print command.
    void Print();

    // The recorded calls of each page, one list of descriptions per page (StartPage to
    // EndPage), and the job calls in order.
    std::vector<std::vector<std::string>> Pages() const;
    std::vector<std::string> JobCalls() const;
    // The caption of each page printed, in order.
    std::vector<std::string> Captions() const;

    platform::testing::RecordingPrinterOptions printer;
    std::vector<platform::GdiCall> log;
    // The progress text shown at each EndPage.
    std::vector<std::string> progress;
};

// Contains the description exactly.
bool Has(const std::vector<std::string>& calls, const std::string& call);
