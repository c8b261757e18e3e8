// Where CreateDC finds a printer's surface: a recording printer of that device name, or
// the backend's printer.
#pragma once

#include "platform/core/device_context.h"

#include <memory>
#include <string>

namespace platform {

// A recording printer's surface, or nullptr when no recording printer has the name.
std::unique_ptr<Surface> RecordingPrinter(LPCSTR driver, LPCSTR device, LPCSTR port,
                                          const DEVMODE* devMode);

} // namespace platform
