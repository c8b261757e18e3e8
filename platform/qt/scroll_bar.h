// Qt scroll bars standing for Windows scroll bars: the user's actions become SB_ codes and
// the thumb goes back to where the program puts it (a Windows bar moves only when the
// program sets its position).
#pragma once

#include "platform/core/window.h"

#include <QObject>
#include <QScrollBar>

namespace platform {

class ScrollBarLink : public QObject {
  public:
    // bar: SB_HORZ or SB_VERT of window hwnd, or SB_CTL for a scroll bar control.
    ScrollBarLink(QScrollBar* scrollBar, HWND hwnd, int16_t bar);

    // Shows the state the program has set.
    static void Show(QScrollBar* scrollBar, const ScrollState& state);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void onAction(int action);
    void onReleased();
    void restore();

    QScrollBar* scrollBar_;
    HWND hwnd_;
    int16_t bar_;
};

} // namespace platform
