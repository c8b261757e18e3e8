/*
 * Parses a command line against declared options and lays out their help. Options and positional
 * arguments are declared first; parse then sorts what it is given into positionals, options found,
 * values and unknown names, which the query methods and errorText read. Options found are told
 * apart by their address in options_, so the declarations have to be complete before parse runs.
 * The queries that take a CommandOption look it up by its first name, since the caller's object is
 * not the stored copy.
 */
#include "option_parser.h"

#include <algorithm>
#include <cctype>

CommandOption::CommandOption(std::vector<std::string> names, std::string description,
                             std::string value_name, std::string default_value)
    : names_(std::move(names)), description_(std::move(description)),
      valueName_(std::move(value_name)), defaultValue_(std::move(default_value)) {}

CommandOption::CommandOption(std::string name, std::string description, std::string value_name,
                             std::string default_value)
    : CommandOption(std::vector<std::string>{std::move(name)}, std::move(description),
                    std::move(value_name), std::move(default_value)) {}

void OptionParser::addOptions(std::initializer_list<CommandOption> options) {
    options_.insert(options_.end(), options.begin(), options.end());
}

void OptionParser::addPositionalArgument(std::string name, std::string description,
                                         std::string syntax) {
    positionalDefinitions_.push_back({std::move(name), std::move(description), std::move(syntax)});
}

// Names are compared whole and without dashes, so -zoom and --zoom find the same option. If two
// options share a name, the one declared first is found.
const CommandOption* OptionParser::find(std::string_view name) const {
    for (const CommandOption& option : options_) {
        const auto& names = option.names();
        if (std::find(names.begin(), names.end(), name) != names.end()) {
            return &option;
        }
    }
    return nullptr;
}

// The value of the option named in argument ("--zoom=2", or "--zoom" and the next
// argument), at arguments[at]; at moves past a value taken from the next argument.
bool OptionParser::takeValue(const std::string& name, const std::string& argument, size_t& at,
                             const std::vector<std::string>& arguments) {
    const CommandOption* option = find(name);
    if (!option) {
        unknown_.push_back(name);
        return false;
    }
    // Noted before the value is checked, so isSet is true even for an option whose value turns out
    // to be missing.
    found_.push_back(option);
    const size_t assign = argument.find('=');
    // An empty value name marks a switch: --grid is accepted, --grid=1 is an error.
    if (option->valueName().empty()) {
        if (assign != std::string::npos) {
            error_ = "Unexpected value after '" + argument.substr(0, assign) + "'.";
            return false;
        }
        return true;
    }
    // Only the first = divides, so --title=a=b gives "a=b". --title= gives an empty value, which
    // still counts as given and keeps the default out.
    if (assign != std::string::npos) {
        values_.emplace_back(option, argument.substr(assign + 1));
        return true;
    }
    // The next argument is taken whatever it looks like: in --zoom --grid, "--grid" becomes the
    // value of zoom. With no argument left, at reaches arguments.size(), which also ends the loop
    // in parse.
    if (++at == arguments.size()) {
        error_ = "Missing value after '" + argument + "'.";
        return false;
    }
    values_.emplace_back(option, arguments[at]);
    return true;
}

bool OptionParser::parse(const std::vector<std::string>& arguments) {
    bool ok = true;
    bool onlyPositional = false;
    for (size_t at = 0; at < arguments.size(); ++at) {
        const std::string& argument = arguments[at];
        // An empty argument and a lone "-", which import takes for stdin, are positional, as is
        // everything after "--".
        if (onlyPositional || argument.size() < 2 || argument[0] != '-') {
            positional_.push_back(argument);
        } else if (argument == "--") {
            onlyPositional = true;
        } else {
            const size_t dashes = argument[1] == '-' ? 2 : 1;
            // In --zoom=2 the = is at 6, so 6 - 2 = 4 characters give "zoom". Without an = the
            // unsigned count is huge, and substr stops at the end of the text.
            const std::string name = argument.substr(dashes, argument.find('=') - dashes);
            // takeValue stands before ok so that it still runs after a failure; the other way
            // round, && would skip it and later unknown options would not be listed.
            ok = takeValue(name, argument, at, arguments) && ok;
        }
    }
    return ok;
}

// A misused option is reported ahead of unknown names, and the last such error replaces those
// before it. The text is empty when parse found nothing wrong.
std::string OptionParser::errorText() const {
    if (!error_.empty()) {
        return error_;
    }
    if (unknown_.size() == 1) {
        return "Unknown option '" + unknown_.front() + "'.";
    }
    std::string names;
    for (const std::string& name : unknown_) {
        names += (names.empty() ? "" : ", ") + name;
    }
    return names.empty() ? "" : "Unknown options: " + names + ".";
}

bool OptionParser::isSet(std::string_view name) const {
    const CommandOption* option = find(name);
    return option && isSet(*option);
}

bool OptionParser::isSet(const CommandOption& option) const {
    // For an undeclared option this is null, which takeValue does not put in found_, so the answer
    // is false.
    const CommandOption* declared = find(option.names().front());
    return std::find(found_.begin(), found_.end(), declared) != found_.end();
}

std::string OptionParser::value(std::string_view name) const {
    const std::vector<std::string> all = values(name);
    // The last value given wins: --zoom=2 --zoom=3 gives "3".
    return all.empty() ? std::string() : all.back();
}

std::string OptionParser::value(const CommandOption& option) const {
    return value(option.names().front());
}

std::vector<std::string> OptionParser::values(std::string_view name) const {
    const CommandOption* option = find(name);
    std::vector<std::string> given;
    for (const auto& [owner, text] : values_) {
        if (owner == option) {
            given.push_back(text);
        }
    }
    // The default stands in only when no value was given, so value can return text for an option
    // that isSet calls unset.
    if (given.empty() && option && !option->defaultValue().empty()) {
        given.push_back(option->defaultValue());
    }
    return given;
}

std::vector<std::string> OptionParser::values(const CommandOption& option) const {
    return values(option.names().front());
}

namespace {

// One entry of the help's lists: the names in a column of width, the description beside
// them, broken at blanks into lines that end before column 79.
std::string WrapEntry(const std::string& names, size_t width, const std::string& description) {
    const std::string indent = "  ";
    size_t nameAt = 0;
    // Gives the next piece of the names, padded to width so that the descriptions line up; once
    // the names are used up it gives blanks.
    const auto nextNames = [&] {
        std::string section = names.substr(std::min(nameAt, names.size()), width);
        nameAt += section.size();
        return section + std::string(width - section.size(), ' ');
    };
    std::string text;
    // The room left after the indent, the names and one blank: for a width of 21 that is 79 - 24 =
    // 55 characters.
    const size_t max = 79 - (indent.size() + width + 1);
    const size_t length = description.size();
    size_t lineStart = 0;
    long lastBreakable = -1;
    size_t x = 0;
    for (size_t i = 0; i < length; ++i) {
        ++x;
        const char c = description[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            lastBreakable = long(i);
        }
        long breakAt = -1;
        size_t nextLineStart = 0;
        // An overfull line ends at its last blank, which is dropped, and the next line starts
        // after it.
        if (x > max && lastBreakable != -1) {
            breakAt = lastBreakable;
            // A word with no blank before it on the line is cut when it fills the room. The last
            // character of the description also ends a line, so that the rest is written out.
            nextLineStart = size_t(lastBreakable) + 1;
        } else if ((x > max - 1 && lastBreakable == -1) || i == length - 1) {
            breakAt = long(i) + 1;
            nextLineStart = size_t(breakAt);
        } else if (c == '\n') {
            breakAt = long(i);
            nextLineStart = i + 1;
        }
        if (breakAt != -1) {
            text += indent + nextNames() + " " +
                    description.substr(lineStart, size_t(breakAt) - lineStart) + "\n";
            x = 0;
            lastBreakable = -1;
            lineStart = nextLineStart;
            if (lineStart < length &&
                std::isspace(static_cast<unsigned char>(description[lineStart]))) {
                ++lineStart;
            }
            i = lineStart;
        }
    }
    // Names that need more lines than the description go on alone. An empty description gets its
    // names printed here, as the loop above does not run.
    while (nameAt < names.size()) {
        text += indent + names.substr(nameAt, width) + "\n";
        nameAt += width;
    }
    return text;
}

} // namespace

std::string OptionParser::helpText(const std::string& usage) const {
    std::string text = usage + "\n";
    if (!description_.empty()) {
        text += description_ + "\n";
    }
    text += "\n";
    if (!options_.empty()) {
        text += "Options:\n";
    }
    std::vector<std::string> optionNames;
    size_t longest = 0;
    for (const CommandOption& option : options_) {
        std::string names;
        for (const std::string& name : option.names()) {
            // One-letter names are shown with one dash and longer ones with two, although parse
            // takes either.
            names +=
                (names.empty() ? "" : ", ") + std::string(name.size() == 1 ? "-" : "--") + name;
        }
        if (!option.valueName().empty()) {
            names += " <" + option.valueName() + ">";
        }
        longest = std::max(longest, names.size());
        optionNames.push_back(std::move(names));
    }
    for (const Positional& argument : positionalDefinitions_) {
        longest = std::max(longest, argument.name.size());
    }
    // One more than the longest entry keeps a blank after it. The cap of 50 leaves 79 - 53 = 26
    // characters for descriptions, and WrapEntry breaks names longer than that over several lines.
    const size_t width = std::min<size_t>(50, longest + 1);
    for (size_t k = 0; k < options_.size(); ++k) {
        text += WrapEntry(optionNames[k], width, options_[k].description());
    }
    if (!positionalDefinitions_.empty()) {
        text += options_.empty() ? "Arguments:\n" : "\nArguments:\n";
        for (const Positional& argument : positionalDefinitions_) {
            text += WrapEntry(argument.name, width, argument.description);
        }
    }
    return text;
}
