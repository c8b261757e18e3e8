// The print set-up record and the printer context made from it without a dialog.
#pragma once

#include "platform/commdlg.h"
#include "platform/wintypes.h"

// The one print-dialog record of the run. The main window prepares it at creation and
// frees its device-names and device-mode blocks when it is destroyed.
extern PRINTDLG pd;

// The size of the profile's default-printer value, terminator included.
inline constexpr int16_t PRINTER_ENTRY_SIZE = 80;

// A context for the printer last chosen in a print dialog or, before any was chosen,
// for the profile's default printer ("windows"/"device": "device,driver,port"); 0 when
// there is none. Sets xSheet and ySheet from it (0 x 0 without a context). The caller
// deletes the context.
HDC GetPrinterDC2();
