// How the original list boxes and combo boxes order and search their items.
#pragma once

#include "platform/core/window_peer.h"

#include <string_view>

namespace platform {

// Where a sorted list puts a new item: after every item that does not come after it,
// comparing without regard to case.
int SortedInsertPosition(const ListControl& list, std::string_view text);

// The first item that begins with prefix (ignoring case), searching from the item after
// start to the end and then from the top up to start itself; start -1 searches from the
// top. -1 when none does.
int FindItemByPrefix(const ListControl& list, int start, std::string_view prefix);

} // namespace platform
