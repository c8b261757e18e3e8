/*
 * Routes each overridden backend call either to the driver, which can call back into the wrapped
 * backend through a lambda, or, for printers, to a map of recording devices looked up by name.
 * DriverInstallation must exist before the free functions that add or remove recording printers
 * are used, because they reach the backend through the global services. A surface made for a
 * listed printer keeps its own options and creation record, which can later be read back through
 * its device context.
 */
#include "platform/testing/testing_backend.h"

#include "platform/core/message_box.h"
#include "platform/core/recording_surface.h"
#include "platform/core/services.h"

#include <cstdio>
#include <cstdlib>

namespace platform::testing {
namespace {

// A recording surface that runs print jobs, which fail where it was told to.
class RecordingPrinterSurface final : public RecordingSurface {
  public:
    explicit RecordingPrinterSurface(const RecordingPrinterOptions& o)
        : RecordingSurface(o.surface), printer_(o) {}
    // The base class records the call first; the log, when set, receives a second copy.
    void record(const GdiCall& call) override {
        RecordingSurface::record(call);
        if (printer_.log) {
            printer_.log->push_back(call);
        }
    }
    SurfaceCaps caps() const override {
        SurfaceCaps c = RecordingSurface::caps();
        c.widthMm = printer_.widthMm;
        c.heightMm = printer_.heightMm;
        return c;
    }
    bool isPrinter() const override { return true; }
    int16_t startDoc(const std::string&, const std::string&) override {
        return printer_.failStartDoc ? SP_ERROR : 1;
    }
    int16_t startPage() override { return 1; }
    // The hook runs before the result is chosen, so it also runs for the page that fails. Counting
    // starts at 1 and runs for the surface's life, not per job: with failEndPage 2, the first call
    // gives 1, the second SP_ERROR and the third 1 again.
    int16_t endPage() override {
        if (printer_.onEndPage) {
            printer_.onEndPage();
        }
        ++pagesEnded_;
        return pagesEnded_ == printer_.failEndPage ? SP_ERROR : 1;
    }
    int16_t endDoc() override { return 1; }
    std::string jobError() const override { return "The recording printer failed."; }
    RecordedCreation creation;

  private:
    RecordingPrinterOptions printer_;
    int16_t pagesEnded_ = 0;
};

} // namespace

int16_t TestingBackend::messageBox(const MessageBoxCall& box) {
    // A nonzero key from the driver shows the box here with that key; zero passes it to the real
    // backend.
    return driver.answer(
        box, [&](WPARAM key) { return key ? ShowMessageBox(box, key) : real().messageBox(box); });
}

void TestingBackend::beep() {
    ++driver.beeps;
    real().beep();
}

std::optional<std::string> TestingBackend::chooseFolder(HWND, const std::string& title) {
    return driver.chooseFolder(title);
}

std::optional<SaveFileAnswer> TestingBackend::saveFileDialog(const SaveFileRequest& request) {
    return driver.saveFileDialog(request);
}

void TestingBackend::runModalLoop(HWND hDlg, const std::string& templateName) {
    driver.run(hDlg, templateName);
}

bool TestingBackend::refusesAllocation() {
    return driver.refuseAllocation();
}

std::unique_ptr<Surface> TestingBackend::printerSurface(const PrinterChoice& printer) {
    auto it = recordingPrinters.find(printer.device);
    if (it == recordingPrinters.end()) {
        return real().printerSurface(printer);
    }
    // The options are copied into the surface, so replacing or removing the map entry later leaves
    // this surface's settings alone.
    auto surface = std::make_unique<RecordingPrinterSurface>(it->second);
    surface->creation = {printer.driver, printer.device, printer.port, printer.hasSettings};
    return surface;
}

std::optional<PrintDialogAnswer> TestingBackend::printDialog(const PrintDialogRequest& request) {
    return driver.printDialog(request, [&] { return real().printDialog(request); });
}

// The caller's key is ignored; the real preview gets the one the driver supplies.
bool TestingBackend::printPreview(const PrintPreviewRequest& request, WPARAM) {
    return driver.printPreview(request,
                               [&](WPARAM key) { return real().printPreview(request, key); });
}

std::optional<FontDialogAnswer> TestingBackend::fontDialog(const FontDialogRequest& request) {
    return driver.fontDialog(request, [&] { return real().fontDialog(request); });
}

TestingBackend& TheTestingBackend() {
    auto* backend = dynamic_cast<TestingBackend*>(&TheBackend());
    if (!backend) {
        std::fputs("The test driver is used before InstallDriver\n", stderr);
        std::abort();
    }
    return *backend;
}

DriverInstallation::DriverInstallation() {
    Services& services = TheServices();
    // The wrapper takes the current backend by reference, so it must be built before the pointer
    // is replaced.
    backend_ = std::make_unique<TestingBackend>(*services.backend);
    services.backend = backend_.get();
}

DriverInstallation::~DriverInstallation() {
    // Restores the old backend only if this one is still current. Nested installations must end in
    // reverse order, as the inner one forwards to the outer one's backend.
    if (HaveServices() && TheServices().backend == backend_.get()) {
        TheServices().backend = &backend_->real();
    }
}

void AddRecordingPrinter(const std::string& device, const RecordingPrinterOptions& options) {
    TheTestingBackend().recordingPrinters[device] = options;
}

void RemoveRecordingPrinter(const std::string& device) {
    TheTestingBackend().recordingPrinters.erase(device);
}

// Gives null for an unknown context or another kind of surface. The pointer leads into the
// surface, so it must not outlive it.
const RecordedCreation* RecordedPrinterCreation(HDC hdc) {
    DeviceContext* dc = FindContext(hdc);
    auto* surface = dc ? dynamic_cast<RecordingPrinterSurface*>(dc->surface.get()) : nullptr;
    return surface ? &surface->creation : nullptr;
}

} // namespace platform::testing
