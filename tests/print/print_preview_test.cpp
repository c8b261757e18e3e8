/*
 * Checks that a print preview shows the same sheets, drawn with the same calls, that its Print
 * then sends to the printer, and that large jobs ask first. Two recorders keep the sides apart:
 * pages drawn for the preview go into `previewed` as text, while the real job goes into the
 * fixture's `log`, so the two can be compared page by page. A test picks the printer and zoom,
 * queues answers for the dialogs that will open, and then calls Preview or Print, which uses those
 * answers while it runs.
 */
#include "print/abort_dialog.h"
#include "print/print_page.h"
#include "print/print_preview.h"
#include "tests/print/print_fixture.h"
#include "view/display_options.h"

#include <gmock/gmock.h>

namespace t = platform::testing;
using ::testing::ElementsAre;

namespace {

constexpr const char* kPreviewer = "Previewer";

std::vector<std::string> Described(const std::vector<platform::GdiCall>& calls) {
    std::vector<std::string> described;
    for (const platform::GdiCall& call : calls) {
        described.push_back(platform::Describe(call));
    }
    return described;
}

// The caption each page carries, as Captions() reads it from the printed ones.
std::vector<std::string> CaptionsOf(const std::vector<std::vector<std::string>>& pages) {
    std::vector<std::string> captions;
    for (const std::vector<std::string>& page : pages) {
        for (const std::string& call : page) {
            if (call.rfind("TextOut 0 -180 ", 0) == 0) {
                // The prefix is 15 characters long and two quotes enclose the text, hence 17. For
                // a call ending in "Page (2,3)" the size is 27, which leaves the 10 characters of
                // the caption; an empty caption has size 17 and leaves an empty string.
                captions.push_back(call.substr(call.find('"') + 1, call.size() - 17));
            }
        }
    }
    return captions;
}

class PrintPreviewTest : public PrintTest {
  protected:
    void TearDown() override {
        // The previewer is removed here because the base class knows only the printer "Recorder".
        platform::testing::RemoveRecordingPrinter(kPreviewer);
        PrintTest::TearDown();
    }
    // The next preview draws each of its pages on a context with the recorder's caps (but
    // out of its log) and answers Print or Close.
    void AnswerPreview(bool print) {
        // The options are copied now, so a test must call UsePrinter before AnswerPreview; a size
        // chosen later would not reach the previewer.
        platform::testing::RecordingPrinterOptions previewer = printer;
        previewer.log = nullptr;
        // The inherited callback would add a line to `progress` for each previewed page, as if it
        // had been printed.
        previewer.onEndPage = nullptr;
        platform::testing::AddRecordingPrinter(kPreviewer, previewer);
        // This runs inside Preview(), when the preview would open. It draws the requested pages on
        // a context that it creates and deletes itself, and its return value stands for the user's
        // choice: true for Print, false for Close.
        t::QueuePrintPreview([this, print](const platform::PrintPreviewRequest& request) {
            HDC hdc = CreateDC("REC", kPreviewer, "rec:", nullptr);
            for (const std::vector<platform::GdiCall>& page : t::DrawPreviewPages(request, hdc)) {
                previewed.push_back(Described(page));
            }
            DeleteDC(hdc);
            return print;
        });
    }
    void Preview() { PreviewPage(hwndMain, hPlanets, &DisplayOptions); }

    // One list of call descriptions per previewed page, in the same form as Pages(). It grows with
    // each preview, so a test that previews more than once has to clear it in between.
    std::vector<std::vector<std::string>> previewed;
};

// One paper size, zoom and print dialog answer, with the captions expected in print order. The
// length of `captions` is also the expected page count, which is why a selection lists one empty
// string and not an empty list.
struct PreviewCase {
    const char* name;
    int32_t widthMm, heightMm;
    int16_t iZoom;
    DWORD range;
    WORD from, to;
    std::vector<std::string> captions; // of the sheets previewed and printed
};

class PreviewedSheets : public PrintPreviewTest,
                        public ::testing::WithParamInterface<PreviewCase> {};

// Each page of the preview is drawn call for call as the same sheet prints, its Print
// prints those sheets, and the range follows the print dialog's numbering: the rectangle
// of sheets the walk reaches, or the view on one sheet.
TEST_P(PreviewedSheets, AreThePrintedOnesCallForCall) {
    const PreviewCase& c = GetParam();
    // The printer comes first because AnswerPreview copies its size. Both answers must be queued
    // before Preview(), which opens the print dialog and then the preview.
    UsePrinter(c.widthMm, c.heightMm);
    DisplayOptions.iZoom = c.iZoom;
    DisplayOptions.bMarkSheets = 1; // neither shows sheet marks
    AnswerPrintDialog(c.range, c.from, c.to);
    AnswerPreview(true);
    Preview();

    ASSERT_EQ(t::PrintPreviews().size(), 1u);
    const t::PrintPreviewRecord& shown = t::PrintPreviews()[0];
    EXPECT_EQ(shown.owner, hwndMain);
    EXPECT_EQ(shown.pages, c.captions.size());
    EXPECT_EQ(shown.page.dpiX, 1440);
    EXPECT_EQ(shown.page.widthMm, c.widthMm);
    EXPECT_EQ(shown.page.heightMm, c.heightMm);
    EXPECT_EQ(CaptionsOf(previewed), c.captions);
    EXPECT_EQ(Captions(), c.captions);
    std::vector<std::vector<std::string>> printed = Pages();
    // Equal sizes are asserted first because the loop indexes both lists by the same page number.
    ASSERT_EQ(previewed.size(), printed.size());
    for (size_t page = 0; page < printed.size(); ++page) {
        EXPECT_EQ(previewed[page], printed[page]) << "page " << page + 1;
    }
    // Two blank pages would also compare equal, so this makes sure that something was drawn.
    EXPECT_FALSE(previewed[0].empty());
    EXPECT_EQ(JobCalls().back(), "EndDoc");
    ASSERT_EQ(t::PrintDialogRequests().size(), 1u); // Print asks no second time
}

// The AllSheets case is one where the dialog offers more than is drawn: 3 columns by 2 rows are
// offered, but only 2 columns are reached, so 4 captions are expected. The last argument names
// each test after its case; such names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Ranges, PreviewedSheets,
    ::testing::Values(PreviewCase{"AllSheets",
                                  240,
                                  270,
                                  12,
                                  PD_ALLPAGES,
                                  0,
                                  0,
                                  {"Page (1,1)", "Page (1,2)", "Page (2,1)", "Page (2,2)"}},
                      PreviewCase{"PageRange",
                                  200,
                                  270,
                                  25,
                                  PD_PAGENUMS,
                                  23,
                                  45,
                                  {"Page (2,3)", "Page (2,4)", "Page (2,5)", "Page (3,3)",
                                   "Page (3,4)", "Page (3,5)", "Page (4,3)", "Page (4,4)",
                                   "Page (4,5)"}},
                      PreviewCase{"OneSheet", 200, 270, 25, PD_PAGENUMS, 11, 11, {"Page (1,1)"}},
                      PreviewCase{"ColumnTimesHundred",
                                  60,
                                  80,
                                  36,
                                  PD_PAGENUMS,
                                  1203,
                                  1304,
                                  {"Page (12,3)", "Page (12,4)", "Page (13,3)", "Page (13,4)"}},
                      PreviewCase{"Selection", 200, 270, 25, PD_SELECTION, 0, 0, {""}}),
    [](const ::testing::TestParamInfo<PreviewCase>& p) { return p.param.name; });

// Whatever decides the sheets may change between two previews: each preview shows the
// sheets that its own Print then prints, never those of the preview before.
TEST_F(PrintPreviewTest, EachPreviewShowsItsOwnSheets) {
    // Each step states all its settings, not just the one that `change` names, so it does not lean
    // on values left by the step before.
    struct Step {
        const char* change;
        int32_t widthMm, heightMm;
        int16_t iZoom;
        uint16_t wGalaxyXTo;
        DWORD range;
        WORD from, to;
        size_t sheets;
    };
    // The counts are columns times rows. At 200 mm and zoom 25 a column is 390 units, so a
    // 2000-unit range takes 6 columns and 6 x 5 = 30 sheets; widening it to 3000 units takes 8
    // columns and 8 x 5 = 40. The last step follows a one-sheet selection to show that the single
    // sheet does not stick.
    const Step steps[] = {
        {"first", 240, 270, 12, 3000, PD_ALLPAGES, 0, 0, 4},
        {"zoom", 240, 270, 25, 3000, PD_ALLPAGES, 0, 0, 25},
        {"paper", 200, 270, 25, 3000, PD_ALLPAGES, 0, 0, 30},
        {"pages", 200, 270, 25, 3000, PD_PAGENUMS, 23, 45, 9},
        {"galaxy range", 200, 270, 25, 4000, PD_ALLPAGES, 0, 0, 40},
        {"selection", 200, 270, 25, 4000, PD_SELECTION, 0, 0, 1},
        {"after the selection", 200, 270, 12, 4000, PD_ALLPAGES, 0, 0, 8},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        // All three stores add up over time. Without clearing them, the checks below would also
        // count the pages and previews of earlier steps.
        log.clear();
        previewed.clear();
        t::ClearRecords();
        UsePrinter(step.widthMm, step.heightMm);
        DisplayOptions.iZoom = step.iZoom;
        wGalaxyXTo = step.wGalaxyXTo;
        AnswerPrintDialog(step.range, step.from, step.to);
        AnswerPreview(true);
        Preview();
        ASSERT_EQ(t::PrintPreviews().size(), 1u);
        EXPECT_EQ(t::PrintPreviews()[0].pages, step.sheets);
        const std::vector<std::vector<std::string>> printed = Pages();
        ASSERT_EQ(printed.size(), step.sheets);
        EXPECT_EQ(previewed, printed);
        EXPECT_EQ(CaptionsOf(previewed), Captions());
    }
}

TEST_F(PrintPreviewTest, ClosePrintsNothing) {
    UsePrinter(200, 270);
    AnswerPrintDialog(PD_PAGENUMS, 23, 45);
    AnswerPreview(false);
    Preview();
    // The 9 sheets, columns 2 to 4 by rows 3 to 5, were drawn for the preview, yet the log stays
    // empty because the previewer does not write to it.
    EXPECT_EQ(previewed.size(), 9u);
    EXPECT_TRUE(Pages().empty());
    EXPECT_TRUE(JobCalls().empty());
    EXPECT_TRUE(t::MessageBoxes().empty());
}

// What the print command refuses, the preview refuses before it shows anything.
TEST_F(PrintPreviewTest, InvalidRangeIsRefusedAsByPrint) {
    UsePrinter(200, 270);
    // Page 19 is column 1, row 9 and page 21 is column 2, row 1, so the row falls from 9 to 1. No
    // preview answer is queued, since the refusal comes first.
    AnswerPrintDialog(PD_PAGENUMS, 19, 21);
    Preview();
    ASSERT_EQ(t::MessageBoxes().size(), 1u);
    EXPECT_EQ(t::MessageBoxes()[0].text, "Invalid range.\nNote: page 12 means page (1,2).");
    EXPECT_TRUE(t::PrintPreviews().empty());
    EXPECT_TRUE(log.empty());
}

// A rectangle the walk never reaches has nothing to show, and says so.
TEST_F(PrintPreviewTest, EmptyRectangleShowsNoPreview) {
    UsePrinter(240, 270);
    DisplayOptions.iZoom = 12;
    // Pages 31 and 32 lie in column 3, which the dialog offers at this size although the walk
    // stops after column 2. The print command starts a job and aborts it in this case; the preview
    // shows a message and leaves the log empty.
    AnswerPrintDialog(PD_PAGENUMS, 31, 32);
    Preview();
    EXPECT_TRUE(t::PrintPreviews().empty());
    ASSERT_EQ(t::MessageBoxes().size(), 1u);
    EXPECT_EQ(t::MessageBoxes()[0].text, "The chosen pages hold no sheet of the galaxy.");
    EXPECT_TRUE(log.empty());
}

TEST_F(PrintPreviewTest, CancelInThePrintDialogShowsNoPreview) {
    UsePrinter(200, 270);
    t::QueuePrintDialog([](const platform::PrintDialogRequest&) {
        // An empty optional stands for Cancel in the dialog.
        return std::optional<platform::PrintDialogAnswer>();
    });
    Preview();
    EXPECT_TRUE(t::PrintPreviews().empty());
    EXPECT_TRUE(log.empty());
}

// On 60 x 80 mm at zoom 36 (38 columns, 46 rows, pages column * 100 + row) a range picks
// any count of sheets. More than 50 ask before the job, with No as the default.
struct ManySheetsCase {
    const char* name;
    WORD from, to;
    DWORD range;
    const char* question; // nullptr: none
    size_t sheets;
};

class ManySheets : public PrintPreviewTest, public ::testing::WithParamInterface<ManySheetsCase> {
  protected:
    // The base set-up must run first: it gives `printer` the resolution and log that UsePrinter
    // then registers.
    void SetUp() override {
        PrintPreviewTest::SetUp();
        UsePrinter(60, 80);
        DisplayOptions.iZoom = 36;
    }
};

TEST_P(ManySheets, AskOnlyAboveFifty) {
    const ManySheetsCase& c = GetParam();
    AnswerPrintDialog(c.range, c.from, c.to);
    if (c.question) {
        // The answer is queued beforehand because the question opens and closes while Print() is
        // running.
        t::QueueMessageBoxAnswer(IDYES);
    }
    Print();
    if (c.question) {
        ASSERT_EQ(t::MessageBoxes().size(), 1u);
        EXPECT_EQ(t::MessageBoxes()[0].text, c.question);
        EXPECT_EQ(t::MessageBoxes()[0].caption, "Galaxy map of QUORVEX v3.0");
        EXPECT_EQ(t::MessageBoxes()[0].flags, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
        EXPECT_EQ(t::MessageBoxes()[0].owner, hwndMain);
    } else {
        EXPECT_TRUE(t::MessageBoxes().empty());
    }
    // This must be an ASSERT: front() and back() below are undefined on an empty list.
    ASSERT_FALSE(JobCalls().empty());
    EXPECT_EQ(JobCalls().front(), "StartDoc \"Quorvex 3.0 galaxy map\"");
    EXPECT_EQ(JobCalls().back(), "EndDoc");
    EXPECT_EQ(Pages().size(), c.sheets);
}

// Pages 101 to 317 are columns 1 to 3 by rows 1 to 17, so 3 x 17 = 51, the smallest count that
// asks. All pages are 38 x 46 = 1748. The null question in the other cases means that no message
// box may appear.
INSTANTIATE_TEST_SUITE_P(
    Counts, ManySheets,
    ::testing::Values(
        ManySheetsCase{"Fifty", 101, 510, PD_PAGENUMS, nullptr, 50}, // 5 x 10
        ManySheetsCase{"FiftyOne", 101, 317, PD_PAGENUMS, "This prints 51 sheets. Print them?", 51},
        ManySheetsCase{"All", 0, 0, PD_ALLPAGES, "This prints 1748 sheets. Print them?", 1748},
        ManySheetsCase{"Selection", 0, 0, PD_SELECTION, nullptr, 1},
        ManySheetsCase{"One", 101, 101, PD_PAGENUMS, nullptr, 1}),
    [](const ::testing::TestParamInfo<ManySheetsCase>& p) { return p.param.name; });

// No, or Enter on the box's default, prints nothing: no job, no progress dialog.
TEST_F(PrintPreviewTest, NoToTheQuestionPrintsNothing) {
    UsePrinter(60, 80);
    DisplayOptions.iZoom = 36;
    // Key 0 marks the pass that answers No directly. The other pass presses Enter, so it depends
    // on No being the default button and would print if Yes became the default.
    for (WPARAM key : {WPARAM{0}, WPARAM{VK_RETURN}}) {
        AnswerPrintDialog(PD_PAGENUMS, 101, 317);
        if (key) {
            t::QueueMessageBoxKey(key);
        } else {
            t::QueueMessageBoxAnswer(IDNO);
        }
        Print();
        ASSERT_EQ(t::MessageBoxes().size(), 1u);
        EXPECT_EQ(t::MessageBoxes()[0].result, IDNO);
        EXPECT_TRUE(log.empty());
        EXPECT_EQ(hAbortDlgWnd, 0);
        EXPECT_TRUE(IsWindowEnabled(hwndMain));
        // The records are cleared so that the next pass again finds exactly one message box.
        t::ClearRecords();
    }
}

// The preview's Print goes the same way: 51 sheets ask, and No leaves them unprinted.
TEST_F(PrintPreviewTest, PrintFromThePreviewAsksAboveFifty) {
    UsePrinter(60, 80);
    DisplayOptions.iZoom = 36;
    AnswerPrintDialog(PD_PAGENUMS, 101, 317);
    AnswerPreview(true);
    t::QueueMessageBoxAnswer(IDNO);
    Preview();
    // All 51 sheets are drawn although the answer is No: showing them needs no consent, and the
    // one question belongs to the Print that follows.
    EXPECT_EQ(previewed.size(), 51u);
    ASSERT_EQ(t::MessageBoxes().size(), 1u);
    EXPECT_EQ(t::MessageBoxes()[0].text, "This prints 51 sheets. Print them?");
    EXPECT_TRUE(JobCalls().empty());
}

} // namespace
