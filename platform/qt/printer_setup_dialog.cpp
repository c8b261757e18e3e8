/*
 * Lets the user change the printer, paper and orientation of a caller's QPrinter, which stays as
 * it was until OK. The constructor fills the controls from the QPrinter, listPapers rebuilds the
 * paper list whenever another printer is picked, and accept writes the choices back. The methods
 * work from the data stored with each combo box entry (queue name or kPdfEntry, and QPageSize),
 * not from the text shown.
 */
#include "platform/qt/printer_setup_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace platform::backend {

namespace {

// The papers offered where the printer tells none (a PDF file).
constexpr QPageSize::PageSizeId kCommonPapers[] = {QPageSize::A3, QPageSize::A4, QPageSize::A5,
                                                   QPageSize::Letter, QPageSize::Legal};

// The entry of the PDF file chosen in the print dialog: it has no queue name.
const QString kPdfEntry = QStringLiteral("PDF file");

} // namespace

// The QPrinter is kept by reference, so it must outlive the dialog.
PrinterSetupDialog::PrinterSetupDialog(QPrinter& printer, QWidget* parent)
    : QDialog(parent), printer_(printer), printers_(new QComboBox(this)),
      papers_(new QComboBox(this)), orientation_(new QButtonGroup(this)) {
    setWindowTitle(QStringLiteral("Printer setup"));

    // Both conditions are needed: a QPrinter can be in PDF format with no file named, and then it
    // gets no entry of its own.
    const bool toFile =
        printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
    if (toFile) {
        printers_->addItem(kPdfEntry + " (" + printer.outputFileName() + ")", kPdfEntry);
    }
    printers_->setPlaceholderText(QStringLiteral("No printer is installed"));
    for (const QString& queue : QPrinterInfo::availablePrinterNames()) {
        printers_->addItem(queue, queue);
    }
    // The file's entry was added first, so it is entry 0. findData returns -1 for a printer not in
    // the list, which max turns into the first entry; an empty list keeps no selection and shows
    // the placeholder.
    printers_->setCurrentIndex(toFile ? 0
                                      : std::max(0, printers_->findData(printer.printerName())));

    auto* portrait = new QRadioButton(QStringLiteral("&Portrait"));
    auto* landscape = new QRadioButton(QStringLiteral("&Landscape"));
    // The button ids are the QPageLayout orientation values, so that accept can cast checkedId
    // straight back.
    orientation_->addButton(portrait, QPageLayout::Portrait);
    orientation_->addButton(landscape, QPageLayout::Landscape);
    (printer.pageLayout().orientation() == QPageLayout::Landscape ? landscape : portrait)
        ->setChecked(true);
    auto* orientationBox = new QGroupBox(QStringLiteral("Orientation"));
    auto* orientationLayout = new QHBoxLayout(orientationBox);
    orientationLayout->addWidget(portrait);
    orientationLayout->addWidget(landscape);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("P&rinter:"), printers_);
    form->addRow(QStringLiteral("P&aper:"), papers_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(orientationBox);
    layout->addWidget(buttons);

    // This comes last because listPapers uses ok_ and reads the current printer. Connected any
    // earlier, the signal would already fire while the printers are being added, before ok_ is
    // set.
    listPapers();
    connect(printers_, &QComboBox::currentIndexChanged, this, &PrinterSetupDialog::listPapers);
}

// The papers of the printer chosen, the QPrinter's own (or the same size) selected.
void PrinterSetupDialog::listPapers() {
    // On the first call the list is empty and the paper comes from the QPrinter; later the user's
    // own pick is carried over to the next printer. It must be read before the list is cleared.
    const QPageSize current = papers_->count() > 0 ? papers_->currentData().value<QPageSize>()
                                                   : printer_.pageLayout().pageSize();
    papers_->clear();
    QList<QPageSize> sizes;
    const QString queue = printers_->currentData().toString();
    if (queue != kPdfEntry) {
        sizes = QPrinterInfo::printerInfo(queue).supportedPageSizes();
    }
    if (sizes.isEmpty()) {
        for (QPageSize::PageSizeId id : kCommonPapers) {
            sizes.append(QPageSize(id));
        }
    }
    for (const QPageSize& size : sizes) {
        papers_->addItem(size.name(), QVariant::fromValue(size));
    }
    int selected = -1;
    // Papers are matched by size rather than by name, and the first match ends the loop.
    for (int i = 0; i < papers_->count() && selected < 0; ++i) {
        if (papers_->itemData(i).value<QPageSize>().isEquivalentTo(current)) {
            selected = i;
        }
    }
    // A paper the new printer does not list is added at the end and stays selected: with A4
    // current and only Letter and Legal listed, A4 becomes entry 2.
    if (selected < 0 && current.isValid()) {
        papers_->addItem(current.name(), QVariant::fromValue(current));
        selected = papers_->count() - 1;
    }
    papers_->setCurrentIndex(std::max(0, selected));
    // With no printer to choose there is no queue name for accept to set, so OK is disabled.
    ok_->setEnabled(printers_->count() > 0);
}

void PrinterSetupDialog::accept() {
    const QString queue = printers_->currentData().toString();
    // For the PDF entry the format and file name are already in the QPrinter and stay. A queue
    // needs the native format again, in case the QPrinter was writing a file.
    if (queue != kPdfEntry) {
        printer_.setOutputFormat(QPrinter::NativeFormat);
        printer_.setPrinterName(queue);
    }
    printer_.setPageSize(papers_->currentData().value<QPageSize>());
    printer_.setPageOrientation(static_cast<QPageLayout::Orientation>(orientation_->checkedId()));
    QDialog::accept();
}

} // namespace platform::backend
