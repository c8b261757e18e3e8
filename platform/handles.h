// The process's table of 16-bit handles. Every object the services hand out (memory
// blocks, windows, menus, cursors, device contexts, pens, fonts, metafiles ...) lives
// here under its number; 0 is never used. The running Session's state owns the table.
#pragma once

#include "platform/wintypes.h"

#include <tsl/robin_map.h>

#include <memory>

namespace platform {

enum class HandleKind : uint8_t {
    Memory,
    Instance,
    Window,
    Menu,
    Cursor,
    Icon,
    DeviceContext,
    Pen,
    Brush,
    Font,
    MetaFile,
    Accelerators,
};

struct HandleObject {
    virtual ~HandleObject() = default;
    virtual HandleKind kind() const = 0;
};

class HandleTable {
  public:
    // Takes ownership; returns the new handle, or 0 when all 65535 numbers are taken.
    HANDLE add(std::unique_ptr<HandleObject> object);
    HandleObject* find(HANDLE handle) const;
    // The object behind a handle if it is of type T (T::Kind names its kind).
    template <class T> T* get(HANDLE handle) const {
        HandleObject* object = find(handle);
        return object && object->kind() == T::Kind ? static_cast<T*>(object) : nullptr;
    }
    // Gives the object back to the caller and frees the number.
    std::unique_ptr<HandleObject> remove(HANDLE handle);
    size_t size() const { return objects_.size(); }
    // Frees every object. Objects freed now find the table empty.
    void clear();

  private:
    // Every drawing call finds its context here: an open-addressing table over the
    // numbers, without the standard map's prime buckets and nodes.
    tsl::robin_map<HANDLE, std::unique_ptr<HandleObject>> objects_;
    HANDLE next_ = 1;
};

// The table of the running Session (see platform/application.h).
HandleTable& Handles();

} // namespace platform
