// The built-in window classes, the dialog class and the controls, registered with their
// procedures and cursors.
#include "platform/core/controls.h"

#include "platform/core/dialog.h"
#include "platform/core/list_view.h"
#include "platform/core/services.h"

namespace platform {

namespace {

// Fills in a class record and hands its ownership to the services' list of classes.
void RegisterBuiltIn(const char* name, WindowKind kind, WNDPROCFN proc, UINT style,
                     HCURSOR cursor) {
    auto windowClass = std::make_unique<WindowClass>();
    windowClass->name = name;
    windowClass->kind = kind;
    windowClass->proc = proc;
    windowClass->style = style;
    windowClass->cursor = cursor;
    TheServices().classes.push_back(std::move(windowClass));
}

} // namespace

// The services must be running, since each class is added to their list. Cursors are loaded with
// instance 0, which names the system's own.
void RegisterSystemClasses() {
    HCURSOR arrow = LoadCursor(0, IDC_ARROW);
    RegisterBuiltIn(kDialogClassName, WindowKind::Dialog, DialogWindowProc, 0, arrow);
    RegisterBuiltIn("BUTTON", WindowKind::Button, ButtonProc, 0, arrow);
    // Edit fields show the I-beam; the other classes registered directly here share the arrow.
    RegisterBuiltIn("EDIT", WindowKind::Edit, EditProc, 0, LoadCursor(0, IDC_IBEAM));
    RegisterBuiltIn("STATIC", WindowKind::Static, StaticProc, 0, arrow);
    // CS_DBLCLKS lets list boxes and combo boxes receive double-click messages; without it a
    // second click arrives as another plain press.
    RegisterBuiltIn("LISTBOX", WindowKind::ListBox, ListBoxProc, CS_DBLCLKS, arrow);
    RegisterBuiltIn("COMBOBOX", WindowKind::ComboBox, ComboBoxProc, CS_DBLCLKS, arrow);
    RegisterBuiltIn("SCROLLBAR", WindowKind::ScrollBar, ScrollBarProc, 0, arrow);
    RegisterListViewClass();
}

} // namespace platform
