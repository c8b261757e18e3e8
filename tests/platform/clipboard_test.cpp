// The clipboard: who may open it and give it data, which blocks it owns, and the picture
// it offers to other programs in three forms.
#include "platform/gdi_calls.h"
#include "platform/qt/clipboard.h"
#include "platform/win.h"
#include "tests/support/wmf_reader.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <gtest/gtest.h>

namespace {

// A picture block as the program makes one: a small metafile in a movable block.
HGLOBAL PictureBlock(HMETAFILE* phMF = nullptr) {
    HDC hdc = CreateMetaFile(nullptr);
    SetWindowExt(hdc, 2880, 1440);
    SetWindowOrg(hdc, 0, 1440);
    SetTextAlign(hdc, TA_LEFT | TA_BASELINE);
    TextOut(hdc, 100, 700, "Vela", 4);
    Rectangle(hdc, 1420, 700, 1460, 740);
    HMETAFILE hMF = CloseMetaFile(hdc);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(METAFILEPICT));
    *static_cast<METAFILEPICT*>(GlobalLock(block)) = {MM_TWIPS, 2880, 1440, hMF};
    GlobalUnlock(block);
    if (phMF) {
        *phMF = hMF;
    }
    return block;
}

bool Freed(HGLOBAL block, HMETAFILE hMF) {
    return GlobalSize(block) == 0 && platform::MetaFileCalls(hMF) == nullptr;
}

class ClipboardTest : public ::testing::Test {
  protected:
    void TearDown() override {
        CloseClipboard();
        QGuiApplication::clipboard()->clear();
    }
};

TEST_F(ClipboardTest, OnlyTheOpenerThatEmptiedItGivesItData) {
    HMETAFILE hMF = 0;
    HGLOBAL block = PictureBlock(&hMF);
    EXPECT_EQ(SetClipboardData(CF_METAFILEPICT, block), 0); // not open
    ASSERT_EQ(OpenClipboard(0), TRUE);
    EXPECT_EQ(OpenClipboard(0), FALSE);                     // open already
    EXPECT_EQ(SetClipboardData(CF_METAFILEPICT, block), 0); // not emptied
    EXPECT_EQ(EmptyClipboard(), TRUE);
    EXPECT_EQ(SetClipboardData(CF_METAFILEPICT, block), block);
    EXPECT_EQ(GetClipboardData(CF_METAFILEPICT), block);
    EXPECT_EQ(GetClipboardData(1), 0);
    EXPECT_EQ(CloseClipboard(), TRUE);
    EXPECT_EQ(CloseClipboard(), FALSE);
    EXPECT_EQ(GetClipboardData(CF_METAFILEPICT), 0); // closed
    EXPECT_EQ(EmptyClipboard(), FALSE);

    ASSERT_EQ(OpenClipboard(0), TRUE);
    EXPECT_EQ(GetClipboardData(CF_METAFILEPICT), block); // kept across opening
    EXPECT_EQ(EmptyClipboard(), TRUE);
    EXPECT_TRUE(Freed(block, hMF)); // the block with its metafile
    EXPECT_EQ(GetClipboardData(CF_METAFILEPICT), 0);
    CloseClipboard();
}

TEST_F(ClipboardTest, NewDataOfAFormatFreesTheOld) {
    HMETAFILE first = 0, second = 0;
    HGLOBAL a = PictureBlock(&first), b = PictureBlock(&second);
    ASSERT_EQ(OpenClipboard(0), TRUE);
    EmptyClipboard();
    SetClipboardData(CF_METAFILEPICT, a);
    EXPECT_EQ(SetClipboardData(CF_METAFILEPICT, b), b);
    EXPECT_TRUE(Freed(a, first));
    EXPECT_FALSE(Freed(b, second));
    CloseClipboard();
}

// What other programs get: the three forms of the one picture.
TEST_F(ClipboardTest, ClosingOffersThePictureInThreeForms) {
    ASSERT_EQ(OpenClipboard(0), TRUE);
    EmptyClipboard();
    SetClipboardData(CF_METAFILEPICT, PictureBlock());
    CloseClipboard();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->formats(), QStringList({"image/x-wmf", "image/svg+xml", "image/png"}));

    std::string error;
    const QByteArray wmfBytes = data->data("image/x-wmf");
    std::optional<wmf::File> wmf =
        wmf::Read(std::vector<uint8_t>(wmfBytes.begin(), wmfBytes.end()), error);
    ASSERT_TRUE(wmf) << error;
    EXPECT_EQ(wmf->right, 2880);
    ASSERT_EQ(wmf->texts.size(), 1u);
    EXPECT_EQ(wmf->texts[0].text, "Vela");
    EXPECT_EQ(wmf->texts[0].y, 740);

    EXPECT_TRUE(data->data("image/svg+xml").contains(">Vela</text>"));
    const QImage png = QImage::fromData(data->data("image/png"), "PNG");
    EXPECT_EQ(png.size(), QSize(240, 120)); // 120 pixels an inch
}

// Once another program has put something there, the picture is gone, and its block and
// metafile with it.
TEST_F(ClipboardTest, AnotherCopyEndsThePicture) {
    HMETAFILE hMF = 0;
    HGLOBAL block = PictureBlock(&hMF);
    ASSERT_EQ(OpenClipboard(0), TRUE);
    EmptyClipboard();
    SetClipboardData(CF_METAFILEPICT, block);
    CloseClipboard();
    QGuiApplication::clipboard()->setText("copied elsewhere");
    ASSERT_EQ(OpenClipboard(0), TRUE);
    EXPECT_EQ(GetClipboardData(CF_METAFILEPICT), 0);
    EXPECT_TRUE(Freed(block, hMF));
    CloseClipboard();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "copied elsewhere"); // left as it was
}

} // namespace
