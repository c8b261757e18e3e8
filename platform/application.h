// Starting the Windows-style services. A program (or a test executable) makes one
// Application before it calls anything else and keeps it until it ends; it owns the Qt
// application and the services' state (a Session over the Qt backend), and nothing of
// the services outlives it. CreateInstance gives the instance handle whose resource
// table LoadMenu, DialogBox, CreateDialog, LoadCursor and LoadIcon search.
//
// What works without an Application:
// - With no services at all: what keeps no state: the code page conversions
//   (platform/codepage.h) and the constexpr helpers of platform/wintypes.h (MAKELONG ...).
// - Under a platform::HeadlessServices (platform/null/headless.h) instead: everything
//   that needs only the services' state: global memory, the profile, GDI objects and
//   contexts over images, SVG, painters, recordings and metafiles (CreateImageDC and the
//   other surfaces of platform/gdi/surfaces.h need a QGuiApplication besides),
//   CreateInstance.
//   Windows and dialogs exist there only in core: nothing is shown, a message box takes
//   its default button. The command-line companion and the Qt-free tests run so.
// Anything else called with neither stops the program with a message.
#pragma once

#include "platform/wintypes.h"

#include <memory>

namespace platform {

struct ResourceTable;

class Application {
  public:
    // argc and argv must outlive the object (Qt keeps them).
    Application(int& argc, char** argv);
    // For tests and tools: no command line.
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

  private:
    void start(int& argc, char** argv);
    struct State;
    std::unique_ptr<State> state_;
};

// An instance handle for a program (or test) whose resources are in this table; the table
// must outlive the handle. The table may be nullptr: then nothing is found by name.
HINSTANCE CreateInstance(const ResourceTable* resources);
// The table behind an instance handle, or nullptr.
const ResourceTable* InstanceResources(HINSTANCE instance);

} // namespace platform
