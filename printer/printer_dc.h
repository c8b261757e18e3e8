// The print set-up record of the run, the printer context made from it without a dialog,
// and the current printer's sheet size.
#pragma once

#include "platform/commdlg.h"
#include "platform/wintypes.h"

#include <cstdint>

// The one print-dialog record of the run. The main window prepares it at creation and
// frees its device-names and device-mode blocks when it is destroyed.
extern PRINTDLG pd;

// Width and height of the printable area of the current printer's page in millimetres;
// both 0 while no printer is known.
extern uint16_t xSheet;
extern uint16_t ySheet;

// The size of the profile's default-printer value, terminator included.
inline constexpr int16_t PRINTER_ENTRY_SIZE = 80;

// A context for the printer last chosen in a print dialog or, before any was chosen,
// for the profile's default printer ("windows"/"device": "device,driver,port"); 0 when
// there is none. Sets xSheet and ySheet from it (0 x 0 without a context). The caller
// deletes the context.
HDC GetPrinterDC2();

// Learns the sheet size from GetPrinterDC2's printer the first time something needs it
// (the sheet marks, the zoom dialog's page count), unless a print dialog has set it
// already: asking the print system costs more than the rest of start-up, and a program
// with no printer need never ask. A chosen printer that gives no context (one remembered
// from an earlier run that is gone) is dropped, and the default printer serves.
void LearnSheetSize();
// Whether the sheet size has been learned in this run.
extern bool bSheetSizeKnown;

// Shows the print dialog with pd and gives a context for the printer chosen there (with
// the settings chosen there); 0 on Cancel, leaving the sheet size as it was. Sets xSheet
// and ySheet from the context. The caller deletes it. The argument is not used: the
// dialog's owner is pd.hwndOwner.
HDC GetPrinterDC(HWND hwnd);

// The printer set-up command: the set-up dialog chooses the printer and its paper for the
// next print, and the sheet size follows. pd's flags are as before, OK or Cancel.
void PrinterSetup();
