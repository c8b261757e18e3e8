// The messages that list boxes and combo boxes share, with the rules of the original
// lists: sorted insertion, prefix search from a start index, LB_ERR/CB_ERR out of range.
#include "platform/core/list_messages.h"

#include "platform/core/controls.h"
#include "platform/core/list_rules.h"

#include <cstring>

namespace platform {

namespace {

// The caller's buffer must hold the whole text and its terminator, text.size() + 1 bytes, because
// the message carries no size to check against. The returned length leaves the terminator out, and
// a null buffer gets just the length.
LRESULT CopyOut(const std::string& text, LPARAM buffer) {
    if (buffer) {
        std::memcpy(reinterpret_cast<char*>(buffer), text.c_str(), text.size() + 1);
    }
    return static_cast<LRESULT>(text.size());
}

} // namespace

bool HandleListMessage(const ListMessages& m, ListControl& list, bool sorted, UINT message,
                       WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // The cast makes a wParam of 0xFFFF into -1, which means "at the end" for an insert and "no
    // item" for a selection.
    auto index = static_cast<int16_t>(wParam);
    int count = list.count();
    bool inRange = index >= 0 && index < count;
    if (message == m.add) {
        std::string text = TextOf(lParam);
        // Only an add follows the sort order; an insert below goes exactly where the caller says,
        // even in a sorted list.
        int at = sorted ? SortedInsertPosition(list, text) : count;
        list.insertItem(at, text);
        *result = at;
    } else if (message == m.insert) {
        int at = index == -1 ? count : index;
        if (at < 0 || at > count) {
            *result = m.error;
        } else {
            list.insertItem(at, TextOf(lParam));
            *result = at;
        }
    } else if (message == m.remove) {
        if (!inRange) {
            *result = m.error;
        } else {
            list.removeItem(index);
            *result = list.count();
        }
    } else if (message == m.reset) {
        list.clear();
        *result = 0;
    } else if (message == m.count) {
        *result = count;
    } else if (message == m.getSelection) {
        int selected = list.selection();
        *result = selected < 0 ? m.error : selected;
    } else if (message == m.setSelection) {
        // Any index out of range, -1 included, clears the selection and still returns the error
        // value.
        list.setSelection(inRange ? index : -1);
        *result = inRange ? index : m.error;
    } else if (message == m.getText || message == m.getTextLength) {
        if (!inRange) {
            *result = m.error;
        } else {
            std::string text = list.itemText(index);
            *result =
                message == m.getText ? CopyOut(text, lParam) : static_cast<LRESULT>(text.size());
        }
    } else if (message == m.find || message == m.select) {
        int found = FindItemByPrefix(list, index, TextOf(lParam));
        // A search that finds nothing leaves the present selection alone.
        if (found >= 0 && message == m.select) {
            list.setSelection(found);
        }
        *result = found < 0 ? m.error : found;
    } else {
        // *result stays untouched here, so the caller can go on to its own messages.
        return false;
    }
    return true;
}

} // namespace platform
