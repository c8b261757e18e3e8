// zenorama-galaxy(1) against the tool: the manual's entry of every command that --help
// lists names every option that the command's --help lists, and what the manual says of
// standard output holds for each command that writes a file, and the bound of render's
// maps is the one the tool keeps.
#include "galaxy_process.h"
#include "new_galaxy_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Manual() {
    std::ifstream in(ZENORAMA_GALAXY_MANUAL);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The lines of text between the line that starts with `from` and the next blank line.
std::vector<std::string> Section(const std::string& help, const std::string& from) {
    std::vector<std::string> lines;
    const size_t start = help.find("\n" + from);
    if (start == std::string::npos) {
        return lines;
    }
    size_t at = help.find('\n', start + 1) + 1;
    for (size_t end; (end = help.find('\n', at)) != std::string::npos && end > at; at = end + 1) {
        lines.push_back(help.substr(at, end - at));
    }
    return lines;
}

// The troff source of one command's entry: from its tagged paragraph to the next
// command's or the next section.
std::string Entry(const std::string& manual, const std::string& command) {
    const std::string tag = ".TP\n.BR " + command + " ";
    const size_t start = manual.find(tag);
    if (start == std::string::npos) {
        return {};
    }
    // Options inside an entry are tagged paragraphs too, but start with \-.
    std::smatch next;
    const std::string rest = manual.substr(start + tag.size());
    std::regex_search(rest, next, std::regex(R"(\n\.TP\n\.BR [a-z]+ |\n\.SH )"));
    return manual.substr(start, tag.size() + (next.empty() ? rest.size() : next.position(0)));
}

TEST(Manual, EachCommandsEntryNamesEveryOptionOfItsHelp) {
    const std::string manual = Manual();
    ASSERT_FALSE(manual.empty()) << ZENORAMA_GALAXY_MANUAL;
    const GalaxyRun general = RunGalaxy({"--help"});
    ASSERT_EQ(general.exitCode, 0);
    const std::vector<std::string> commands = Section(general.out, "Commands:");
    ASSERT_GE(commands.size(), 12u) << general.out;
    const std::regex commandLine(R"(^  (\S+) )"), optionLine(R"(^  (?:-h, )?(--?[a-z][a-z-]*))");
    for (const std::string& line : commands) {
        std::smatch command;
        ASSERT_TRUE(std::regex_search(line, command, commandLine)) << line;
        const std::string entry = Entry(manual, command[1]);
        EXPECT_FALSE(entry.empty()) << "no entry for " << command[1];
        const GalaxyRun help = RunGalaxy({command[1], "--help"});
        ASSERT_EQ(help.exitCode, 0) << command[1];
        for (const std::string& option : Section(help.out, "Options:")) {
            std::smatch name;
            if (!std::regex_search(option, name, optionLine) || name[1] == "--help") {
                continue;
            }
            // troff writes each hyphen of an option as \-.
            const std::string written = std::regex_replace(name[1].str(), std::regex("-"), "\\-");
            EXPECT_NE(entry.find(written), std::string::npos)
                << command[1] << " " << name[1] << " is not in the manual's entry:\n"
                << entry;
        }
    }
}

// The text of a section, from ".SH NAME" to the next section, with the font macros,
// their quotes and troff's escapes taken out and the lines joined by spaces.
std::string SectionText(const std::string& manual, const std::string& name) {
    const size_t start = manual.find(".SH " + name + "\n");
    if (start == std::string::npos) {
        return {};
    }
    const size_t end = manual.find("\n.SH ", start + 1);
    std::string text;
    std::istringstream lines(manual.substr(start, end - start));
    const std::regex macro(R"(^\.(B|I|BR|IR|RB|RI|BI|IB) )");
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(".", 0) == 0 && !std::regex_search(line, macro)) {
            continue;
        }
        line = std::regex_replace(line, macro, "");
        line = std::regex_replace(line, std::regex(R"(\\f[BIR]|")"), "");
        text += std::regex_replace(line, std::regex(R"(\\-)"), "-") + " ";
    }
    return text;
}

using ManualOutputs = NewGalaxyTest;

// The sentence of OUTPUT FILES on standard output names each command that writes a file
// where the command's own answer to - puts it: before "writes to standard output" when it
// writes there, in a clause after it that says "refuse" when it refuses.
TEST_F(ManualOutputs, StandardOutputIsPromisedToTheCommandsThatTakeDash) {
    const std::string section = SectionText(Manual(), "OUTPUT FILES");
    const std::string words = "writes to standard output";
    const size_t said = section.find(words);
    ASSERT_NE(said, std::string::npos) << section;
    const size_t from = section.rfind(". ", said) + 2;
    const std::string promised = section.substr(from, said - from);
    const std::string after =
        section.substr(said + words.size(), section.find(". ", said) - said - words.size());
    const std::string refusal = after.find("refuse") != std::string::npos ? after : "";
    for (const char* command : {"render", "print", "export"}) {
        const ProcessResult run = Galaxy({command, Dir(), "-"});
        const bool writes = run.exitCode == 0 && !run.out.empty();
        EXPECT_NE((writes ? promised : refusal).find(command), std::string::npos)
            << command << " (exit " << run.exitCode << ") in \"" << promised << words << after
            << "\"";
    }
}

// The whole default range at zoom 36 is more than a map can be: the tool says how far
// drawing reaches, and the manual's render entry says the same.
TEST_F(ManualOutputs, RenderEntryGivesTheMapsBound) {
    const ProcessResult run = Galaxy({"render", "--zoom", "36", Dir(), Dir() + "/whole.png"});
    ASSERT_EQ(run.exitCode, 2) << run.err;
    std::smatch reach;
    ASSERT_TRUE(
        std::regex_search(run.err, reach, std::regex(R"(drawing reaches ([0-9.]+ inches))")))
        << run.err;
    const std::string entry = Entry(Manual(), "render");
    EXPECT_NE(entry.find(reach[1].str()), std::string::npos) << reach[1] << " in\n" << entry;
}

} // namespace
