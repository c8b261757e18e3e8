// A backend without printers: no default, no printer surfaces, every dialog cancelled.
#include "platform/core/backend.h"
#include "platform/core/device_context.h"

namespace platform {

std::string Backend::defaultPrinterEntry() {
    return {};
}
std::unique_ptr<Surface> Backend::printerSurface(const PrinterChoice&) {
    return nullptr;
}
std::optional<PrintDialogAnswer> Backend::printDialog(const PrintDialogRequest&) {
    return std::nullopt;
}
std::optional<FontDialogAnswer> Backend::fontDialog(const FontDialogRequest&) {
    return std::nullopt;
}

} // namespace platform
