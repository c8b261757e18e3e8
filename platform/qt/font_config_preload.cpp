#include "platform/qt/font_config_preload.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace platform {

FontConfigPreload::FontConfigPreload() {
    try {
        reader_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: Qt reads the configuration itself when it first needs it.
    }
}

FontConfigPreload::~FontConfigPreload() {
    if (reader_.joinable()) {
        reader_.join();
    }
}

} // namespace platform
