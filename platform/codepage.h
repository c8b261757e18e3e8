// 8-bit galaxy text meets Unicode as Windows-1252. The five bytes that code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same value, so
// every byte string survives the trip to Unicode and back unchanged.
#pragma once

#include <string>
#include <string_view>

namespace platform {

std::u32string AnsiToUnicode(std::string_view ansi);
// Characters that Windows-1252 cannot hold become '?'.
std::string UnicodeToAnsi(std::u32string_view text);

std::string AnsiToUtf8(std::string_view ansi);
// Invalid UTF-8 sequences and characters outside Windows-1252 become '?'.
std::string Utf8ToAnsi(std::string_view utf8);

} // namespace platform
