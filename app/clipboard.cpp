// Command 181, "Copy to clipboard": the picture of the whole galaxy range, handed to the
// clipboard as CF_METAFILEPICT.
#include "app/main_window.h"
#include "app/main_window_parts.h"
#include "printer/printer_dc.h"
#include "view/clipboard_picture.h"
#include "view/display_options.h"

namespace {

void Complain(HWND hwnd, LPCSTR pszText) {
    MessageBox(hwnd, pszText, szAppName, MB_ICONEXCLAMATION | MB_OK);
}

} // namespace

void CopyToClipboard(HWND hwnd) {
    if (DisplayOptions.bMarkSheets) {
        LearnSheetSize();
    }
    METAFILEPICT mfp{};
    switch (RecordGalaxyPicture(&DisplayOptions, &mfp)) {
    case PICTURE_NOT_CREATED:
        Complain(hwnd, "Can't create meta file");
        return;
    case PICTURE_NOT_CLOSED:
        Complain(hwnd, "Can't close meta file");
        return;
    case PICTURE_BAD_RANGE:
        Complain(hwnd, "Invalid galaxy range");
        return;
    }

    HGLOBAL hGMem = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(METAFILEPICT));
    if (hGMem == 0) {
        DeleteMetaFile(mfp.hMF);
        Complain(hwnd, "Can't allocate memory");
        return;
    }
    *static_cast<METAFILEPICT*>(GlobalLock(hGMem)) = mfp;
    GlobalUnlock(hGMem);

    // The clipboard is only ever open for the moment of a copy; should it be open all
    // the same, the picture goes and the clipboard stays as it was.
    if (!OpenClipboard(hwnd)) {
        DeleteMetaFile(mfp.hMF);
        GlobalFree(hGMem);
        Complain(hwnd, "Can't open clipboard");
        return;
    }
    EmptyClipboard();
    SetClipboardData(CF_METAFILEPICT, hGMem); // the clipboard owns it from now on
    CloseClipboard();
}
