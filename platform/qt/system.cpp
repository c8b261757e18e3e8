// System colours, the bell, the platform's kind and the dialog font.
#include "platform/qt/dialog_font.h"
#include "platform/qt/peer.h"
#include "platform/qt/qt_backend.h"
#include "platform/winuser.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPalette>

namespace platform::backend {

namespace {
// COLORREF keeps red in the lowest byte, the reverse of QRgb, so the channels go through RGB one
// by one: #336699 becomes 0x00996633. Alpha is dropped.
COLORREF ToCOLORREF(const QColor& color) {
    return RGB(static_cast<BYTE>(color.red()), static_cast<BYTE>(color.green()),
               static_cast<BYTE>(color.blue()));
}
} // namespace

// The application palette is read anew on each call, so a changed theme shows in the next answer
// but not in a colour the caller has kept. An unknown index gives 0, which is also black, so the
// result can't tell the two apart.
DWORD SystemColor(int16_t index) {
    QPalette palette = QApplication::palette();
    switch (index) {
    case COLOR_WINDOW:
        return ToCOLORREF(palette.color(QPalette::Base));
    case COLOR_WINDOWTEXT:
        return ToCOLORREF(palette.color(QPalette::Text));
    case COLOR_MENU:
        return ToCOLORREF(palette.color(QPalette::Window));
    case COLOR_MENUTEXT:
        return ToCOLORREF(palette.color(QPalette::WindowText));
    case COLOR_HIGHLIGHT:
        return ToCOLORREF(palette.color(QPalette::Highlight));
    case COLOR_HIGHLIGHTTEXT:
        return ToCOLORREF(palette.color(QPalette::HighlightedText));
    case COLOR_BTNFACE:
        return ToCOLORREF(palette.color(QPalette::Button));
    case COLOR_BTNSHADOW:
        return ToCOLORREF(palette.color(QPalette::Dark));
    // Names the Disabled group explicitly; the other lookups take the palette's current group,
    // where Text is the normal text colour.
    case COLOR_GRAYTEXT:
        return ToCOLORREF(palette.color(QPalette::Disabled, QPalette::Text));
    case COLOR_BTNTEXT:
        return ToCOLORREF(palette.color(QPalette::ButtonText));
    case COLOR_WINDOWFRAME:
        return RGB(0, 0, 0);
    case COLOR_SCROLLBAR:
        return ToCOLORREF(palette.color(QPalette::Mid));
    case COLOR_BACKGROUND:
        return ToCOLORREF(palette.color(QPalette::Shadow));
    // QPalette has no title bar roles, so the active caption borrows the selection's pair;
    // COLOR_CAPTIONTEXT must stay its matching half to remain readable.
    case COLOR_ACTIVECAPTION:
        return ToCOLORREF(palette.color(QPalette::Highlight));
    case COLOR_INACTIVECAPTION:
        return ToCOLORREF(palette.color(QPalette::Mid));
    case COLOR_CAPTIONTEXT:
        return ToCOLORREF(palette.color(QPalette::HighlightedText));
    default:
        return 0;
    }
}

void Beep() {
    QApplication::beep();
}

// Tells by the name of the loaded Qt platform plugin, which is empty until the application object
// exists, giving false.
bool IsOffscreen() {
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

POINT DialogBaseUnits(const std::string& fontName, int16_t pointSize) {
    return DialogFontBaseUnits(fontName, pointSize);
}

} // namespace platform::backend
