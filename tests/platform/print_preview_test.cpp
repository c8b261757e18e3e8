// The print preview shown for real on the offscreen platform: its pages drawn through
// contexts with the printer's caps, what it shows of them, and Print and Close.
#include "platform/commdlg.h"
#include "platform/surfaces.h"
#include "ui_fixture.h"

#include <QApplication>
#include <QImage>
#include <QPrintPreviewWidget>
#include <QTimer>
#include <QWidget>

using namespace uitest;
namespace drive = platform::testing;

namespace {

constexpr const char* kPrinter = "PreviewPrinter";

// What a page's drawing saw of its context.
struct PageCall {
    WORD page;
    int16_t horzSize, vertSize, horzRes, logPixelsX;
    bool operator==(const PageCall&) const = default;
};

struct Drawn {
    std::vector<PageCall> calls;
    bool fill = true; // a black block over the middle third of the printable area
};

void PaintPage(HDC hdc, WORD page, LPARAM data) {
    auto* drawn = reinterpret_cast<Drawn*>(data);
    int16_t width = GetDeviceCaps(hdc, HORZRES);
    int16_t height = GetDeviceCaps(hdc, VERTRES);
    drawn->calls.push_back({page, GetDeviceCaps(hdc, HORZSIZE), GetDeviceCaps(hdc, VERTSIZE), width,
                            GetDeviceCaps(hdc, LOGPIXELSX)});
    if (drawn->fill) {
        SelectObject(hdc, GetStockObject(BLACK_BRUSH));
        Rectangle(hdc, int16_t(width / 3), int16_t(height / 3), int16_t(width * 2 / 3),
                  int16_t(height * 2 / 3));
    }
}

int DarkPixels(const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            dark += qGray(image.pixel(x, y)) < 40;
        }
    }
    return dark;
}

class PrintPreviewTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        platform::testing::RecordingPrinterOptions options;
        options.surface.dpi = 300;
        options.surface.widthPx = 1181; // 100 x 150 mm at 300 pixels an inch
        options.surface.heightPx = 1772;
        options.widthMm = 100;
        options.heightMm = 150;
        platform::testing::AddRecordingPrinter(kPrinter, options);
        printer = CreateDC("REC", kPrinter, "rec:", nullptr);
        ASSERT_NE(printer, 0);
    }
    void TearDown() override {
        DeleteDC(printer);
        platform::testing::RemoveRecordingPrinter(kPrinter);
        UiTest::TearDown();
    }
    PRINTPREVIEW Record(WORD pages, Drawn* drawn) {
        return {0, printer, pages, "Preview of three", PaintPage, reinterpret_cast<LPARAM>(drawn)};
    }
    HDC printer = 0;
};

struct KeyCase {
    WPARAM key;
    BOOL result;
};

class PreviewKeys : public PrintPreviewTest, public ::testing::WithParamInterface<KeyCase> {};

// Enter presses Print (the default button), Escape Close. Every page was drawn once, on a
// context with the printer's printable area and resolution.
TEST_P(PreviewKeys, AnswerPrintOrClose) {
    Drawn drawn;
    PRINTPREVIEW pp = Record(3, &drawn);
    drive::QueuePrintPreviewKey(GetParam().key);
    EXPECT_EQ(PrintPreview(&pp), GetParam().result);
    EXPECT_EQ(drawn.calls,
              (std::vector<PageCall>{
                  {1, 100, 150, 1181, 300}, {2, 100, 150, 1181, 300}, {3, 100, 150, 1181, 300}}));
    ASSERT_EQ(drive::PrintPreviews().size(), 1u);
    EXPECT_EQ(drive::PrintPreviews()[0].title, "Preview of three");
    EXPECT_EQ(drive::PrintPreviews()[0].pages, 3);
}

INSTANTIATE_TEST_SUITE_P(Keys, PreviewKeys,
                         ::testing::Values(KeyCase{VK_RETURN, TRUE}, KeyCase{VK_ESCAPE, FALSE}));

// The dark pixels of the preview's view of one page drawn so.
int DarkPixelsShown(PRINTPREVIEW pp, Drawn* drawn, bool fill) {
    drawn->fill = fill;
    int dark = -1;
    // Runs once the dialog's loop does, before the queued key closes it.
    QTimer::singleShot(0, [&dark] {
        QWidget* dialog = QApplication::activeModalWidget();
        auto* view = dialog ? dialog->findChild<QPrintPreviewWidget*>() : nullptr;
        if (view) {
            dark = DarkPixels(view->grab().toImage());
        }
    });
    drive::QueuePrintPreviewKey(VK_ESCAPE);
    PrintPreview(&pp);
    return dark;
}

// What the dialog shows is what the pages drew: a block of a ninth of the page's area,
// against the same page drawing nothing.
TEST_F(PrintPreviewTest, ShowsWhatThePagesDraw) {
    Drawn drawn;
    PRINTPREVIEW pp = Record(1, &drawn);
    int none = DarkPixelsShown(pp, &drawn, false);
    int middle = DarkPixelsShown(pp, &drawn, true);
    ASSERT_GE(none, 0);
    EXPECT_GT(middle, none + 10000);
}

// Without a printer context or a page there is nothing to show: no dialog, no drawing.
TEST_F(PrintPreviewTest, NothingToShowIsClose) {
    Drawn drawn;
    PRINTPREVIEW noPages = Record(0, &drawn);
    PRINTPREVIEW noPrinter = Record(2, &drawn);
    noPrinter.hdcPrinter = 0;
    EXPECT_FALSE(PrintPreview(&noPages));
    EXPECT_FALSE(PrintPreview(&noPrinter));
    EXPECT_FALSE(PrintPreview(nullptr));
    EXPECT_TRUE(drawn.calls.empty());
    EXPECT_TRUE(drive::PrintPreviews().empty());
}

// A script answers in the user's place; unanswered, the offscreen preview is closed and
// named among the dialogs the driver ended.
TEST_F(PrintPreviewTest, ScriptAnswersAndUnansweredIsClosed) {
    Drawn drawn;
    PRINTPREVIEW pp = Record(2, &drawn);
    drive::QueuePrintPreview([](const platform::PrintPreviewRequest& request) {
        return request.pages == 2 && request.page.dpiX == 300;
    });
    EXPECT_TRUE(PrintPreview(&pp));
    EXPECT_TRUE(drawn.calls.empty()); // the script drew nothing
    EXPECT_FALSE(PrintPreview(&pp));
    EXPECT_EQ(drive::DialogsLeftOpen(), std::vector<std::string>{"PrintPreview"});
    drive::ClearRecords();
}

} // namespace
