// The services on the null backend, for as long as the object lives: for a program or a
// test that needs memory, GDI, metafiles and the profile but no Application (see
// platform/application.h). One at a time, and not beside an Application.
#pragma once

#include <memory>

namespace platform {

class NullBackend;
class Session;
class Surface;
struct SurfaceCaps;

// Makes the surfaces that measure the text a metafile records; none: fixed metrics.
using MeasuringSurfaceMaker = std::unique_ptr<Surface> (*)(const SurfaceCaps& caps);

class HeadlessServices {
  public:
    explicit HeadlessServices(MeasuringSurfaceMaker measuring = nullptr);
    ~HeadlessServices();
    HeadlessServices(const HeadlessServices&) = delete;
    HeadlessServices& operator=(const HeadlessServices&) = delete;

  private:
    std::unique_ptr<NullBackend> backend_;
    std::unique_ptr<Session> session_;
};

} // namespace platform
