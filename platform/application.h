// Starting the Windows-style services. A program (or a test executable) makes one
// Application before it calls anything else and keeps it until it ends; it owns the Qt
// application and the services' state. CreateInstance gives the instance handle whose
// resource table LoadMenu, DialogBox, CreateDialog, LoadCursor and LoadIcon search.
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

    // True while an Application exists.
    static bool Running();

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
