// The controls as Qt widgets: static (QLabel), group box (QGroupBox), push button, check
// box and radio button, edit (QLineEdit), list box (QListWidget), combo box (QComboBox)
// and scroll bar (QScrollBar). User actions become the original notifications.
#pragma once

#include "platform/core/window.h"
#include "platform/qt/peer.h"
#include "platform/qt/qt_backend.h"

class QComboBox;
class QLineEdit;
class QListWidget;

namespace platform {

std::unique_ptr<WindowPeer> CreateControlPeer(Window& window, const std::string& text,
                                              const Placement& placement);

// The widgets behind controls, for the test driver (nullptr for other windows).
QLineEdit* EditWidgetOf(HWND hwnd); // an edit, or a combo box's edit field
QListWidget* ListWidgetOf(HWND hwnd);
QComboBox* ComboWidgetOf(HWND hwnd);

} // namespace platform
