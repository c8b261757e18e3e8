#include "printer/printer_dc.h"

#include "platform/winbase.h"
#include "platform/wingdi.h"

#include <cstring>

PRINTDLG pd;
uint16_t xSheet = 0;
uint16_t ySheet = 0;
bool bSheetSizeKnown = false;

namespace {

// The next field of a comma-separated list, passing over empty fields as the profile's
// readers always have: leading commas are skipped and a run of commas is one separator.
// Cuts the field off in place and returns it, or nullptr when no field is left.
char* NextField(char** ppCursor) {
    char* p = *ppCursor;
    while (*p == ',') {
        ++p;
    }
    if (*p == '\0') {
        *ppCursor = p;
        return nullptr;
    }
    char* pField = p;
    while (*p != '\0' && *p != ',') {
        ++p;
    }
    if (*p == ',') {
        *p++ = '\0';
    }
    *ppCursor = p;
    return pField;
}

// A context for the printer that pd's DEVNAMES block names, with the settings in
// pDevMode (nullptr: the driver's defaults).
HDC CreateChosenPrinterDC(const void* pDevMode) {
    HDC hdc = 0;
    auto* pDevNames = static_cast<const DEVNAMES*>(GlobalLock(pd.hDevNames));
    if (pDevNames) {
        const char* pBlock = reinterpret_cast<const char*>(pDevNames);
        hdc = CreateDC(pBlock + pDevNames->wDriverOffset, pBlock + pDevNames->wDeviceOffset,
                       pBlock + pDevNames->wOutputOffset, pDevMode);
        GlobalUnlock(pd.hDevNames);
    }
    return hdc;
}

void SetSheetSize(HDC hdc) {
    xSheet = hdc ? static_cast<uint16_t>(GetDeviceCaps(hdc, HORZSIZE)) : 0;
    ySheet = hdc ? static_cast<uint16_t>(GetDeviceCaps(hdc, VERTSIZE)) : 0;
    bSheetSizeKnown = true;
}

void FreeBlock(HGLOBAL* phBlock) {
    if (*phBlock != 0) {
        *phBlock = GlobalFree(*phBlock);
    }
}

} // namespace

HDC GetPrinterDC2() {
    HDC hdc = 0;
    if (pd.hDevNames != 0) {
        // The printer chosen in a dialog, with its driver's default settings.
        hdc = CreateChosenPrinterDC(nullptr);
    } else {
        char szPrinter[PRINTER_ENTRY_SIZE];
        GetProfileString("windows", "device", ",,,", szPrinter, PRINTER_ENTRY_SIZE);
        char* pCursor = szPrinter;
        char* szDevice = NextField(&pCursor);
        char* szDriver = szDevice ? NextField(&pCursor) : nullptr;
        char* szOutput = szDriver ? NextField(&pCursor) : nullptr;
        if (!szOutput) {
            xSheet = 0;
            ySheet = 0;
            return 0;
        }
        hdc = CreateDC(szDriver, szDevice, szOutput, nullptr);
    }
    SetSheetSize(hdc);
    return hdc;
}

HDC GetPrinterDC(HWND /*hwnd*/) {
    if (!PrintDlg(&pd)) {
        return 0;
    }
    HDC hdc = pd.hDC;
    if (hdc == 0) {
        if (pd.hDevNames == 0) {
            return 0;
        }
        void* pDevMode = pd.hDevMode != 0 ? GlobalLock(pd.hDevMode) : nullptr;
        hdc = CreateChosenPrinterDC(pDevMode);
        if (pDevMode) {
            GlobalUnlock(pd.hDevMode);
        }
    }
    SetSheetSize(hdc);
    return hdc;
}

void PrinterSetup() {
    DWORD dwFlags = pd.Flags;
    pd.Flags |= PD_PRINTSETUP;
    if (PrintDlg(&pd)) {
        SetSheetSize(pd.hDC);
        if (pd.hDC != 0) {
            DeleteDC(pd.hDC);
            pd.hDC = 0;
        }
    }
    pd.Flags = dwFlags;
}

void LearnSheetSize() {
    if (bSheetSizeKnown) {
        return;
    }
    HDC hdc = GetPrinterDC2();
    if (hdc == 0 && pd.hDevNames != 0) {
        FreeBlock(&pd.hDevNames);
        FreeBlock(&pd.hDevMode);
        hdc = GetPrinterDC2();
    }
    if (hdc != 0) {
        DeleteDC(hdc);
    }
}
