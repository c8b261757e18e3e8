// The font of dialogs and their controls.
#pragma once

#include <QFont>

#include <string>

namespace platform {

// The template's font when it names one, else the layer's dialog font: a proportional
// sans-serif face of the size the templates were laid out for.
QFont DialogFont(const std::string& fontName, int pointSize);

} // namespace platform
