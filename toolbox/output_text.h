// Galaxy text (Windows-1252) made ready for output, with every byte that would be a
// control character (below 0x20, 0x7F, and those standing for C1 controls) escaped.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// A fixed-width text field of a record, read as the load reads names: up to a 0 byte,
// without trailing spaces.
std::string TrimmedField(const char* field, size_t width);

// A galaxy name or other 8-bit text as a report line shows it: in double quotes, in
// UTF-8, with quotes, backslashes and control characters (as \u00XX) escaped, so that no
// byte of it can act on a terminal.
std::string Quoted(std::string_view ansi);

// A text for the terminal: controls as C escapes (\x1b), so that a name cannot retitle or
// clear the user's terminal; the rest as UTF-8.
std::string TerminalText(std::string_view ansi);

// UTF-8 text from the command line for a message: the ASCII controls as C escapes.
std::string TerminalUtf8(std::string_view utf8);

// The first control byte of ASCII in galaxy text (below 0x20, or 0x7F): no name that the
// command line writes may hold one, and check reports one in a name it reads.
std::optional<unsigned char> ControlByte(std::string_view ansi);
// "a control character (byte 0x1B)"
std::string ControlByteText(unsigned char byte);
