// The print dialog (Qt's) and the printer set-up dialog (printer, paper, orientation), each
// over a QPrinter set to the printer chosen last.
#include "platform/qt/printer_setup_dialog.h"
#include "platform/qt/printers.h"

#include <QPrintDialog>
#include <QPrinter>

namespace platform::backend {

// A QPrinter set from the request carries the choice through either dialog, and the answer is read
// back from it with ChoiceOf. Cancel in either one gives nullopt.
std::optional<PrintDialogAnswer> ShowPrintDialog(const PrintDialogRequest& request) {
    QPrinter printer(QPrinter::HighResolution);
    // The result is not checked: when the queue is gone, SetUpPrinter returns before changing
    // anything and the dialog opens on the printer QPrinter picked itself.
    if (request.printer) {
        SetUpPrinter(printer, *request.printer);
    }
    if (request.setup) {
        PrinterSetupDialog setup(printer, DialogParent(request.owner));
        if (setup.exec() != QDialog::Accepted) {
            return std::nullopt;
        }
        return PrintDialogAnswer{ChoiceOf(printer)};
    }
    QPrintDialog dialog(&printer, DialogParent(request.owner));
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile,
                     !(request.flags & (PD_DISABLEPRINTTOFILE | PD_HIDEPRINTTOFILE)));
    dialog.setWindowTitle("Print");
    dialog.setOption(QAbstractPrintDialog::PrintSelection, !(request.flags & PD_NOSELECTION));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, !(request.flags & PD_NOPAGENUMS));
    dialog.setMinMax(request.minPage, request.maxPage);
    // The page numbers are held by the QPrinter, not the dialog, which is why they are set here
    // and read from the printer again after OK.
    printer.setFromTo(request.fromPage, request.toPage);
    // Selection is tested first, so it wins when both flags are set. PD_ALLPAGES is zero and has
    // no bit to test, so it is what remains.
    dialog.setPrintRange(request.flags & PD_SELECTION  ? QAbstractPrintDialog::Selection
                         : request.flags & PD_PAGENUMS ? QAbstractPrintDialog::PageRange
                                                       : QAbstractPrintDialog::AllPages);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    PrintDialogAnswer answer;
    answer.printer = ChoiceOf(printer);
    switch (dialog.printRange()) {
    case QAbstractPrintDialog::Selection:
        answer.range = PD_SELECTION;
        break;
    case QAbstractPrintDialog::PageRange:
        // Page numbers are filled in for a page range alone; with the other ranges the answer
        // keeps its initial ones.
        answer.range = PD_PAGENUMS;
        answer.fromPage = WORD(printer.fromPage());
        answer.toPage = WORD(printer.toPage());
        break;
    default:
        answer.range = PD_ALLPAGES;
        break;
    }
    return answer;
}

} // namespace platform::backend
