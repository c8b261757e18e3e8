#include "platform/qt/menu_bar.h"

#include "platform/core/accelerators.h"
#include "platform/core/menu.h"
#include "platform/gdi/text.h"

#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace platform {

QString MenuText(const std::string& text) {
    return ToQString(text.substr(0, text.find('\t')));
}

MenuBarView::MenuBarView(QMenuBar* bar, HWND hwnd) : bar_(bar), hwnd_(hwnd) {}

std::string MenuBarView::Shape(HMENU menu) {
    std::string shape;
    Menu* object = FindMenuObject(menu);
    if (!object) {
        return shape;
    }
    shape += '(';
    for (const MenuItem& item : object->items) {
        shape += (item.flags & MF_SEPARATOR) ? 's' : (item.popup ? 'p' : 'i');
        shape += std::to_string(item.id);
        if (item.flags & MF_HELP) {
            shape += 'h';
        }
        if (item.popup) {
            shape += Shape(item.popup);
        }
    }
    shape += ')';
    return shape;
}

void MenuBarView::sync(HMENU menu) {
    std::string shape = Shape(menu);
    if (shape != shape_) {
        shape_ = shape;
        build(menu);
        return;
    }
    for (const Entry& entry : entries_) {
        if (Menu* object = FindMenuObject(entry.menu);
            object && entry.index < object->items.size()) {
            const MenuItem& item = object->items[entry.index];
            showState(entry.action, item);
        }
    }
}

void MenuBarView::build(HMENU menu) {
    bar_->clear();
    entries_.clear();
    Menu* object = FindMenuObject(menu);
    if (!object) {
        return;
    }
    for (size_t i = 0; i < object->items.size(); ++i) {
        const MenuItem& item = object->items[i];
        if (item.flags & MF_HELP) {
            bar_->addSeparator();
        }
        if (item.flags & MF_SEPARATOR) {
            continue;
        }
        if (item.popup) {
            QMenu* popup = bar_->addMenu(MenuText(item.text));
            entries_.push_back({menu, i, popup->menuAction()});
            showState(popup->menuAction(), item);
            fill(popup, item.popup);
        } else {
            bar_->addAction(makeAction(bar_, menu, i));
        }
    }
}

void MenuBarView::fill(QMenu* target, HMENU menu) {
    Menu* object = FindMenuObject(menu);
    for (size_t i = 0; object && i < object->items.size(); ++i) {
        const MenuItem& item = object->items[i];
        if (item.flags & MF_SEPARATOR) {
            target->addSeparator();
        } else if (item.popup) {
            QMenu* popup = target->addMenu(MenuText(item.text));
            entries_.push_back({menu, i, popup->menuAction()});
            showState(popup->menuAction(), item);
            fill(popup, item.popup);
        } else {
            target->addAction(makeAction(target, menu, i));
        }
    }
}

QAction* MenuBarView::makeAction(QWidget* owner, HMENU menu, size_t index) {
    const MenuItem& item = FindMenuObject(menu)->items[index];
    auto* action = new QAction(owner);
    UINT id = item.id;
    HWND hwnd = hwnd_;
    QObject::connect(action, &QAction::triggered, action, [action, hwnd, id, menu, index] {
        // Qt toggles a checkable action by itself; the program decides with CheckMenuItem.
        if (Menu* object = FindMenuObject(menu); object && index < object->items.size()) {
            showState(action, object->items[index]);
        }
        PostMessage(hwnd, WM_COMMAND, static_cast<WPARAM>(id), 0);
    });
    entries_.push_back({menu, index, action});
    showState(action, item);
    return action;
}

void MenuBarView::showState(QAction* action, const MenuItem& item) {
    const UINT flags = item.flags;
    // A command's key from the accelerator tables shows beside its text.
    const std::string key = item.popup ? "" : AcceleratorText(item.id);
    action->setText(key.empty() ? MenuText(item.text)
                                : MenuText(item.text) + '\t' + ToQString(key));
    action->setEnabled(!(flags & (MF_GRAYED | MF_DISABLED)));
    bool checked = (flags & MF_CHECKED) != 0;
    // Only checked items are checkable, so that unchecked ones show no empty box.
    action->setCheckable(checked);
    action->setChecked(checked);
}

QAction* MenuBarView::commandAction(UINT id) const {
    for (const Entry& entry : entries_) {
        Menu* object = FindMenuObject(entry.menu);
        if (!object || entry.index >= object->items.size()) {
            continue;
        }
        const MenuItem& item = object->items[entry.index];
        if (!item.popup && !(item.flags & MF_SEPARATOR) && item.id == id &&
            entry.action->isEnabled()) {
            return entry.action;
        }
    }
    return nullptr;
}

std::vector<QString> MenuBarView::titlesLeftToRight() const {
    std::vector<std::pair<int, QString>> placed;
    for (QAction* action : bar_->actions()) {
        if (!action->isSeparator()) {
            placed.emplace_back(bar_->actionGeometry(action).left(), action->text());
        }
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<QString> titles;
    for (const auto& [left, title] : placed) {
        titles.push_back(title);
    }
    return titles;
}

} // namespace platform
