// Windows-1252 text of the program meets QString here.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace platform {

QString ToQString(std::string_view ansi);
// Characters outside Windows-1252 become '?'.
std::string FromQString(const QString& text);

} // namespace platform
