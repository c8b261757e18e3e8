/*
 * Searches a list control's item texts without regard to letter case.
 */
#include "platform/core/list_rules.h"

#include "platform/core/names.h"

#include <string>

namespace platform {

int SortedInsertPosition(const ListControl& list, std::string_view text) {
    int low = 0;
    int high = list.count();
    while (low < high) {
        int middle = (low + high) / 2;
        // Going past equal texts puts a duplicate after the earlier ones. The items must already
        // be in this order.
        if (CompareNoCase(list.itemText(middle), text) <= 0) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

int FindItemByPrefix(const ListControl& list, int start, std::string_view prefix) {
    int count = list.count();
    if (start < -1 || start >= count) {
        start = -1;
    }
    for (int step = 1; step <= count; ++step) {
        // Wraps round and tries start last: from 1 of 3 items, the order is 2, 0, 1.
        int index = (start + step) % count;
        if (StartsWithNoCase(list.itemText(index), prefix)) {
            return index;
        }
    }
    return -1;
}

} // namespace platform
