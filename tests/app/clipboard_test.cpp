// Command 181, "Copy to clipboard", in the main window: the picture on the clipboard, and
// each failure's message with the clipboard left as it was.
#include "model/galaxy.h"
#include "platform/gdi_calls.h"
#include "platform/handles.h"
#include "platform/testing/testing.h"
#include "resources/ids.h"
#include "tests/app/main_window_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <functional>

namespace {

class CopyTest : public OpenWindowTest {
  protected:
    void TearDown() override {
        ReleaseHandles();
        QGuiApplication::clipboard()->clear();
        OpenWindowTest::TearDown();
    }
    // The picture the clipboard holds, read as a program of ours would.
    METAFILEPICT ClipboardPicture() {
        METAFILEPICT mfp{};
        EXPECT_EQ(OpenClipboard(hwnd_), TRUE);
        if (HGLOBAL block = GetClipboardData(CF_METAFILEPICT)) {
            mfp = *static_cast<const METAFILEPICT*>(GlobalLock(block));
            GlobalUnlock(block);
        }
        CloseClipboard();
        return mfp;
    }
    bool Copy() { return platform::testing::ChooseMenuItem(hwnd_, IDM_COPY); }
    // Takes every free handle but `spare`, as a program that has run out of them.
    void TakeHandles(size_t spare) {
        while (HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 1)) {
            taken_.push_back(block);
        }
        for (size_t i = 0; i < spare; ++i) {
            GlobalFree(taken_.back());
            taken_.pop_back();
        }
    }
    void ReleaseHandles() {
        for (HGLOBAL block : taken_) {
            GlobalFree(block);
        }
        taken_.clear();
    }
    std::vector<HGLOBAL> taken_;
};

TEST_F(CopyTest, PutsTheWholeRangeOnTheClipboard) {
    ASSERT_TRUE(Copy());
    EXPECT_TRUE(platform::testing::MessageBoxes().empty());
    const METAFILEPICT first = ClipboardPicture();
    EXPECT_EQ(first.mm, MM_TWIPS);
    EXPECT_EQ(first.xExt, 16000);
    EXPECT_EQ(first.yExt, 16000);
    ASSERT_NE(platform::MetaFileCalls(first.hMF), nullptr);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->formats(), QStringList({"image/x-wmf", "image/svg+xml", "image/png"}));
    EXPECT_TRUE(data->data("image/svg+xml").contains(">Planet 1/1</text>"));

    // A second copy replaces the picture; the first goes with its metafile.
    ASSERT_TRUE(Copy());
    EXPECT_EQ(platform::MetaFileCalls(first.hMF), nullptr);
    EXPECT_NE(platform::MetaFileCalls(ClipboardPicture().hMF), nullptr);
}

// Each failure tells the user in a box of the main window and leaves the clipboard with
// the picture it had.
TEST_F(CopyTest, EachFailureIsShownAndLeavesTheClipboard) {
    struct Case {
        const char* message;
        std::function<void()> cause;
    };
    const Case cases[] = {
        {"Can't create meta file", [this] { TakeHandles(0); }},
        {"Can't close meta file", [this] { TakeHandles(1); }},
        {"Can't allocate memory", [] { platform::testing::RefuseMemory(1); }},
        {"Can't open clipboard", [this] { OpenClipboard(hwnd_); }},
        {"Invalid galaxy range",
         [] {
             wGalaxyXFrom = 3000; // crossed ends, as a damaged galaxy file may hold them
             wGalaxyXTo = 1000;
         }},
    };
    ASSERT_TRUE(Copy());
    const METAFILEPICT held = ClipboardPicture();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        platform::testing::ClearRecords();
        const size_t handles = platform::Handles().size();
        c.cause();
        const size_t caused = platform::Handles().size();
        ASSERT_TRUE(Copy());
        EXPECT_EQ(platform::Handles().size(), caused); // nothing made is left behind
        ReleaseHandles();
        CloseClipboard();
        wGalaxyXFrom = GALAXY_FROM_DEFAULT;
        wGalaxyXTo = GALAXY_TO_DEFAULT;
        ASSERT_EQ(platform::testing::MessageBoxes().size(), 1u);
        const platform::testing::MessageBoxRecord& box = platform::testing::MessageBoxes()[0];
        EXPECT_EQ(box.owner, hwnd_);
        EXPECT_EQ(box.text, c.message);
        EXPECT_EQ(box.caption, "Zenorama");
        EXPECT_EQ(box.flags, MB_ICONEXCLAMATION | MB_OK);
        EXPECT_EQ(platform::Handles().size(), handles);
        EXPECT_EQ(ClipboardPicture().hMF, held.hMF);
    }
}

} // namespace
