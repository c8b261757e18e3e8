#include "printer/printer_dc.h"

#include "platform/winbase.h"
#include "platform/wingdi.h"

#include <cstring>

PRINTDLG pd;
uint16_t xSheet = 0;
uint16_t ySheet = 0;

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

} // namespace

HDC GetPrinterDC2() {
    HDC hdc = 0;
    if (pd.hDevNames != 0) {
        // The printer chosen in a dialog, with its driver's default settings.
        auto* pDevNames = static_cast<const DEVNAMES*>(GlobalLock(pd.hDevNames));
        if (pDevNames) {
            const char* pBlock = reinterpret_cast<const char*>(pDevNames);
            hdc = CreateDC(pBlock + pDevNames->wDriverOffset, pBlock + pDevNames->wDeviceOffset,
                           pBlock + pDevNames->wOutputOffset, nullptr);
            GlobalUnlock(pd.hDevNames);
        }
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
    xSheet = hdc ? static_cast<uint16_t>(GetDeviceCaps(hdc, HORZSIZE)) : 0;
    ySheet = hdc ? static_cast<uint16_t>(GetDeviceCaps(hdc, VERTSIZE)) : 0;
    return hdc;
}
