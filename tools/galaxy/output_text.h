// Galaxy text (Windows-1252) made ready for output, with every byte that would be a
// control character (below 0x20, 0x7F, and those standing for C1 controls) escaped.
#pragma once

#include <string>
#include <string_view>

// A JSON string: quoted, controls as \u00XX, the rest as UTF-8.
std::string JsonString(std::string_view ansi);

// A text for the terminal: controls as C escapes (\x1b), so that a name cannot retitle or
// clear the user's terminal; the rest as UTF-8.
std::string TerminalText(std::string_view ansi);
