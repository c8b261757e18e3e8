// Watches Qt input for the whole application: the keys that the dialog manager handles
// (Tab, Enter, Escape) and those of the loaded accelerator tables are queued as WM_KEYDOWN
// for the window that has the focus, so that the message loops offer them to
// IsDialogMessage as on Windows; focus changes are reported to core; the Shift and Control
// states are kept for GetKeyState; the widget that the mouse is pressed on is kept until
// it is let go (the mouse capture of Windows).
#pragma once

#include "platform/wintypes.h"

#include <QObject>

class QWidget;

namespace platform {

// The window that holds the mouse: the one pressed on and not yet let go, or the owner of
// an open popup (a combo box's list); 0 when there is none.
HWND MouseHolder();
// Lets go of a press on frame or on a widget inside it as if the mouse were released off
// it: nothing is clicked. Signals of the pressed widget are held back meanwhile, and
// EndingMousePress() is true, so that no notification comes of it.
void EndMousePressIn(QWidget* frame);
bool EndingMousePress();

class InputRouter : public QObject {
  public:
    InputRouter();
    ~InputRouter() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void focusChanged(QWidget* old, QWidget* now);
};

} // namespace platform
