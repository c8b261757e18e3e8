/*
 * Answers core's calls for windows, input, the screen, the clipboard and printing by passing them
 * on to the free functions of the Qt half. Little is decided here: screenSize fits the screen into
 * 16-bit coordinates, and the print and font dialogs are held back offscreen. Code that needs the
 * object itself reaches it through TheQtBackend, which relies on the pointer that the constructor
 * sets and the destructor clears.
 */
#include "platform/qt/qt_backend.h"

#include "platform/core/device_context.h"
#include "platform/qt/input_router.h"
#include "platform/qt/printers.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace platform {

std::unique_ptr<WindowPeer> QtBackend::createPeer(Window& window, const std::string& text,
                                                  const Placement& placement) {
    return backend::CreatePeer(window, text, placement);
}
void QtBackend::waitForEvents() {
    backend::WaitForEvents();
}
void QtBackend::processEvents() {
    backend::ProcessEvents();
}
void QtBackend::wakeUp() {
    backend::WakeUp();
}
int16_t QtBackend::showMessageBox(HWND owner, const std::string& text, const std::string& caption,
                                  UINT type, WPARAM pressKey) {
    // Unlike the print and font dialogs, a message box is passed on even offscreen, together with
    // the key to press.
    return backend::ShowMessageBox(owner, text, caption, type, pressKey);
}
void QtBackend::beep() {
    backend::Beep();
}
HWND QtBackend::mouseHolder() {
    return MouseHolder();
}
void QtBackend::applyCursor(HCURSOR cursor) {
    backend::ApplyCursor(cursor);
}
POINT QtBackend::cursorPos() {
    return backend::CursorPos();
}
void QtBackend::moveCursor(POINT screen) {
    backend::MoveCursor(screen);
}
POINT QtBackend::dialogBaseUnits(const std::string& fontName, int16_t pointSize) {
    return backend::DialogBaseUnits(fontName, pointSize);
}
POINT QtBackend::screenSize() {
    // Qt returns null when no screen is connected; the base class then supplies the size.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        return Backend::screenSize();
    }
    const QSize size = screen->availableGeometry().size();
    // POINT is filled with 16-bit values, so larger sizes stop at 32767. Without the limit a width
    // of 40000 would wrap to -25536.
    return {static_cast<int16_t>(std::min(size.width(), 32767)),
            static_cast<int16_t>(std::min(size.height(), 32767))};
}
DWORD QtBackend::systemColor(int16_t index) {
    return backend::SystemColor(index);
}
bool QtBackend::isOffscreen() {
    return backend::IsOffscreen();
}
std::unique_ptr<Surface> QtBackend::windowSurface(HWND hwnd) {
    return backend::WindowSurface(hwnd);
}
std::unique_ptr<Surface> QtBackend::screenSurface() {
    return backend::ScreenSurface();
}
bool QtBackend::isPainting(HWND hwnd) {
    return backend::IsPainting(hwnd);
}
QtBackend& TheQtBackend() {
    // The pointer is not checked, so this may be called only while a QtBackend exists.
    return *QtBackend::current;
}

std::unique_ptr<Surface> QtBackend::measuringSurface(const SurfaceCaps& caps) {
    return backend::MeasuringSurface(caps);
}
void QtBackend::publishClipboard(const std::optional<TwipsPicture>& picture) {
    backend::PublishClipboard(picture);
}
bool QtBackend::ownsClipboard() {
    return backend::OwnsClipboard();
}

std::string QtBackend::defaultPrinterEntry() {
    return backend::DefaultPrinterEntry();
}
std::unique_ptr<Surface> QtBackend::printerSurface(const PrinterChoice& printer) {
    return backend::PrinterSurface(printer);
}
// No one can answer a dialog on the offscreen platform: it reads as cancelled.
std::optional<PrintDialogAnswer> QtBackend::printDialog(const PrintDialogRequest& request) {
    return isOffscreen() ? std::nullopt : backend::ShowPrintDialog(request);
}
std::optional<FontDialogAnswer> QtBackend::fontDialog(const FontDialogRequest& request) {
    // Held back offscreen for the same reason as printDialog; the caller gets nullopt.
    return isOffscreen() ? std::nullopt : backend::ShowFontDialog(request);
}

} // namespace platform
