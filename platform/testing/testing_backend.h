// The backend that tests run on: it wraps the real one (Qt's or the null one) and stands
// in for the user where the program waits for one: it answers message boxes and runs
// modal dialogs by the driver's queues, answers the print, font, folder and save-file
// dialogs, refuses memory when told to, and offers recording printers beside the real ones.
// Everything else goes to the real backend as it is (ForwardingBackend).
#pragma once

#include "platform/testing/driver.h"
#include "platform/testing/forwarding_backend.h"
#include "platform/testing/testing.h"

#include <map>
#include <string>

namespace platform::testing {

class TestingBackend final : public ForwardingBackend {
  public:
    explicit TestingBackend(Backend& real) : ForwardingBackend(real) {}

    Driver driver;
    std::map<std::string, RecordingPrinterOptions> recordingPrinters; // by device name

    // Stood in for.
    int16_t messageBox(const MessageBoxCall& box) override;
    void beep() override;
    std::optional<std::string> chooseFolder(HWND owner, const std::string& title) override;
    std::optional<SaveFileAnswer> saveFileDialog(const SaveFileRequest& request) override;
    void runModalLoop(HWND hDlg, const std::string& templateName) override;
    bool refusesAllocation() override;
    std::unique_ptr<Surface> printerSurface(const PrinterChoice& printer) override;
    std::optional<PrintDialogAnswer> printDialog(const PrintDialogRequest& request) override;
    bool printPreview(const PrintPreviewRequest& request, WPARAM pressKey) override;
    std::optional<FontDialogAnswer> fontDialog(const FontDialogRequest& request) override;
};

// The testing backend installed by DriverInstallation; stops the program if there is none.
TestingBackend& TheTestingBackend();

} // namespace platform::testing
