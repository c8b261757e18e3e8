/*
 * Turns a recorded GdiCall into one line of text: the operation's name, then the arguments that
 * this operation uses, with a blank before each. Describe chooses the arguments by operation and
 * leaves colours and selected objects to the helpers above it.
 */
#include "platform/gdi_calls.h"

#include <cstdio>

namespace platform {
namespace {

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new GdiOp here. A value outside the list gives "?".
const char* OpName(GdiOp op) {
    switch (op) {
    case GdiOp::SetMapMode:
        return "SetMapMode";
    case GdiOp::SetWindowOrg:
        return "SetWindowOrg";
    case GdiOp::SetWindowExt:
        return "SetWindowExt";
    case GdiOp::SetViewportOrg:
        return "SetViewportOrg";
    case GdiOp::SetViewportExt:
        return "SetViewportExt";
    case GdiOp::SelectObject:
        return "SelectObject";
    case GdiOp::SetTextColor:
        return "SetTextColor";
    case GdiOp::SetBkColor:
        return "SetBkColor";
    case GdiOp::SetBkMode:
        return "SetBkMode";
    case GdiOp::SetTextAlign:
        return "SetTextAlign";
    case GdiOp::SetBrushOrg:
        return "SetBrushOrg";
    case GdiOp::TextOut:
        return "TextOut";
    case GdiOp::GetTextExtent:
        return "GetTextExtent";
    case GdiOp::MoveTo:
        return "MoveTo";
    case GdiOp::LineTo:
        return "LineTo";
    case GdiOp::Rectangle:
        return "Rectangle";
    case GdiOp::Polygon:
        return "Polygon";
    case GdiOp::StartDoc:
        return "StartDoc";
    case GdiOp::StartPage:
        return "StartPage";
    case GdiOp::EndPage:
        return "EndPage";
    case GdiOp::EndDoc:
        return "EndDoc";
    case GdiOp::AbortDoc:
        return "AbortDoc";
    }
    return "?";
}

std::string Color(COLORREF c) {
    char buffer[16];
    // Six digits are the least, not the most: a colour with bits above the low 24 prints up to
    // eight, which still fits the buffer with "0x" and the 0 byte.
    std::snprintf(buffer, sizeof buffer, "0x%06X", unsigned(c));
    return buffer;
}

std::string Object(const GdiObjectDesc& o) {
    // A stock object is named by its index alone, whatever its kind; only other objects show their
    // attributes.
    if (o.stock >= 0) {
        return "stock " + std::to_string(o.stock);
    }
    switch (o.kind) {
    case GdiObjectDesc::Kind::Pen:
        return "pen " + std::to_string(o.pen.style) + " " + std::to_string(o.pen.width) + " " +
               Color(o.pen.color);
    case GdiObjectDesc::Kind::Brush:
        return "brush " + std::to_string(o.brush.style) + " " + Color(o.brush.color);
    case GdiObjectDesc::Kind::Font:
        return "font \"" + std::string(o.font.log.lfFaceName) + "\" " +
               std::to_string(o.font.log.lfHeight) + " " + std::to_string(o.font.log.lfWeight);
    case GdiObjectDesc::Kind::None:
        break;
    }
    return "none";
}

} // namespace

std::string Describe(const GdiCall& c) {
    std::string out = OpName(c.op);
    // Appends the first n numbers of the call, so MoveTo with 10 and -5 becomes "MoveTo 10 -5". n
    // must stay within the size of c.args.
    auto args = [&](int n) {
        for (int i = 0; i < n; ++i) {
            out += " " + std::to_string(c.args[i]);
        }
    };
    switch (c.op) {
    case GdiOp::SetMapMode:
    case GdiOp::SetBkMode:
        args(1);
        break;
    case GdiOp::SetWindowOrg:
    case GdiOp::SetWindowExt:
    case GdiOp::SetViewportOrg:
    case GdiOp::SetViewportExt:
    case GdiOp::SetBrushOrg:
    case GdiOp::MoveTo:
    case GdiOp::LineTo:
        args(2);
        break;
    case GdiOp::Rectangle:
        args(4);
        break;
    case GdiOp::Polygon:
        // The corners come from points instead of args, and their number is not written: (0, 0)
        // and (5, 0) give "Polygon 0 0 5 0".
        for (POINT p : c.points) {
            out += " " + std::to_string(p.x) + " " + std::to_string(p.y);
        }
        break;
    case GdiOp::SetTextColor:
    case GdiOp::SetBkColor:
        out += " " + Color(c.value);
        break;
    case GdiOp::SetTextAlign:
        out += " " + std::to_string(c.value);
        break;
    case GdiOp::TextOut:
        args(2);
        // The text goes between the quotes unchanged; quotes inside it are not escaped.
        out += " \"" + c.text + "\"";
        break;
    case GdiOp::GetTextExtent:
    case GdiOp::StartDoc:
        // GetTextExtent records its position as 0, 0, which says nothing, so only the text is
        // shown.
        out += " \"" + c.text + "\"";
        break;
    case GdiOp::StartPage:
    case GdiOp::EndPage:
    case GdiOp::EndDoc:
    case GdiOp::AbortDoc:
        break;
    case GdiOp::SelectObject:
        out += " " + Object(c.object);
        break;
    }
    return out;
}

} // namespace platform
