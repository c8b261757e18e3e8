// Reading the font configuration (fontconfig's files and caches) on a thread of its own
// while the Qt application starts, which needs no fonts: the first text measured (the
// menu bar's) would otherwise read it then, on the way to the first paint.
#pragma once

#include <thread>

namespace platform {

class FontConfigPreload {
  public:
    FontConfigPreload();
    // Waits for the reading to end; after that Qt finds the configuration loaded.
    ~FontConfigPreload();
    FontConfigPreload(const FontConfigPreload&) = delete;
    FontConfigPreload& operator=(const FontConfigPreload&) = delete;

  private:
    std::thread reader_;
};

} // namespace platform
