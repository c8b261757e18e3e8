// The JSON documents of the tool: built as ordered JSON values, written by nlohmann-json in
// one layout that people and line-oriented scripts can both read.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

// Galaxy text (Windows-1252) as a JSON string, in UTF-8.
nlohmann::ordered_json JsonText(std::string_view ansi);

// One value on one line, compact.
std::string JsonLine(const nlohmann::ordered_json& value);

// An object as the tool prints it: its members compact, except that an array holding
// something gives each element (a planet, a ship, a finding) a line of its own, and
// starts (unless it comes first) and ends a line of the document; ended by a newline. Every control
// character, DEL and the C1 controls included, is written as a \u escape, so that no name can act
// on a terminal; other characters stay readable UTF-8.
std::string JsonDocument(const nlohmann::ordered_json& document);
