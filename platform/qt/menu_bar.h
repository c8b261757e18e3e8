// A window's menu on a QMenuBar: popups, items, separators, check marks, grey items, and
// an MF_HELP item with everything after it at the right end of the bar. Choosing an item
// posts WM_COMMAND with its id to the window, as a Windows menu does.
#pragma once

#include "platform/wintypes.h"

#include <QString>

#include <map>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace platform {

struct MenuItem;

class MenuBarView {
  public:
    MenuBarView(QMenuBar* bar, HWND hwnd);

    // Shows the menu: rebuilt when its items changed (only the popups whose items changed,
    // when the bar's own items stay), else only states and texts follow.
    void sync(HMENU menu);

    // The action of the first enabled command item with this id, or nullptr.
    QAction* commandAction(UINT id) const;
    // Top-level titles from left to right as laid out on the bar.
    std::vector<QString> titlesLeftToRight() const;

  private:
    struct Entry {
        HMENU menu;
        size_t index;
        QAction* action;
        QMenu* in; // the popup it is in; nullptr for the bar's own items
    };
    // The shapes a popup was built from: of its own items, and with its submenus'.
    struct Popup {
        std::string items;
        std::string nested;
    };
    void build(HMENU menu);
    // Rebuilds only the popups (target or its submenus) whose own items changed.
    void refill(QMenu* target, HMENU menu);
    // refill for each popup among the menu's own items.
    void refillPopupsOf(HMENU menu);
    QMenu* submenuAt(HMENU menu, size_t index) const;
    void addPopup(QMenu* popup, HMENU menu, size_t index, QMenu* in);
    void fill(QMenu* target, HMENU menu);
    QAction* makeAction(QWidget* owner, HMENU menu, size_t index, QMenu* in);
    static void showState(QAction* action, const MenuItem& item);
    // The items, ids and kinds of a menu, with those of its popups when nested.
    static std::string Shape(HMENU menu, bool nested);

    QMenuBar* bar_;
    HWND hwnd_;
    std::string shape_;
    std::string barShape_;
    std::vector<Entry> entries_;
    std::map<QMenu*, Popup> popups_;
};

// QString of a menu text: Windows-1252, & mnemonics kept, the "\t" accelerator part dropped.
QString MenuText(const std::string& text);

} // namespace platform
