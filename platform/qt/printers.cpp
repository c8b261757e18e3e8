/*
 * Converts between the layer's PrinterChoice and Qt's QPrinter in both directions, and makes the
 * surfaces that print jobs draw on. ChoiceOf reads a QPrinter into a choice, SetUpPrinter applies
 * a choice to a QPrinter, and PrinterSurface turns a choice into a PDF surface or a QueueSurface.
 * Queue names pass through EncodePrinterName on the way into a choice and DecodePrinterName on the
 * way out. Paper lengths in a choice are tenths of a millimetre.
 */
#include "platform/qt/printers.h"

#include "platform/gdi/paged_printer.h"
#include "platform/gdi/surfaces.h"
#include "platform/gdi/text.h"
#include "platform/qt/peer.h"

#include <QPaintEngine>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>
#include <optional>

namespace platform::backend {
namespace {

// SetUpPrinter and PrinterSurface compare the driver with kPdfDriver alone; a choice with another
// driver is treated as a queue.
constexpr char kCupsDriver[] = "CUPS";
constexpr char kPdfDriver[] = "PDF";
constexpr char kPdfDevice[] = "PDF file";
// The resolution of printer contexts: fine enough for print, and a page of up to 1.3 m
// still counts its pixels in 16 bits.
constexpr int16_t kPrinterDpi = 600;

// Pairs the DEVMODE paper ids with Qt's, searched by id in PageSizeOf and by Qt size in
// ReadSettings. A paper outside the table travels as DMPAPER_USER with its measurements.
struct PaperId {
    int16_t id;
    QPageSize::PageSizeId qt;
};
constexpr PaperId kPapers[] = {{DMPAPER_LETTER, QPageSize::Letter},
                               {DMPAPER_LEGAL, QPageSize::Legal},
                               {DMPAPER_A3, QPageSize::A3},
                               {DMPAPER_A4, QPageSize::A4},
                               {DMPAPER_A5, QPageSize::A5}};

// A paper id from the table wins over the measurements, so a choice with such an id needs no width
// or length.
std::optional<QPageSize> PageSizeOf(const PrinterChoice& choice) {
    for (const PaperId& p : kPapers) {
        if (p.id == choice.paperSize) {
            return QPageSize(p.qt);
        }
    }
    // A DEVMODE may carry the orientation alone (the remembered printer does): Qt would
    // take a paper of 0 x 0 mm as given, so the printer keeps its own paper instead.
    if (choice.paperWidth <= 0 || choice.paperLength <= 0) {
        return std::nullopt;
    }
    // Tenths of a millimetre become millimetres: 1000 by 1500 gives a paper of 100 x 150 mm.
    return QPageSize(QSizeF(choice.paperWidth / 10.0, choice.paperLength / 10.0),
                     QPageSize::Millimeter);
}

void ReadSettings(const QPageLayout& layout, PrinterChoice& choice) {
    choice.hasSettings = true;
    choice.orientation =
        layout.orientation() == QPageLayout::Landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    choice.paperSize = DMPAPER_USER;
    for (const PaperId& p : kPapers) {
        if (layout.pageSize().id() == p.qt) {
            choice.paperSize = p.id;
        }
    }
    // The page size is the upright one whatever the orientation, so landscape A4 still reads 2100
    // by 2970. Rounding matters because a bare cast would cut a product such as 2158.99 to 2158.
    QSizeF mm = layout.pageSize().size(QPageSize::Millimeter);
    choice.paperWidth = int16_t(std::lround(mm.width() * 10));
    choice.paperLength = int16_t(std::lround(mm.height() * 10));
}

// A CUPS queue's job through QPrinter.
class QueueSurface final : public PagedPrinterSurface {
  public:
    // The base takes the raw pointer before the unique_ptr is moved into printer_, since base
    // classes are initialised first. This object owns the printer.
    explicit QueueSurface(std::unique_ptr<QPrinter> printer)
        : PagedPrinterSurface(printer.get(), kPrinterDpi), printer_(std::move(printer)) {}
    // An open job has to be aborted here: by the time the base destructor runs, printer_ is
    // destroyed and virtual calls no longer reach this class.
    ~QueueSurface() override {
        if (jobPainter().isActive()) {
            abortDoc();
        }
    }

  protected:
    // The queue is looked up again, as it may have been removed since the surface was made.
    bool beginJob(const std::string& name) override {
        if (QPrinterInfo::printerInfo(printer_->printerName()).isNull()) {
            setError(missing());
            return false;
        }
        printer_->setDocName(ToQString(name));
        return true;
    }
    bool finishJob() override {
        if (printer_->printerState() == QPrinter::Error) {
            setError("The job could not be sent to the printer " +
                     FromQString(printer_->printerName()) + ".");
            return false;
        }
        return true;
    }
    // Closing the painter would send the pages so far to the queue, and QPrinter cannot
    // abort a CUPS job: with its engine no longer active, closing leaves the job unsent.
    void stopJob() override {
        if (!printer_->abort() && printer_->paintEngine()) {
            printer_->paintEngine()->setActive(false);
        }
    }
    void dropJob() override {}

  private:
    std::string missing() const {
        return "The printer " + FromQString(printer_->printerName()) + " is not available.";
    }
    std::unique_ptr<QPrinter> printer_;
};

} // namespace

// The percent sign is escaped too, or a queue whose name really contains "%2C" would decode to a
// comma. The name "a,b%2C" becomes "a%2Cb%252C" and decodes back to itself.
std::string EncodePrinterName(const QString& queue) {
    std::string out;
    for (char c : FromQString(queue)) {
        out += c == '%' ? std::string("%25") : c == ',' ? std::string("%2C") : std::string(1, c);
    }
    return out;
}

QString DecodePrinterName(const std::string& device) {
    std::string out;
    // One pass, so a decoded "%" is never read again as the start of another escape. Adding 2 plus
    // the loop's own step skips the three characters; a percent sign that starts neither escape is
    // copied as it is.
    for (size_t i = 0; i < device.size(); ++i) {
        if (device.compare(i, 3, "%2C") == 0 || device.compare(i, 3, "%2c") == 0) {
            out += ',';
            i += 2;
        } else if (device.compare(i, 3, "%25") == 0) {
            out += '%';
            i += 2;
        } else {
            out += device[i];
        }
    }
    return ToQString(out);
}

// Gives device, driver and port separated by commas: a default queue "Lab,2" yields
// "Lab%2C2,CUPS,cups:Lab%2C2". Without a default printer the entry is empty.
std::string DefaultPrinterEntry() {
    QString queue = QPrinterInfo::defaultPrinterName();
    if (queue.isEmpty()) {
        return {};
    }
    std::string name = EncodePrinterName(queue);
    return name + "," + kCupsDriver + ",cups:" + name;
}

PrinterChoice ChoiceOf(const QPrinter& printer) {
    PrinterChoice choice;
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        choice = {kPdfDriver, kPdfDevice, FromQString(printer.outputFileName())};
    } else {
        std::string name = EncodePrinterName(printer.printerName());
        choice = {kCupsDriver, name, "cups:" + name};
        choice.isDefault = printer.printerName() == QPrinterInfo::defaultPrinterName();
    }
    // The settings must be read after the assignments above, each of which replaces the whole
    // choice.
    ReadSettings(printer.pageLayout(), choice);
    return choice;
}

bool SetUpPrinter(QPrinter& printer, const PrinterChoice& choice) {
    if (choice.driver == kPdfDriver) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(ToQString(choice.port));
    } else {
        QString queue = DecodePrinterName(choice.device);
        // An unknown queue is refused before the printer is touched.
        if (QPrinterInfo::printerInfo(queue).isNull()) {
            return false;
        }
        printer.setPrinterName(queue);
    }
    if (choice.hasSettings) {
        if (std::optional<QPageSize> paper = PageSizeOf(choice)) {
            printer.setPageSize(*paper);
        }
        // Any orientation other than landscape counts as portrait.
        printer.setPageOrientation(choice.orientation == DMORIENT_LANDSCAPE
                                       ? QPageLayout::Landscape
                                       : QPageLayout::Portrait);
    }
    return true;
}

std::unique_ptr<Surface> PrinterSurface(const PrinterChoice& choice) {
    if (choice.driver == kPdfDriver) {
        if (choice.port.empty()) {
            return nullptr;
        }
        PdfPaper paper;
        if (choice.hasSettings && choice.paperWidth > 0 && choice.paperLength > 0) {
            paper.widthMm = choice.paperWidth / 10.0;
            paper.heightMm = choice.paperLength / 10.0;
            // The choice holds the upright measurements, so landscape swaps them: 2100 by 2970
            // becomes a page 297 mm wide and 210 mm high.
            if (choice.orientation == DMORIENT_LANDSCAPE) {
                std::swap(paper.widthMm, paper.heightMm);
            }
        }
        paper.marginMm = 6.35; // a quarter inch, so that the file prints on any printer
        paper.dpi = kPrinterDpi;
        return PdfPrinter(paper, choice.port);
    }
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!SetUpPrinter(*printer, choice)) {
        return nullptr;
    }
    // QueueSurface tells its base class that the printer runs at kPrinterDpi, so the printer has
    // to be set to the same resolution.
    printer->setResolution(kPrinterDpi);
    return std::make_unique<QueueSurface>(std::move(printer));
}

// The parent is the top-level window around the owner's frame; an owner without a peer gives null,
// and the dialog then has no parent.
QWidget* DialogParent(HWND owner) {
    QtPeer* peer = QtPeerOf(owner);
    return peer ? peer->frame()->window() : nullptr;
}

} // namespace platform::backend
