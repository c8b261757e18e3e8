// Objects, text, lines and the call list of the recording surface.
#include "platform/handles.h"
#include "platform/surfaces.h"
#include "platform/win.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using platform::GdiOp;

// Renders a context's recorded calls as text, one string per call in call order, so tests can
// compare whole lists. The pointer from RecordedCalls is dereferenced unchecked, so the context
// must be a recording one that has not been deleted yet.
std::vector<std::string> Lines(HDC hdc) {
    std::vector<std::string> out;
    for (const platform::GdiCall& call : *platform::RecordedCalls(hdc)) {
        out.push_back(platform::Describe(call));
    }
    return out;
}

TEST(Objects, SelectReturnsThePreviousObject) {
    HDC hdc = platform::CreateRecordingDC();
    HPEN dot = CreatePen(PS_DOT, 0, 0x800000);
    HBRUSH red = CreateSolidBrush(0x0000FF);
    // A fresh context has the stock black pen and white brush.
    EXPECT_EQ(SelectObject(hdc, dot), GetStockObject(BLACK_PEN));
    EXPECT_EQ(SelectObject(hdc, red), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(SelectObject(hdc, GetStockObject(BLACK_PEN)), dot);
    EXPECT_EQ(SelectObject(hdc, GetStockObject(NULL_BRUSH)), red);
    // A null handle and a handle that is not a drawing object (here the context itself) both give
    // 0.
    EXPECT_EQ(SelectObject(hdc, 0), 0);
    EXPECT_EQ(SelectObject(hdc, hdc), 0);
    // Both objects were swapped out for stock ones above, so they are deleted while no longer
    // selected.
    EXPECT_EQ(DeleteObject(dot), TRUE);
    EXPECT_EQ(DeleteObject(red), TRUE);
    // Deleted objects are gone; stock objects survive DeleteObject.
    EXPECT_EQ(SelectObject(hdc, dot), 0);
    EXPECT_EQ(DeleteObject(dot), FALSE);
    EXPECT_EQ(DeleteObject(GetStockObject(BLACK_PEN)), TRUE);
    EXPECT_NE(SelectObject(hdc, GetStockObject(BLACK_PEN)), 0);
    EXPECT_EQ(GetStockObject(BLACK_PEN), GetStockObject(BLACK_PEN));
    EXPECT_EQ(GetStockObject(9), 0); // no stock object has that index
    DeleteDC(hdc);
}

TEST(Objects, DeletingASelectedPenLeavesTheContextDrawing) {
    HDC hdc = platform::CreateRecordingDC();
    HPEN pen = CreatePen(PS_SOLID, 0, 0x123456);
    // The pen stays selected when its handle is deleted. The line recorded afterwards must still
    // show its colour, so the context cannot depend on the handle to know its pen.
    SelectObject(hdc, pen);
    DeleteObject(pen);
    LineTo(hdc, 10, 10);
    // This refers into the context's own call list, so it must be read before DeleteDC.
    const platform::GdiCall& line = platform::RecordedCalls(hdc)->back();
    EXPECT_EQ(line.state.pen.color, 0x123456u);
    DeleteDC(hdc);
}

TEST(Recording, ListsEveryCallWithItsLogicalArguments) {
    HDC hdc = platform::CreateRecordingDC();
    SetMapMode(hdc, MM_TWIPS);
    SetViewportOrg(hdc, 0, 1000);
    HPEN dot = CreatePen(PS_DOT, 0, 0x800000);
    SelectObject(hdc, dot);
    SetTextColor(hdc, 0x800000);
    SetTextAlign(hdc, TA_CENTER | TA_TOP);
    TextOut(hdc, 25, -25, "Ith/12", 6);
    GetTextExtent(hdc, "100", 3);
    MoveTo(hdc, 0, 0);
    LineTo(hdc, 0, 900);
    Rectangle(hdc, 5, 45, 45, 5);
    // Arguments appear as they were passed, in twips, not converted to device units. Constants
    // show as numbers: MM_TWIPS is 6, PS_DOT is 2 and TA_CENTER \| TA_TOP is 6. CreatePen takes no
    // context and so leaves no entry; the pen shows up when selected, as style, width and colour.
    EXPECT_EQ(Lines(hdc),
              (std::vector<std::string>{
                  "SetMapMode 6", "SetViewportOrg 0 1000", "SelectObject pen 2 0 0x800000",
                  "SetTextColor 0x800000", "SetTextAlign 6", "TextOut 25 -25 \"Ith/12\"",
                  "GetTextExtent \"100\"", "MoveTo 0 0", "LineTo 0 900", "Rectangle 5 45 45 5"}));
    // Each call carries the state it was made in.
    const platform::GdiCall& text = (*platform::RecordedCalls(hdc))[5];
    // Index 5 is the TextOut, the sixth call. The background mode and colour were never set here,
    // so they show a fresh context's values.
    EXPECT_EQ(text.state.textAlign, TA_CENTER | TA_TOP);
    EXPECT_EQ(text.state.textColor, 0x800000u);
    EXPECT_EQ(text.state.bkMode, OPAQUE);
    EXPECT_EQ(text.state.bkColor, 0xFFFFFFu);
    // Index 9 is the Rectangle. It has the dotted pen chosen earlier, but the white brush the
    // context started with, since no brush was selected.
    const platform::GdiCall& rect = (*platform::RecordedCalls(hdc))[9];
    EXPECT_EQ(rect.state.pen.style, PS_DOT);
    EXPECT_EQ(rect.state.brush.color, 0xFFFFFFu);
    SelectObject(hdc, GetStockObject(BLACK_PEN));
    DeleteObject(dot);
    DeleteDC(hdc);
}

TEST(Text, ExtentHasWidthLowAndHeightHighInLogicalUnits) {
    platform::RecordingOptions options;
    // A fixed resolution and character size make the results exact: three characters of 8 pixels
    // are 24 wide and 16 high.
    options.dpi = 96;
    options.charWidth = 8;
    options.charHeight = 16;
    HDC hdc = platform::CreateRecordingDC(options);
    DWORD e = GetTextExtent(hdc, "Ith", 3);
    EXPECT_EQ(LOWORD(e), 24);
    EXPECT_EQ(HIWORD(e), 16);
    SetMapMode(hdc, MM_TWIPS);
    e = GetTextExtent(hdc, "Ith", 3);
    // At 96 dots an inch a pixel is 1440 / 96 = 15 twips, so the same text measures 360 by 240.
    EXPECT_EQ(LOWORD(e), 24 * 15);
    EXPECT_EQ(HIWORD(e), 16 * 15);
    // Empty text has no width but still has the height of a line.
    EXPECT_EQ(GetTextExtent(hdc, "", 0), DWORD(MAKELONG(0, 16 * 15)));
    DeleteDC(hdc);
}

TEST(Text, StateCallsReturnTheOldValues) {
    HDC hdc = platform::CreateRecordingDC();
    EXPECT_EQ(SetTextColor(hdc, 0x0000FF), 0u);
    EXPECT_EQ(SetTextColor(hdc, 0x00FF00), 0x0000FFu);
    EXPECT_EQ(SetBkColor(hdc, 0x000000), 0xFFFFFFu);
    EXPECT_EQ(SetBkMode(hdc, TRANSPARENT), OPAQUE);
    // 7 is not a background mode. The refusal is 0, which cannot be mistaken for an old mode
    // because TRANSPARENT is 1 and OPAQUE is 2.
    EXPECT_EQ(SetBkMode(hdc, 7), 0);
    EXPECT_EQ(SetTextAlign(hdc, TA_BASELINE), TA_LEFT | TA_TOP);
    EXPECT_EQ(GetTextAlign(hdc), TA_BASELINE);
    // MoveTo gives the old position, x low and y high.
    EXPECT_EQ(MoveTo(hdc, -3, 7), 0u);
    // WORD(-3) is 0xFFFD, so the packed value is 0x0007FFFD. Without the cast to WORD the sign
    // would not be kept to the low half explicitly.
    EXPECT_EQ(MoveTo(hdc, 0, 0), DWORD(MAKELONG(WORD(-3), 7)));
    DeleteDC(hdc);
}

TEST(Text, UpdateCpDrawsAtTheCurrentPositionAndAdvances) {
    HDC hdc = platform::CreateRecordingDC();
    SetTextAlign(hdc, TA_UPDATECP);
    MoveTo(hdc, 10, 20);
    // With TA_UPDATECP the coordinates passed are ignored. The record shows the position really
    // used: "ab" starts at 10 and moves it on by 200, two characters of 100 each by default, so
    // "c" starts at 210.
    TextOut(hdc, 0, 0, "ab", 2);
    TextOut(hdc, 0, 0, "c", 1);
    std::vector<std::string> lines = Lines(hdc);
    // Entries 0 and 1 are SetTextAlign and MoveTo.
    EXPECT_EQ(lines[2], "TextOut 10 20 \"ab\"");
    EXPECT_EQ(lines[3], "TextOut 210 20 \"c\"");
    DeleteDC(hdc);
}

TEST(MetaFile, PlaysItsCallsBackOntoAnotherContext) {
    HDC meta = CreateMetaFile(nullptr);
    ASSERT_NE(meta, 0);
    SetWindowExt(meta, 16000, 16000);
    SetWindowOrg(meta, 0, 16000);
    LOGFONT log{};
    log.lfHeight = -260;
    std::strcpy(log.lfFaceName, "Courier");
    HFONT font = CreateFontIndirect(&log);
    HPEN pen = CreatePen(PS_DOT, 0, 0x800000);
    // The font replaced here is selected again before the new one is deleted.
    HFONT oldFont = SelectObject(meta, font);
    SelectObject(meta, pen);
    SetTextAlign(meta, TA_LEFT | TA_BASELINE);
    DWORD extent = GetTextExtent(meta, "100", 3);
    EXPECT_GT(LOWORD(extent), 300); // measured at one pixel a logical unit
    EXPECT_GT(HIWORD(extent), 200);
    TextOut(meta, 0, 100, "100", 3);
    MoveTo(meta, 0, 0);
    LineTo(meta, 800, 0);
    SelectObject(meta, GetStockObject(BLACK_PEN));
    // The pen, and later the font, are deleted before the metafile is closed or played. Playback
    // must therefore work from what was recorded about them, not from these handles.
    DeleteObject(pen);
    Rectangle(meta, -20, 20, 20, -20);
    SelectObject(meta, oldFont);
    DeleteObject(font);
    HMETAFILE mf = CloseMetaFile(meta);
    ASSERT_NE(mf, 0);
    EXPECT_EQ(GetDeviceCaps(meta, LOGPIXELSX), 0); // the recording context is gone
    ASSERT_TRUE(platform::MetaFileCalls(mf));
    // Eleven calls were made on the context besides the extent query. Creating and deleting
    // objects takes no context, so it is not counted.
    EXPECT_EQ(platform::MetaFileCalls(mf)->size(), 11u); // the extent query is not kept

    HDC target = platform::CreateRecordingDC();
    HBRUSH brush = CreateSolidBrush(0x00FF00);
    SelectObject(target, brush);
    // Counted after the target and its brush exist, so any difference below comes from playing
    // alone.
    size_t handles = platform::Handles().size();
    EXPECT_EQ(PlayMetaFile(target, mf), TRUE);
    EXPECT_EQ(platform::Handles().size(), handles); // what playing made is gone again
    std::vector<std::string> played = Lines(target);
    played.erase(played.begin()); // the brush selected before
    // Stock objects are listed by index: BLACK_PEN is 7 and SYSTEM_FONT, the font a new context
    // holds, is 13.
    std::vector<std::string> expected = {"SetWindowExt 16000 16000",
                                         "SetWindowOrg 0 16000",
                                         "SelectObject font \"Courier\" -260 0",
                                         "SelectObject pen 2 0 0x800000",
                                         "SetTextAlign 24",
                                         "TextOut 0 100 \"100\"",
                                         "MoveTo 0 0",
                                         "LineTo 800 0",
                                         "SelectObject stock 7",
                                         "Rectangle -20 20 20 -20",
                                         "SelectObject stock 13"};
    // Cuts off whatever was recorded after the eleven calls. A list that is too short is padded
    // with empty strings and still fails the comparison.
    played.resize(expected.size());
    EXPECT_EQ(played, expected);
    // Playing ends with the context's own objects selected again.
    EXPECT_EQ(SelectObject(target, GetStockObject(WHITE_BRUSH)), brush);
    EXPECT_EQ(DeleteMetaFile(mf), TRUE);
    // The first deletion ends the handle, so a second one and any playing fail with FALSE.
    EXPECT_EQ(DeleteMetaFile(mf), FALSE);
    EXPECT_EQ(PlayMetaFile(target, mf), FALSE);
    DeleteObject(brush);
    DeleteDC(target);
}

TEST(MetaFile, OnlyMemoryMetafilesAreMade) {
    // A file name asks for a metafile on disk, which is refused with 0; only a null name gives a
    // context.
    EXPECT_EQ(CreateMetaFile("picture.wmf"), 0);
    HDC notMeta = platform::CreateRecordingDC();
    // Closing a context that is not a metafile's gives 0 and the context is still deleted in the
    // usual way.
    EXPECT_EQ(CloseMetaFile(notMeta), 0);
    DeleteDC(notMeta);
}

} // namespace
