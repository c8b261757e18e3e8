// The system's printers as the layer names them: a CUPS queue is driver "CUPS", device
// the queue's name and port "cups:" and the name; the print dialog's PDF file is driver
// "PDF", device "PDF file" and port the file's path. A comma in a queue name is written
// "%2C" (and a percent sign "%25") in both, so that the profile's comma-separated value
// still splits into its three fields; the names decode back to the queue's.
#pragma once

#include "platform/core/common_dialogs.h"
#include "platform/core/device_context.h"

#include <QString>

#include <memory>
#include <string>

class QPrinter;
class QWidget;

namespace platform::backend {

std::string EncodePrinterName(const QString& queue);
QString DecodePrinterName(const std::string& device);

std::string DefaultPrinterEntry();
std::unique_ptr<Surface> PrinterSurface(const PrinterChoice& printer);

// The printer a QPrinter is set to, and the QPrinter set to a printer (false when the
// queue is not there).
PrinterChoice ChoiceOf(const QPrinter& printer);
bool SetUpPrinter(QPrinter& printer, const PrinterChoice& choice);

// The dialogs, owned by the window's frame.
std::optional<PrintDialogAnswer> ShowPrintDialog(const PrintDialogRequest& request);
std::optional<FontDialogAnswer> ShowFontDialog(const FontDialogRequest& request);
QWidget* DialogParent(HWND owner);

} // namespace platform::backend
