// What core code asks of the on-screen side of a window. The Qt backend implements these
// interfaces with widgets; the state that the user can change (texts, list selections,
// focus, geometry) lives there, the rest (procedures, styles, scroll ranges) in core.
#pragma once

#include "platform/wintypes.h"

#include <string>

namespace platform {

struct ScrollState;

// Colours that a parent's WM_CTLCOLOR answer gives a control (or a dialog itself).
struct ControlColors {
    COLORREF text = 0;
    COLORREF background = 0; // behind text
    COLORREF brush = 0;      // the rest of the control
};

class EditControl {
  public:
    virtual ~EditControl() = default;
    // Characters the user may type; 0 means the default (no practical limit).
    virtual void setLimit(int characters) = 0;
    virtual void selectText(int start, int end) = 0; // end -1: to the end
    virtual DWORD selectedText() const = 0;          // MAKELONG(start, end)
    virtual bool isModified() const = 0;
    virtual void setModified(bool modified) = 0;
};

// The items of a list box or of a combo box's list. Changes made through this interface
// send no notifications; only the user's actions do.
class ListControl {
  public:
    virtual ~ListControl() = default;
    virtual int count() const = 0;
    virtual std::string itemText(int index) const = 0;
    virtual void insertItem(int index, const std::string& text) = 0; // index == count: append
    virtual void removeItem(int index) = 0;
    virtual void clear() = 0;
    virtual int selection() const = 0;        // -1 when nothing is selected
    virtual void setSelection(int index) = 0; // -1 clears the selection
    // A combo box's drop-down list; a list box has none.
    virtual void showDropDown(bool) {}
    virtual bool droppedDown() const { return false; }
};

class ButtonControl {
  public:
    virtual ~ButtonControl() = default;
    virtual void setCheck(int state) = 0;
    virtual int check() const = 0;
    virtual void setHighlight(bool pressed) = 0;
    virtual bool highlight() const = 0;
};

class WindowPeer {
  public:
    virtual ~WindowPeer() = default;

    // The caption of a top-level window or dialog, the text of a control (Windows-1252).
    virtual void setText(const std::string& text) = 0;
    virtual std::string text() const = 0;

    virtual void show(int16_t command) = 0; // SW_*
    virtual bool isVisible() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;

    // Geometry. Positions of child windows are in their parent's client coordinates, of
    // other windows in screen coordinates; sizes are those of the whole window.
    virtual void setGeometry(int x, int y, int width, int height, bool repaint) = 0;
    virtual RECT screenRect() const = 0;    // the whole window, screen coordinates
    virtual POINT clientOrigin() const = 0; // client area's top-left, screen coordinates
    virtual POINT clientSize() const = 0;   // x: width, y: height

    // Painting. rect is in client coordinates; nullptr means the whole client area.
    virtual void invalidate(const RECT* rect, bool erase) = 0;
    virtual void updateNow() = 0;

    // Keyboard focus; byTab also selects an edit control's text, as Tab does.
    virtual void takeFocus(bool byTab) = 0;
    virtual void activate() = 0;

    virtual void scrollChanged(int16_t bar, const ScrollState& state, bool redraw) = 0;
    virtual void menuChanged() = 0; // the window's menu was set, replaced or changed
    virtual void setColors(const ControlColors& colors) = 0;
    virtual void cursorChanged(HCURSOR cursor) = 0;

    // WM_CANCELMODE: ends what the user's mouse has going in this window (a press, a drag,
    // a repeating scroll arrow, a dropped-down list) without acting on it. A window that
    // holds no mouse has nothing to end.
    virtual void cancelMode() {}

    virtual EditControl* edit() { return nullptr; }
    virtual ListControl* list() { return nullptr; }
    virtual ButtonControl* button() { return nullptr; }
};

} // namespace platform
