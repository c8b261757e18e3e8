/*
 * Mirrors a core menu in a QMenuBar and rebuilds as little as a change allows. Each sync compares
 * shape strings with the remembered ones: a changed bar is built anew, a changed popup is
 * refilled, and otherwise the existing actions just get fresh texts and states. entries_ ties
 * actions to a menu handle and item index, in menu order, and the item itself is looked up again
 * at each use. popups_ keeps the shapes each QMenu was filled from, so both containers have to
 * change together with the widgets.
 */
#include "platform/qt/menu_bar.h"

#include "platform/core/accelerators.h"
#include "platform/core/menu.h"
#include "platform/gdi/text.h"

#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace platform {

// Without a tab, find gives npos and substr keeps the whole text; "&Open\tCtrl+O" becomes "&Open".
QString MenuText(const std::string& text) {
    return ToQString(text.substr(0, text.find('\t')));
}

MenuBarView::MenuBarView(QMenuBar* bar, HWND hwnd) : bar_(bar), hwnd_(hwnd) {}

// A command 101, a separator with id 0 and a popup with id 0 holding command 5 give
// "(i101s0p0(i5))" nested and "(i101s0p0)" otherwise. Texts, check marks and greying are left out,
// so changing them causes no rebuild. A handle without a menu gives "", which differs from the
// "()" of an empty menu.
std::string MenuBarView::Shape(HMENU menu, bool nested) {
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
        if (item.popup && nested) {
            shape += Shape(item.popup, true);
        }
    }
    shape += ')';
    return shape;
}

void MenuBarView::sync(HMENU menu) {
    std::string shape = Shape(menu, true);
    if (shape != shape_) {
        shape_ = shape;
        if (Shape(menu, false) != barShape_) {
            build(menu);
            return;
        }
        // The bar's own items are unchanged here, so the difference lies in some popup. The loop
        // below still runs afterwards, because texts and states may have changed elsewhere too.
        refillPopupsOf(menu);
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
    popups_.clear();
    Menu* object = FindMenuObject(menu);
    // Recorded before the check for a missing menu, so that an emptied bar is remembered as "" and
    // the next real menu is built.
    barShape_ = Shape(menu, false);
    if (!object) {
        return;
    }
    for (size_t i = 0; i < object->items.size(); ++i) {
        const MenuItem& item = object->items[i];
        if (item.flags & MF_HELP) {
            bar_->addSeparator();
        }
        // A plain separator is not shown on the bar, but i still counts it, so the recorded
        // indices stay those of core's items.
        if (item.flags & MF_SEPARATOR) {
            continue;
        }
        if (item.popup) {
            addPopup(bar_->addMenu(MenuText(item.text)), menu, i, nullptr);
        } else {
            bar_->addAction(makeAction(bar_, menu, i, nullptr));
        }
    }
}

// The target must already be in popups_. If its own items are unchanged and only the nested shape
// differs, as from "(i1p0(i5))" to "(i1p0(i5i6))", the target stays as it is and the search goes
// on in its submenus.
void MenuBarView::refill(QMenu* target, HMENU menu) {
    Popup& popup = popups_.at(target);
    std::string nested = Shape(menu, true);
    if (nested == popup.nested) {
        return;
    }
    if (Shape(menu, false) == popup.items) {
        popup.nested = std::move(nested);
        refillPopupsOf(menu);
        return;
    }
    popup.items = Shape(menu, false);
    popup.nested = std::move(nested);
    // The popup's entries follow its title's, where the new ones go too: the first
    // enabled item of an id is still the one that comes first in the menu.
    const auto inside = [target](QMenu* in) { return in == target || target->isAncestorOf(in); };
    // Runs while the submenus still exist, because isAncestorOf follows their parent links. The
    // target's own title entry stays, since its in is the enclosing popup or nullptr.
    std::erase_if(entries_, [&](const Entry& entry) { return entry.in && inside(entry.in); });
    std::erase_if(popups_, [&](const auto& record) {
        return record.first != target && inside(record.first);
    });
    const auto title = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        return entry.action == target->menuAction();
    });
    // fill appends at the end, so the entries after the title are set aside. With File, Edit, Copy
    // left and File being refilled, Edit and Copy are held back, File's new entries are added, and
    // then the two return behind them.
    std::vector<Entry> after(title + 1, entries_.end());
    entries_.erase(title + 1, entries_.end());
    target->clear();
    // clear() removes the actions, but submenus are child widgets of the popup and have to be
    // deleted separately.
    for (QMenu* submenu : target->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
        delete submenu;
    }
    fill(target, menu);
    entries_.insert(entries_.end(), after.begin(), after.end());
}

void MenuBarView::refillPopupsOf(HMENU menu) {
    Menu* object = FindMenuObject(menu);
    for (size_t i = 0; object && i < object->items.size(); ++i) {
        if (object->items[i].popup) {
            refill(submenuAt(menu, i), object->items[i].popup);
        }
    }
}

QMenu* MenuBarView::submenuAt(HMENU menu, size_t index) const {
    for (const Entry& entry : entries_) {
        if (entry.menu == menu && entry.index == index) {
            return entry.action->menu();
        }
    }
    return nullptr;
}

void MenuBarView::addPopup(QMenu* popup, HMENU menu, size_t index, QMenu* in) {
    const MenuItem& item = FindMenuObject(menu)->items[index];
    // The title is recorded before fill adds the contents; refill relies on a popup's entries
    // following its title.
    entries_.push_back({menu, index, popup->menuAction(), in});
    showState(popup->menuAction(), item);
    popups_[popup] = {Shape(item.popup, false), Shape(item.popup, true)};
    fill(popup, item.popup);
}

void MenuBarView::fill(QMenu* target, HMENU menu) {
    Menu* object = FindMenuObject(menu);
    for (size_t i = 0; object && i < object->items.size(); ++i) {
        const MenuItem& item = object->items[i];
        if (item.flags & MF_SEPARATOR) {
            target->addSeparator();
        } else if (item.popup) {
            addPopup(target->addMenu(MenuText(item.text)), menu, i, target);
        } else {
            target->addAction(makeAction(target, menu, i, target));
        }
    }
}

QAction* MenuBarView::makeAction(QWidget* owner, HMENU menu, size_t index, QMenu* in) {
    const MenuItem& item = FindMenuObject(menu)->items[index];
    auto* action = new QAction(owner);
    UINT id = item.id;
    HWND hwnd = hwnd_;
    // The lambda keeps the handle and index rather than the item, whose storage may move or vanish
    // before the click. The id can be fixed here because it is part of the shape: a new id leads
    // to a new action.
    QObject::connect(action, &QAction::triggered, action, [action, hwnd, id, menu, index] {
        // Qt toggles a checkable action by itself; the program decides with CheckMenuItem.
        if (Menu* object = FindMenuObject(menu); object && index < object->items.size()) {
            showState(action, object->items[index]);
        }
        // Posting rather than sending lets Qt finish with the menu before the program acts on the
        // command.
        PostMessage(hwnd, WM_COMMAND, static_cast<WPARAM>(id), 0);
    });
    entries_.push_back({menu, index, action, in});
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

// The entries are in menu order, so where an id occurs twice and the first is grey, the second is
// returned. Enabledness is read from the action, that is, as last shown by showState.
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
    // The order of actions need not be the order on screen, so the left edges decide; titles with
    // equal edges keep their action order.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<QString> titles;
    for (const auto& [left, title] : placed) {
        titles.push_back(title);
    }
    return titles;
}

} // namespace platform
