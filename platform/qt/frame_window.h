// Windows that are not controls: overlapped windows, popups, child windows and dialogs.
// The frame widget holds the menu bar, the window's own scroll bars and (for bordered
// child windows) a one-pixel border; the client area widget inside gets the window's
// painting and mouse input.
#pragma once

#include "platform/qt/peer.h"

#include <QColor>
#include <QRegion>

class QMenuBar;
class QScrollBar;

namespace platform {

class MenuBarView;

class ClientArea : public QWidget {
  public:
    ClientArea(HWND hwnd, QWidget* parent, bool isDialog);

    bool painting() const { return painting_; }
    void invalidate(const QRect* rect, bool erase);
    void updateNow();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void sendMouse(QMouseEvent* event, UINT message);
    void scrollByWheel(UINT message, int notches);
    int zoomRest_ = 0; // eighths of a degree turned with Control, short of a notch

    HWND hwnd_;
    bool isDialog_;
    bool painting_ = false;
    bool erasePending_ = true;
    QRegion pending_;  // invalidated since the last paint
    QPoint wheelRest_; // eighths of a degree short of a whole notch, per direction
};

class FrameWidget : public QWidget {
  public:
    FrameWidget(HWND hwnd, QWidget* parent, Qt::WindowFlags flags, bool border);

    void layoutParts();
    int border() const { return border_; }

    ClientArea* client = nullptr;
    QMenuBar* menuBar = nullptr;
    QScrollBar* scrollBars[2] = {nullptr, nullptr}; // SB_HORZ, SB_VERT

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Files from the desktop, for a window that accepts them (dropped_files.cpp).
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    HWND hwnd_;
    int border_;
};

class FrameWindowPeer : public QtPeer {
  public:
    FrameWindowPeer(HWND hwnd, FrameWidget* frame);
    ~FrameWindowPeer() override;

    QWidget* client() const override;
    bool isPainting() const override;

    void invalidate(const RECT* rect, bool erase) override;
    void updateNow() override;
    void scrollChanged(int16_t bar, const ScrollState& state, bool redraw) override;
    void menuChanged() override;
    void cursorChanged(HCURSOR cursor) override;

    FrameWidget* frameWidget() const;
    MenuBarView* menuBarView() const { return menuBarView_.get(); }

  private:
    std::unique_ptr<MenuBarView> menuBarView_;
};

} // namespace platform
