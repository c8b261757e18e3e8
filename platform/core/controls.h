// The built-in window classes: "#32770" (dialogs), "BUTTON", "EDIT", "STATIC", "LISTBOX",
// "COMBOBOX", "SCROLLBAR" and the list view, registered when the Application starts.
#pragma once

namespace platform {

void RegisterSystemClasses();

} // namespace platform
