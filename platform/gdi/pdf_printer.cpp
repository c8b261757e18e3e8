// The PDF printer: a job written through QPdfWriter into a file of its own, checked for
// every write, so that a full disk is a failed job and not a truncated PDF.
#include "platform/gdi/paged_printer.h"
#include "platform/gdi/surfaces.h"

#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>

namespace platform {
namespace {

class PdfPrinterSurface final : public PagedPrinterSurface {
  public:
    PdfPrinterSurface(const PdfPaper& paper, const std::string& path)
        : PagedPrinterSurface(&writer_, paper.dpi), file_(QString::fromStdString(path)),
          writer_(&file_) {
        writer_.setResolution(paper.dpi);
        writer_.setCreator("Zenorama");
        writer_.setPageLayout(
            QPageLayout(QPageSize(QSizeF(paper.widthMm, paper.heightMm), QPageSize::Millimeter),
                        QPageLayout::Portrait,
                        QMarginsF(paper.marginMm, paper.marginMm, paper.marginMm, paper.marginMm),
                        QPageLayout::Millimeter));
    }
    ~PdfPrinterSurface() override {
        if (jobPainter().isActive()) {
            abortDoc();
        }
    }

  protected:
    bool beginJob(const std::string& name) override {
        writer_.setTitle(QString::fromStdString(name));
        if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            setError(failure("cannot be written"));
            return false;
        }
        return true;
    }
    bool finishJob() override {
        bool written = file_.error() == QFileDevice::NoError && file_.flush();
        file_.close();
        if (!written || file_.error() != QFileDevice::NoError) {
            setError(failure("could not be written completely"));
            removeBrokenFile();
            return false;
        }
        return true;
    }
    void dropJob() override {
        if (file_.isOpen()) {
            file_.close();
            removeBrokenFile();
        }
    }

    std::string outputError() const override {
        return file_.error() == QFileDevice::NoError ? std::string()
                                                     : failure("could not be written completely");
    }

  private:
    // A PDF cut short is no use to anyone; but only a plain file goes, never a device
    // (a job sent to /dev/null or /dev/full by name).
    void removeBrokenFile() {
        if (QFileInfo(file_.fileName()).isFile()) {
            file_.remove();
        }
    }
    std::string failure(const char* what) const {
        return "The file " + file_.fileName().toStdString() + " " + what + ":\n" +
               file_.errorString().toStdString();
    }

    QFile file_;
    QPdfWriter writer_;
};

} // namespace

std::unique_ptr<Surface> PdfPrinter(const PdfPaper& paper, const std::string& path) {
    return std::make_unique<PdfPrinterSurface>(paper, path);
}

HDC CreatePdfPrinterDC(const PdfPaper& paper, const std::string& path) {
    return CreateContext(PdfPrinter(paper, path));
}

} // namespace platform
