// The list view as a QTreeWidget: a header of clickable columns over rows of texts. Core
// keeps the rows (platform/core/list_view.h); the widget shows them and reports clicks.
#pragma once

#include "platform/core/window.h"
#include "platform/qt/qt_backend.h"

class QTreeWidget;

namespace platform {

std::unique_ptr<WindowPeer> CreateListViewPeer(Window& window, const Placement& placement);

// The widget behind a list view, for the test driver (nullptr for other windows).
QTreeWidget* ListViewWidgetOf(HWND hwnd);

} // namespace platform
