// A window's menu on a QMenuBar: popups, items, separators, check marks, grey items, and
// an MF_HELP item with everything after it at the right end of the bar. Choosing an item
// posts WM_COMMAND with its id to the window, as a Windows menu does.
#pragma once

#include "platform/wintypes.h"

#include <QString>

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

    // Shows the menu: rebuilt when its items changed, else only states and texts follow.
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
    };
    void build(HMENU menu);
    void fill(QMenu* target, HMENU menu);
    QAction* makeAction(QWidget* owner, HMENU menu, size_t index);
    static void showState(QAction* action, const MenuItem& item);
    static std::string Shape(HMENU menu);

    QMenuBar* bar_;
    HWND hwnd_;
    std::string shape_;
    std::vector<Entry> entries_;
};

// QString of a menu text: Windows-1252, & mnemonics kept, the "\t" accelerator part dropped.
QString MenuText(const std::string& text);

} // namespace platform
