// Watches Qt input for the whole application: the keys that the dialog manager handles
// (Tab, Enter, Escape) and those of the loaded accelerator tables are queued as WM_KEYDOWN for the
// window that has the focus, so that the message loops offer them to IsDialogMessage as on Windows;
// focus changes are reported to core; the Shift and Control states are kept for GetKeyState.
#pragma once

#include <QObject>

class QWidget;

namespace platform {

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
