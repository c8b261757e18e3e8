// The font of dialogs and their controls, kept with its base units.
#pragma once

#include "platform/wintypes.h"

#include <QFont>

#include <string>

namespace platform {

// The template's font when it names one, else the layer's dialog font: a proportional
// sans-serif face of the size the templates were laid out for.
QFont DialogFont(const std::string& fontName, int pointSize);

// The dialog units of that font: the average width of the letters and the height.
POINT DialogFontBaseUnits(const std::string& fontName, int pointSize);

} // namespace platform
