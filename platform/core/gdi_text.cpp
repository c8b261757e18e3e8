// Text colours, alignment, TextOut and GetTextExtent.
#include "platform/core/device_context.h"

#include <cstdlib>
#include <cstring>

using namespace platform;

namespace {

// The count alone sets the length, so the text needs no 0 byte at its end. A null pointer or a
// count of 0 or less gives an empty view.
std::string_view TextOf(LPCSTR text, int16_t count) {
    return text && count > 0 ? std::string_view(text, size_t(count)) : std::string_view();
}

void RecordText(DeviceContext& dc, GdiOp op, int32_t x, int32_t y, std::string_view text) {
    // Leaving early saves the copy of the text on surfaces that do not record.
    if (!dc.surface->records()) {
        return;
    }
    GdiCall call = dc.newCall(op);
    // The call keeps positions as 16-bit numbers, so an x of 70000 is recorded as 70000 - 65536 =
    // 4464.
    call.args[0] = static_cast<int16_t>(x);
    call.args[1] = static_cast<int16_t>(y);
    call.text = std::string(text);
    dc.surface->record(call);
}

// Records the call and keeps the colour's RGB part; gives the colour it replaces.
COLORREF SetColor(HDC hdc, GdiOp op, COLORREF DcState::*slot, COLORREF color) {
    DeviceContext* dc = FindContext(hdc);
    if (!dc) {
        return 0;
    }
    // The colour is recorded as the caller passed it, before the mask below: 0x02FF0000 goes into
    // the record whole, but the state keeps 0xFF0000.
    dc->record(op, {}, color);
    COLORREF old = dc->state.*slot;
    dc->state.*slot = color & 0xFFFFFF;
    return old;
}

} // namespace

COLORREF SetTextColor(HDC hdc, COLORREF color) {
    return SetColor(hdc, GdiOp::SetTextColor, &DcState::textColor, color);
}

COLORREF GetTextColor(HDC hdc) {
    DeviceContext* dc = FindContext(hdc);
    return dc ? dc->state.textColor : 0;
}

COLORREF SetBkColor(HDC hdc, COLORREF color) {
    return SetColor(hdc, GdiOp::SetBkColor, &DcState::bkColor, color);
}

int16_t SetBkMode(HDC hdc, int16_t mode) {
    DeviceContext* dc = FindContext(hdc);
    // An unknown mode is neither recorded nor kept, and the result is 0 as for an unknown context.
    if (!dc || (mode != TRANSPARENT && mode != OPAQUE)) {
        return 0;
    }
    dc->record(GdiOp::SetBkMode, {mode});
    int16_t old = dc->state.bkMode;
    dc->state.bkMode = mode;
    return old;
}

UINT SetTextAlign(HDC hdc, UINT flags) {
    DeviceContext* dc = FindContext(hdc);
    if (!dc) {
        return 0;
    }
    dc->record(GdiOp::SetTextAlign, {}, flags);
    UINT old = dc->state.textAlign;
    dc->state.textAlign = flags;
    return old;
}

UINT GetTextAlign(HDC hdc) {
    DeviceContext* dc = FindContext(hdc);
    return dc ? dc->state.textAlign : 0;
}

BOOL TextOut(HDC hdc, LONG x, LONG y, LPCSTR text, int16_t count) {
    DeviceContext* dc = FindContext(hdc);
    if (!dc || count < 0 || (count > 0 && !text)) {
        return FALSE;
    }
    std::string_view s = TextOf(text, count);
    DcState& st = dc->state;
    bool updateCp = (st.textAlign & TA_UPDATECP) != 0;
    // With TA_UPDATECP the caller's point is ignored. It is replaced before the call is recorded,
    // so the record shows where the text really starts from.
    if (updateCp) {
        x = st.position.x;
        y = st.position.y;
    }
    RecordText(*dc, GdiOp::TextOut, x, y, s);

    RealFont font = dc->realFont();
    TextBox box = dc->surface->measure(font, s);
    DevicePoint p = dc->toDevice(x, y);
    // TA_CENTER contains the bit of TA_RIGHT, and TA_BASELINE that of TA_BOTTOM. Each group is
    // therefore masked with its widest value and compared as a whole, not tested bit by bit.
    UINT horizontal = st.textAlign & TA_CENTER;
    UINT vertical = st.textAlign & TA_BASELINE;
    // The box is placed in device pixels: with p.x 100 and a width of 41, left is 80 for centred
    // text, 59 for right-aligned text and 100 otherwise.
    int32_t left = horizontal == TA_CENTER  ? p.x - box.width / 2
                   : horizontal == TA_RIGHT ? p.x - box.width
                                            : p.x;
    int32_t top = vertical == TA_BASELINE ? p.y - box.ascent
                  : vertical == TA_BOTTOM ? p.y - box.height
                                          : p.y;
    COLORREF bk = st.bkColor;
    dc->surface->drawText(font, {left, top}, box, s, st.textColor,
                          st.bkMode == OPAQUE ? &bk : nullptr);

    // Centred text leaves the position alone. From 100 with an advance of 30, left-aligned text
    // moves it to 130 and right-aligned text to 70; std::abs keeps the advance a length when the
    // mapping flips the axis.
    if (updateCp && horizontal != TA_CENTER) {
        int32_t advance = std::abs(dc->toLogicalX(box.width));
        st.position.x = horizontal == TA_RIGHT ? st.position.x - advance : st.position.x + advance;
    }
    return TRUE;
}

namespace {

DWORD MeasuredExtent(const DeviceContext& dc, std::string_view s) {
    TextBox box = dc.surface->measure(dc.realFont(), s);
    // The width goes in the low word and the height in the high word: 20 by 16 logical units give
    // 0x00100014.
    return DWORD(MAKELONG(WORD(std::abs(dc.toLogicalX(box.width))),
                          WORD(std::abs(dc.toLogicalY(box.height)))));
}

bool SamePoint(POINT a, POINT b) {
    return a.x == b.x && a.y == b.y;
}

// The extent as the printer context measured it before in the same font and mapping.
DWORD PrinterExtent(DeviceContext& dc, std::string_view s) {
    ExtentMemo& memo = dc.extentMemo;
    const DcState& st = dc.state;
    // The memo is keyed by the text alone, so its entries hold only for one font and one pair of
    // extents; a change in any of them empties it.
    if (!(memo.font == st.fontDesc) || !SamePoint(memo.windowExt, st.windowExt) ||
        !SamePoint(memo.viewportExt, st.viewportExt)) {
        memo.extents.clear();
        memo.font = st.fontDesc;
        memo.windowExt = st.windowExt;
        memo.viewportExt = st.viewportExt;
    }
    auto it = memo.extents.find(s);
    if (it != memo.extents.end()) {
        return it->second;
    }
    DWORD extent = MeasuredExtent(dc, s);
    // Enough for the grid values and labels of a map; past that, measure.
    if (memo.extents.size() < 4096) {
        memo.extents.emplace(std::string(s), extent);
    }
    return extent;
}

} // namespace

DWORD GetTextExtent(HDC hdc, LPCSTR text, int16_t count) {
    DeviceContext* dc = FindContext(hdc);
    if (!dc || count < 0 || (count > 0 && !text)) {
        return 0;
    }
    std::string_view s = TextOf(text, count);
    // The call is recorded before the memo is asked, so a remembered extent leaves the same record
    // as a measured one.
    RecordText(*dc, GdiOp::GetTextExtent, 0, 0, s);
    return dc->surface->isPrinter() ? PrinterExtent(*dc, s) : MeasuredExtent(*dc, s);
}
