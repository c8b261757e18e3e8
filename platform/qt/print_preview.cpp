// The print preview as a dialog over QPrintPreviewWidget: the pages on a preview printer
// of the printer's printable area and resolution, drawn through painter contexts with
// the printer's caps, so that each page is drawn as the printer's context draws it.
// Print and Close end the dialog; printing itself is the program's.
#include "platform/gdi/surfaces.h"
#include "platform/gdi/text.h"
#include "platform/qt/keys.h"
#include "platform/qt/printers.h"
#include "platform/qt/qt_backend.h"
#include "platform/surfaces.h"
#include "platform/wingdi.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform {
namespace {

// Prints into the preview widget's pictures only: a page of the printable area, no margins.
void SetUpPreviewPrinter(QPrinter& printer, const SurfaceCaps& caps) {
    printer.setResolution(caps.dpiX);
    printer.setFullPage(true);
    QSizeF inches(double(caps.widthPx) / caps.dpiX, double(caps.heightPx) / caps.dpiY);
    printer.setPageLayout(QPageLayout(QPageSize(inches, QPageSize::Inch), QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0)));
}

void PaintPages(QPrinter* printer, const PrintPreviewRequest& request) {
    QPainter painter;
    if (!painter.begin(printer)) {
        return;
    }
    const SurfaceCaps& caps = request.page;
    for (WORD page = 1; page <= request.pages; ++page) {
        if (page > 1) {
            printer->newPage();
        }
        // The printer draws nothing outside its printable area; neither does its preview.
        painter.setClipRect(0, 0, caps.widthPx, caps.heightPx);
        HDC hdc = CreatePainterDC(&painter, caps.dpiX, caps.dpiY, caps.widthPx, caps.heightPx,
                                  caps.widthMm, caps.heightMm);
        if (hdc) {
            request.drawPage(hdc, page);
            DeleteDC(hdc);
        }
    }
    painter.end();
}

class PreviewDialog : public QDialog {
  public:
    PreviewDialog(const PrintPreviewRequest& request, QWidget* parent)
        : QDialog(parent), printer_(QPrinter::HighResolution) {
        setWindowTitle(ToQString(request.title));
        SetUpPreviewPrinter(printer_, request.page);
        view_ = new QPrintPreviewWidget(&printer_, this);
        view_->setViewMode(QPrintPreviewWidget::SinglePageView);
        view_->fitInView();
        connect(view_, &QPrintPreviewWidget::paintRequested, this,
                [&request](QPrinter* printer) { PaintPages(printer, request); });
        connect(view_, &QPrintPreviewWidget::previewChanged, this, [this] { showPageNumber(); });

        auto* previous = new QPushButton("Pre&vious page", this);
        auto* next = new QPushButton("&Next page", this);
        auto* whole = new QPushButton("&Whole page", this);
        auto* allPages = new QPushButton("&All pages", this);
        page_ = new QLabel(this);
        for (QPushButton* b : {previous, next, whole, allPages}) {
            b->setAutoDefault(false);
        }
        connect(previous, &QPushButton::clicked, this,
                [this] { turnTo(view_->currentPage() - 1); });
        connect(next, &QPushButton::clicked, this, [this] { turnTo(view_->currentPage() + 1); });
        connect(whole, &QPushButton::clicked, this, [this] {
            view_->setViewMode(QPrintPreviewWidget::SinglePageView);
            view_->fitInView();
        });
        connect(allPages, &QPushButton::clicked, this,
                [this] { view_->setViewMode(QPrintPreviewWidget::AllPagesView); });

        auto* buttons = new QDialogButtonBox(this);
        QPushButton* print = buttons->addButton("&Print", QDialogButtonBox::AcceptRole);
        buttons->addButton(QDialogButtonBox::Close);
        print->setDefault(true);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

        auto* bar = new QHBoxLayout;
        bar->addWidget(previous);
        bar->addWidget(next);
        bar->addWidget(page_);
        bar->addStretch();
        bar->addWidget(whole);
        bar->addWidget(allPages);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(bar);
        layout->addWidget(view_, 1);
        layout->addWidget(buttons);
        resize(720, 860);
        print->setFocus();
    }

    // Draws the pages now rather than when first shown, so that a key pressed at once
    // comes after them.
    void drawPages() {
        view_->updatePreview();
        showPageNumber();
    }

  private:
    void turnTo(int page) {
        if (page >= 1 && page <= view_->pageCount()) {
            view_->setCurrentPage(page);
            showPageNumber();
        }
    }
    void showPageNumber() {
        page_->setText(QString("Page %1 of %2").arg(view_->currentPage()).arg(view_->pageCount()));
    }

    QPrinter printer_;
    QPrintPreviewWidget* view_;
    QLabel* page_;
};

} // namespace

bool QtBackend::printPreview(const PrintPreviewRequest& request, WPARAM pressKey) {
    PreviewDialog dialog(request, backend::DialogParent(request.owner));
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.drawPages();
    PressKeyOnceUp(&dialog, pressKey);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace platform
