/*
 * Hands out nonzero handles for objects that the table owns: add takes ownership, find only lends
 * a pointer, and remove passes ownership to the caller.
 */
#include "platform/handles.h"

namespace platform {

HANDLE HandleTable::add(std::unique_ptr<HandleObject> object) {
    // With 0xFFFF objects no nonzero 16-bit handle is free, and the search below would never end.
    if (objects_.size() >= 0xFFFF) {
        return 0;
    }
    while (next_ == 0 || objects_.count(next_) != 0) {
        ++next_;
    }
    HANDLE handle = next_++;
    objects_.emplace(handle, std::move(object));
    return handle;
}

HandleObject* HandleTable::find(HANDLE handle) const {
    auto it = objects_.find(handle);
    return it == objects_.end() ? nullptr : it->second.get();
}

void HandleTable::clear() {
    // The objects are moved out first, so they are destroyed when the table is already empty.
    tsl::robin_map<HANDLE, std::unique_ptr<HandleObject>> objects = std::move(objects_);
    objects_.clear();
}

std::unique_ptr<HandleObject> HandleTable::remove(HANDLE handle) {
    auto it = objects_.find(handle);
    if (it == objects_.end()) {
        return nullptr;
    }
    std::unique_ptr<HandleObject> object = std::move(it.value());
    objects_.erase(it);
    return object;
}

} // namespace platform
