/*
 * Gives programs their resources through an instance handle. CreateInstance wraps a resource table
 * in an Instance, and the Find functions go from handle to table by way of InstanceResources, then
 * search one of its arrays with FindByName. A handle with no Instance behind it, an Instance
 * without a table and a name that isn't found all give nullptr. The results point into the table,
 * which the Instance doesn't own, so the table must outlive both.
 */
#include "platform/core/resources.h"

#include "platform/application.h"
#include "platform/core/names.h"

#include <memory>

namespace platform {

namespace {

// Compares entries in order, so of two with the same name the first wins. A null array counts as
// empty, whatever count says.
template <class Resource>
const Resource* FindByName(const Resource* resources, size_t count, LPCSTR name) {
    std::string wanted = ResourceName(name);
    for (size_t i = 0; resources && i < count; ++i) {
        if (EqualNoCase(resources[i].name, wanted)) {
            return &resources[i];
        }
    }
    return nullptr;
}

} // namespace

HINSTANCE CreateInstance(const ResourceTable* resources) {
    auto instance = std::make_unique<Instance>();
    instance->table = resources;
    return Handles().add(std::move(instance));
}

const ResourceTable* InstanceResources(HINSTANCE instance) {
    Instance* object = Handles().get<Instance>(instance);
    return object ? object->table : nullptr;
}

const DialogTemplate* FindDialogTemplate(HINSTANCE instance, LPCSTR name) {
    const ResourceTable* table = InstanceResources(instance);
    return table ? FindByName(table->dialogs, table->dialogCount, name) : nullptr;
}

const MenuTemplate* FindMenuTemplate(HINSTANCE instance, LPCSTR name) {
    const ResourceTable* table = InstanceResources(instance);
    return table ? FindByName(table->menus, table->menuCount, name) : nullptr;
}

const AcceleratorTemplate* FindAcceleratorTemplate(HINSTANCE instance, LPCSTR name) {
    const ResourceTable* table = InstanceResources(instance);
    return table ? FindByName(table->accelerators, table->acceleratorCount, name) : nullptr;
}

const ImageResource* FindCursorImage(HINSTANCE instance, LPCSTR name) {
    const ResourceTable* table = InstanceResources(instance);
    return table ? FindByName(table->cursors, table->cursorCount, name) : nullptr;
}

const ImageResource* FindIconImage(HINSTANCE instance, LPCSTR name) {
    const ResourceTable* table = InstanceResources(instance);
    return table ? FindByName(table->icons, table->iconCount, name) : nullptr;
}

} // namespace platform
