// The print dialog and the printer set-up dialog, both Qt's print dialog over a QPrinter
// set to the printer chosen last: the set-up one without the page range, for the printer,
// its paper and orientation (under Properties).
#include "platform/qt/printers.h"

#include <QPrintDialog>
#include <QPrinter>

namespace platform::backend {

// One QPrinter carries the request into the dialog and the user's printer, paper and page numbers
// out of it; the kind of range is asked of the dialog itself. Cancelling gives no answer.
std::optional<PrintDialogAnswer> ShowPrintDialog(const PrintDialogRequest& request) {
    QPrinter printer(QPrinter::HighResolution);
    if (request.printer) {
        // If the queue is gone, this changes nothing and the dialog opens on the printer that
        // QPrinter chose itself.
        SetUpPrinter(printer, *request.printer);
    }
    QPrintDialog dialog(&printer, DialogParent(request.owner));
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // Either flag is enough to take away printing to a file.
    dialog.setOption(QAbstractPrintDialog::PrintToFile,
                     !(request.flags & (PD_DISABLEPRINTTOFILE | PD_HIDEPRINTTOFILE)));
    if (request.setup) {
        dialog.setWindowTitle("Printer setup");
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, false);
    } else {
        dialog.setWindowTitle("Print");
        dialog.setOption(QAbstractPrintDialog::PrintSelection, !(request.flags & PD_NOSELECTION));
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, !(request.flags & PD_NOPAGENUMS));
        dialog.setMinMax(request.minPage, request.maxPage);
        printer.setFromTo(request.fromPage, request.toPage);
        // With both bits set the selection wins over the page range; with neither, all pages are
        // chosen.
        dialog.setPrintRange(request.flags & PD_SELECTION  ? QAbstractPrintDialog::Selection
                             : request.flags & PD_PAGENUMS ? QAbstractPrintDialog::PageRange
                                                           : QAbstractPrintDialog::AllPages);
    }
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    PrintDialogAnswer answer;
    // Read only after the dialog is accepted, when the printer holds what the user chose.
    answer.printer = ChoiceOf(printer);
    switch (dialog.printRange()) {
    case QAbstractPrintDialog::Selection:
        answer.range = PD_SELECTION;
        break;
    case QAbstractPrintDialog::PageRange:
        // Page numbers are filled in for this range alone; the others leave the answer's initial
        // values.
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
