// The Qt side of a window: the widget that is the whole window (frame) and the one that
// is its client area. For controls both are the control's own widget.
#pragma once

#include "platform/core/window_peer.h"

#include <QPointer>
#include <QWidget>

namespace platform {

class QtPeer : public WindowPeer {
  public:
    QtPeer(HWND hwnd, QWidget* frame);
    ~QtPeer() override;

    HWND hwnd() const { return hwnd_; }
    QWidget* frame() const { return frame_; }
    virtual QWidget* client() const { return frame_; }
    virtual bool isPainting() const { return false; }

    // Common to every window.
    void setText(const std::string& text) override;
    std::string text() const override;
    void show(int16_t command) override;
    bool isVisible() const override;
    void setEnabled(bool enabled) override;
    bool isEnabled() const override;
    void setGeometry(int x, int y, int width, int height, bool repaint) override;
    RECT screenRect() const override;
    POINT clientOrigin() const override;
    POINT clientSize() const override;
    void invalidate(const RECT* rect, bool erase) override;
    void updateNow() override;
    void takeFocus(bool byTab) override;
    void activate() override;
    void scrollChanged(int16_t, const ScrollState&, bool) override {}
    void menuChanged() override {}
    void setColors(const ControlColors& colors) override;
    void cursorChanged(HCURSOR) override {}
    void cancelMode() override;

  protected:
    HWND hwnd_;
    QPointer<QWidget> frame_;

  private:
    // A top-level window that is disabled keeps its look (its menu bar and children are
    // not greyed); the input router holds back the user's input to it instead.
    bool inputBlocked_ = false;
};

// Whether the user's input to this widget is held back: it lies in a top-level window of
// ours that is disabled (a modal dialog of its own is open).
bool InputBlocked(const QWidget* widget);

// The peer behind a handle, or nullptr.
QtPeer* QtPeerOf(HWND hwnd);
// Marks a widget as showing this window, so that input on it (or on widgets inside it
// that belong to no window of their own) can be traced back.
void TagWidget(QWidget* widget, HWND hwnd);
// The window that a widget shows, looking up through its parents; 0 for foreign widgets.
HWND WindowOfWidget(const QWidget* widget);

QPoint ToQPoint(POINT point);
QRect ToQRect(const RECT& rect);
RECT ToRECT(const QRect& rect);

} // namespace platform
