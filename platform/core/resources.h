// Instance handles and looking up their resources by name.
#pragma once

#include "platform/handles.h"
#include "platform/resource.h"

namespace platform {

struct Instance : HandleObject {
    static constexpr HandleKind Kind = HandleKind::Instance;
    HandleKind kind() const override { return Kind; }
    const ResourceTable* table = nullptr;
};

// nullptr when the instance has no resource of that name (names ignore case).
const DialogTemplate* FindDialogTemplate(HINSTANCE instance, LPCSTR name);
const MenuTemplate* FindMenuTemplate(HINSTANCE instance, LPCSTR name);
const ImageResource* FindCursorImage(HINSTANCE instance, LPCSTR name);
const ImageResource* FindIconImage(HINSTANCE instance, LPCSTR name);
const AcceleratorTemplate* FindAcceleratorTemplate(HINSTANCE instance, LPCSTR name);

} // namespace platform
