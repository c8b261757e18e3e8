// The command line of one zenorama-galaxy command: its options and positional arguments,
// and its help. Our own, with no Qt, so that the front end runs the commands that draw
// nothing without loading Qt. It keeps the rules, messages and help layout that the tool
// has always had (those of Qt's QCommandLineParser with single-dash words read as long
// options): the command-line parsers Debian ships (CLI11, cxxopts) print help and errors
// in layouts and words of their own and read "-name" otherwise.
//
// Rules: "--name" and "-name" are the same option; a value follows as "--name=V" or as the
// next argument; "--" makes every later argument positional; "-" alone is positional; an
// option given twice keeps both values, value() gives the last one.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class CommandOption {
  public:
    // An option without value_name is a switch; with one it takes a value, and
    // default_value is what value() gives when it is not given.
    CommandOption(std::vector<std::string> names, std::string description,
                  std::string value_name = {}, std::string default_value = {});
    CommandOption(std::string name, std::string description, std::string value_name = {},
                  std::string default_value = {});

    const std::vector<std::string>& names() const { return names_; }
    const std::string& description() const { return description_; }
    const std::string& valueName() const { return valueName_; }
    const std::string& defaultValue() const { return defaultValue_; }

  private:
    std::vector<std::string> names_;
    std::string description_;
    std::string valueName_;
    std::string defaultValue_;
};

class OptionParser {
  public:
    void setDescription(std::string description) { description_ = std::move(description); }
    void addOption(const CommandOption& option) { options_.push_back(option); }
    void addOptions(std::initializer_list<CommandOption> options);
    // name and description for the help's list; syntax for its usage line.
    void addPositionalArgument(std::string name, std::string description, std::string syntax);

    // Reads the arguments (the program's and the command's names left out). False on an
    // unknown option or a missing or unexpected value; errorText() says which.
    bool parse(const std::vector<std::string>& arguments);
    std::string errorText() const;

    bool isSet(std::string_view name) const;
    bool isSet(const CommandOption& option) const;
    // The last value given, else the default value.
    std::string value(std::string_view name) const;
    std::string value(const CommandOption& option) const;
    // Every value given, in order, else the default value alone (none without one).
    std::vector<std::string> values(std::string_view name) const;
    std::vector<std::string> values(const CommandOption& option) const;
    const std::vector<std::string>& positionalArguments() const { return positional_; }

    // The help: the usage line, the description, and the list of options and arguments,
    // their descriptions wrapped to fit 79 columns.
    std::string helpText(const std::string& usage) const;

  private:
    struct Positional {
        std::string name;
        std::string description;
        std::string syntax;
    };
    const CommandOption* find(std::string_view name) const;
    bool takeValue(const std::string& name, const std::string& argument, size_t& at,
                   const std::vector<std::string>& arguments);

    std::string description_;
    std::vector<CommandOption> options_;
    std::vector<Positional> positionalDefinitions_;
    // What parse found: the options given by one of their names, each with its values.
    std::vector<const CommandOption*> found_;
    std::vector<std::pair<const CommandOption*, std::string>> values_;
    std::vector<std::string> unknown_;
    std::vector<std::string> positional_;
    std::string error_;
};
