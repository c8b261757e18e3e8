// A fresh folder under the system's temporary folder for as long as this lives, removed
// with everything in it at the end (also when a test took its permissions away).
#pragma once

#include <filesystem>

class ScratchDir {
  public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    // Empty when the folder could not be made.
    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path PathOf(const char* name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};
