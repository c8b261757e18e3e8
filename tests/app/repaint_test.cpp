// What the window shows after a modal dialog: no picture drawn over an older one, and
// the same look while the dialog is open.
#include "tests/app/main_window_fixture.h"

#include "model/galaxy.h"
#include "platform/testing/testing.h"
#include "resources/ids.h"

#include <QImage>

namespace {

namespace t = platform::testing;

// The caret of an edit field: one pixel wide, a line high.
constexpr int kCaretPixels = 20;

int DifferingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return a.width() * a.height() + 1;
    }
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return differing;
}

class RepaintTest : public OpenWindowTest {
  protected:
    QImage FreshPaint() {
        InvalidateRect(hwnd_, nullptr, TRUE);
        UpdateWindow(hwnd_);
        t::ProcessMessages();
        return ClientImage();
    }
    QImage WindowImage() {
        const std::string file = (dir_ / "whole.png").string();
        EXPECT_TRUE(t::SaveWindowImage(hwnd_, file));
        return QImage(QString::fromStdString(file));
    }
};

// Planet 2's label drawn on its left; the save's name placement puts it back on its
// right. After the save and the About box the map is what a fresh paint draws, not both
// labels.
TEST_F(RepaintTest, AfterSaveThenAboutTheMapIsAFreshPaint) {
    static_cast<PLANET*>(GlobalLock(hPlanets))[1].uiAlign = TA_RIGHT | TA_TOP;
    GlobalUnlock(hPlanets);
    const QImage leftLabel = FreshPaint();

    t::QueueMessageBoxAnswer(IDOK);
    SendMessage(hwnd_, WM_COMMAND, IDM_SAVE, 0);
    t::ProcessMessages();
    t::QueueDialogScript("AboutBox", [](HWND hDlg) { EndDialog(hDlg, 1); });
    SendMessage(hwnd_, WM_COMMAND, IDM_ABOUT, 0);
    t::ProcessMessages();
    const QImage shown = ClientImage();

    const QImage fresh = FreshPaint();
    ASSERT_NE(fresh, leftLabel) << "the save moved no label";
    EXPECT_EQ(shown, fresh);
}

// Disabling the window for the dialog greys neither its menu bar nor the info bar's
// fields, and repaints nothing.
TEST_F(RepaintTest, TheWindowLooksTheSameWhileADialogIsOpen) {
    const QImage before = WindowImage();
    ResetPaints();
    QImage during;
    t::QueueDialogScript("AboutBox", [&](HWND hDlg) {
        during = WindowImage();
        EndDialog(hDlg, 1);
    });
    SendMessage(hwnd_, WM_COMMAND, IDM_ABOUT, 0);
    t::ProcessMessages();
    // Only the caret of the bar's name field may come and go.
    EXPECT_LE(DifferingPixels(during, before), kCaretPixels);
    EXPECT_EQ(Paints(), 0);
    EXPECT_LE(DifferingPixels(WindowImage(), before), kCaretPixels);
}

// A repaint that Qt makes of its own accord is erased first: a change of the table that
// nothing invalidated shows whole, not over the old picture.
TEST_F(RepaintTest, ARepaintTheProgramDidNotAskForIsErased) {
    static_cast<PLANET*>(GlobalLock(hPlanets))[1].uiAlign = TA_RIGHT | TA_TOP;
    GlobalUnlock(hPlanets);
    t::RepaintAsTheSystemDoes(hwnd_);
    const QImage shown = ClientImage();
    EXPECT_EQ(shown, FreshPaint());
}

} // namespace
