// What the print and font dialogs ask and answer, between the records of the API
// (PRINTDLG, CHOOSEFONT, DEVNAMES, DEVMODE) and whoever shows the dialog: the backend's
// real dialogs, or the test driver standing in for the user.
#pragma once

#include "platform/commdlg.h"
#include "platform/wingdi.h"

#include <array>
#include <optional>
#include <string>

namespace platform {

// A printer as DEVNAMES and DEVMODE name it: the names CreateDC takes, and the paper.
struct PrinterChoice {
    std::string driver;
    std::string device;
    std::string port;
    bool isDefault = false; // the system's default printer (DN_DEFAULTPRN)
    // Paper and orientation, when chosen (a DEVMODE goes with the names).
    bool hasSettings = false;
    int16_t orientation = DMORIENT_PORTRAIT;
    int16_t paperSize = DMPAPER_USER;
    int16_t paperWidth = 0; // tenths of a millimetre, as the paper stands in portrait
    int16_t paperLength = 0;
};

struct PrintDialogRequest {
    HWND owner = 0;
    bool setup = false; // the printer set-up dialog instead of the print dialog
    DWORD flags = 0;    // PRINTDLG.Flags as the program set them
    WORD fromPage = 0, toPage = 0, minPage = 0, maxPage = 0;
    std::optional<PrinterChoice> printer; // the printer chosen last, if any
};

struct PrintDialogAnswer {
    PrinterChoice printer;
    DWORD range = PD_ALLPAGES; // PD_ALLPAGES, PD_SELECTION or PD_PAGENUMS
    WORD fromPage = 0, toPage = 0;
};

struct FontDialogRequest {
    HWND owner = 0;
    DWORD flags = 0;
    LOGFONT font{};            // lfHeight as minus the size in points
    COLORREF color = 0;        // with CF_EFFECTS
    bool printerFonts = false; // CF_PRINTERFONTS with a printer context
};

struct FontDialogAnswer {
    LOGFONT font{};
    COLORREF color = 0;
    WORD fontType = SCREEN_FONTTYPE;
};

// The 16 colours that the font dialog offers, with their names in the list.
struct NamedColor {
    const char* name;
    COLORREF color;
};
inline constexpr std::array<NamedColor, 16> kStandardColors = {{
    {"Black", RGB(0, 0, 0)},
    {"Maroon", RGB(128, 0, 0)},
    {"Green", RGB(0, 128, 0)},
    {"Olive", RGB(128, 128, 0)},
    {"Navy", RGB(0, 0, 128)},
    {"Purple", RGB(128, 0, 128)},
    {"Teal", RGB(0, 128, 128)},
    {"Gray", RGB(128, 128, 128)},
    {"Silver", RGB(192, 192, 192)},
    {"Red", RGB(255, 0, 0)},
    {"Lime", RGB(0, 255, 0)},
    {"Yellow", RGB(255, 255, 0)},
    {"Blue", RGB(0, 0, 255)},
    {"Fuchsia", RGB(255, 0, 255)},
    {"Aqua", RGB(0, 255, 255)},
    {"White", RGB(255, 255, 255)},
}};

// The printer named by CreateDC's arguments, with the settings of a DEVMODE if given.
PrinterChoice ChoiceFromNames(LPCSTR driver, LPCSTR device, LPCSTR port, const DEVMODE* devMode);

} // namespace platform
