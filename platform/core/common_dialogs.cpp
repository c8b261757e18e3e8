// PrintDlg and ChooseFont: the request is made from the program's record, answered by the
// test driver or by the backend's real dialog, and the answer written back into the
// record and its memory blocks as the documented API does.
#include "platform/core/common_dialogs.h"

#include "platform/core/backend.h"
#include "platform/core/cancel_mode.h"
#include "platform/core/services.h"
#include "platform/printer_blocks.h"
#include "platform/winbase.h"

#include <algorithm>

namespace platform {
namespace {

// Reads the printer from the record's memory blocks. The names block is required, and without it
// there is no choice; the DEVMODE is optional and adds the settings.
std::optional<PrinterChoice> ChosenPrinter(const PRINTDLG& pd) {
    auto* names = pd.hDevNames ? static_cast<const DEVNAMES*>(GlobalLock(pd.hDevNames)) : nullptr;
    if (!names) {
        return std::nullopt;
    }
    const char* block = reinterpret_cast<const char*>(names);
    auto* devMode = pd.hDevMode ? static_cast<const DEVMODE*>(GlobalLock(pd.hDevMode)) : nullptr;
    // The offsets in DEVNAMES count from the start of the block, and both blocks must stay locked
    // while their contents are read.
    PrinterChoice choice =
        ChoiceFromNames(block + names->wDriverOffset, block + names->wDeviceOffset,
                        block + names->wOutputOffset, devMode);
    choice.isDefault = (names->wDefault & DN_DEFAULTPRN) != 0;
    if (devMode) {
        GlobalUnlock(pd.hDevMode);
    }
    GlobalUnlock(pd.hDevNames);
    return choice;
}

// Puts a new block in the record and frees the one it held, so a copy of the old handle kept by
// the program is no longer valid.
void Replace(HGLOBAL* slot, HGLOBAL block) {
    if (*slot != 0) {
        GlobalFree(*slot);
    }
    *slot = block;
}

} // namespace
} // namespace platform

using namespace platform;

BOOL PrintDlg(PRINTDLG* pd) {
    if (!pd) {
        return FALSE;
    }
    CancelModeBeforeModalLoop();
    PrintDialogRequest request{pd->hwndOwner, (pd->Flags & PD_PRINTSETUP) != 0,
                               pd->Flags,     pd->nFromPage,
                               pd->nToPage,   pd->nMinPage,
                               pd->nMaxPage,  ChosenPrinter(*pd)};
    // Up to here the record has only been read, so a cancelled dialog leaves its fields and blocks
    // as they were.
    const std::optional<PrintDialogAnswer> answer = TheBackend().printDialog(request);
    if (!answer) {
        return FALSE;
    }
    // The set-up dialog has no page range, so the flags and page numbers stay untouched.
    if (!request.setup) {
        // PD_ALLPAGES is 0, so that answer clears both range bits; the other flags are kept.
        DWORD range = answer->range & (PD_SELECTION | PD_PAGENUMS);
        pd->Flags = (pd->Flags & ~(PD_SELECTION | PD_PAGENUMS)) | range;
        if (range == PD_PAGENUMS) {
            // The dialog keeps the numbers within the pages offered.
            pd->nFromPage = std::clamp(answer->fromPage, pd->nMinPage, pd->nMaxPage);
            // With pages 1 to 10 offered, an answer of 12 is stored as 10.
            pd->nToPage = std::clamp(answer->toPage, pd->nMinPage, pd->nMaxPage);
        }
    }
    const PrinterChoice& chosen = answer->printer;
    // The answer holds its own strings, so freeing the old blocks does not disturb the names being
    // written.
    Replace(&pd->hDevNames,
            MakeDevNames(chosen.driver, chosen.device, chosen.port, chosen.isDefault));
    Replace(&pd->hDevMode,
            MakeDevMode(chosen.device, chosen.orientation,
                        DevModePaper{chosen.paperSize, chosen.paperWidth, chosen.paperLength}));
    // Without PD_RETURNDC the program finds 0 here, not a context left from an earlier call.
    pd->hDC = 0;
    if (pd->Flags & PD_RETURNDC) {
        // Locks the block just made, so that the context gets the paper and orientation chosen in
        // this dialog.
        auto* mode = pd->hDevMode ? static_cast<const DEVMODE*>(GlobalLock(pd->hDevMode)) : nullptr;
        pd->hDC = CreateDC(answer->printer.driver.c_str(), answer->printer.device.c_str(),
                           answer->printer.port.c_str(), mode);
        if (mode) {
            GlobalUnlock(pd->hDevMode);
        }
    }
    return TRUE;
}

BOOL ChooseFont(CHOOSEFONT* cf) {
    if (!cf || !cf->lpLogFont) {
        return FALSE;
    }
    CancelModeBeforeModalLoop();
    // Printer fonts are asked for only when the flag is set and a printer context is given as
    // well.
    FontDialogRequest request{
        cf->hwndOwner, cf->Flags, {}, cf->rgbColors, (cf->Flags & CF_PRINTERFONTS) && cf->hDC != 0};
    // Without this flag the dialog starts from a zeroed font, but lpLogFont is still needed
    // because the answer is written there.
    if (cf->Flags & CF_INITTOLOGFONTSTRUCT) {
        request.font = *cf->lpLogFont;
    }
    const std::optional<FontDialogAnswer> answer = TheBackend().fontDialog(request);
    if (!answer) {
        return FALSE;
    }
    *cf->lpLogFont = answer->font;
    // The height is minus the size in points and iPointSize counts tenths of a point: -12 gives
    // 120.
    cf->iPointSize = int16_t(-answer->font.lfHeight * 10);
    // The colour is written back only when the program asked for effects; otherwise its own value
    // stays.
    if (cf->Flags & CF_EFFECTS) {
        cf->rgbColors = answer->color;
    }
    cf->nFontType = answer->fontType;
    return TRUE;
}
