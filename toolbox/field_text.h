// Numbers given on the command line, read by the one rule of number_text.h: for options
// and for the fields of a dialog, whose edits hold 0 to 65535.
#pragma once

#include "platform/wintypes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// The number an option's value writes, when it is one and at most max.
std::optional<uint32_t> OptionNumber(std::string_view text, uint32_t max);

// A dialog field's text as READ_FIELD gives it: the value, and pbTranslated FALSE for a
// text that is no number from 0 to 65535.
UINT ReadFieldText(std::string_view text, BOOL* pbTranslated);

// "A,B" as its two texts, each as given; nullopt without exactly one comma.
std::optional<std::pair<std::string, std::string>> SplitPair(std::string_view text);
