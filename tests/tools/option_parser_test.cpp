// The command line's parser: what it takes as options, values and positional arguments,
// what it refuses and in which words, and how its help lays out and wraps entries.
#include "option_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Feeds argument lists to a parser and compares its verdict, error text, positional arguments and
// option values with expected ones, then checks a help text as one whole string. The parser built
// here serves the two parsing tests, and each parse gets a fresh one, so nothing carries over
// between cases. The help test declares its own options, since its expected columns depend on
// their lengths.
OptionParser Declared() {
    OptionParser parser;
    parser.addOption(CommandOption(std::vector<std::string>{"h", "help"}, "Show this help."));
    // The third argument names a value and makes the option take one; json has none, which is why
    // "--json=1" is refused. The fourth is the default, so value("zoom") is "3" when no zoom is
    // given.
    parser.addOptions({CommandOption("json", "As JSON."), CommandOption("zoom", "Zoom.", "N", "3"),
                       CommandOption("set", "Rename.", "R,K,T")});
    parser.addPositionalArgument("DIR", "Galaxy directory.", "[DIR]");
    return parser;
}

struct ParseCase {
    std::vector<std::string> arguments;
    bool ok;
    const char* error;
    // Checked on refusals too: "--jsn d" fails, yet "d" is still collected.
    std::vector<std::string> positional;
    const char* zoom; // value("zoom")
    bool json;
};

TEST(OptionParser, ReadsOptionsValuesAndPositionalArguments) {
    // One dash before a long name works like two. An option with a value takes the next argument
    // whatever it looks like, so "--zoom --json" sets zoom to "--json" and leaves json unset. Of
    // two zooms the later one counts.
    const ParseCase cases[] = {
        {{"d"}, true, "", {"d"}, "3", false},
        {{"--json", "d"}, true, "", {"d"}, "3", true},
        {{"-json", "d"}, true, "", {"d"}, "3", true},
        {{"d", "--zoom", "5"}, true, "", {"d"}, "5", false},
        {{"--zoom=7", "--zoom", "8"}, true, "", {}, "8", false},
        {{"-zoom=", "d"}, true, "", {"d"}, "", false},
        {{"--zoom", "--json"}, true, "", {}, "--json", false},
        {{"-", "--", "--json", "-x"}, true, "", {"-", "--json", "-x"}, "3", false},
        {{""}, true, "", {""}, "3", false},
        {{"--jsn", "d"}, false, "Unknown option 'jsn'.", {"d"}, "3", false},
        {{"-platform", "x"}, false, "Unknown option 'platform'.", {"x"}, "3", false},
        {{"--a", "--b=1", "-c"}, false, "Unknown options: a, b, c.", {}, "3", false},
        {{"--json=1"}, false, "Unexpected value after '--json'.", {}, "3", true},
        {{"d", "--zoom"}, false, "Missing value after '--zoom'.", {"d"}, "3", false},
        {{"--zoom"}, false, "Missing value after '--zoom'.", {}, "3", false},
    };
    for (const ParseCase& c : cases) {
        std::string line;
        for (const std::string& a : c.arguments) {
            // The brackets keep an empty argument visible in the trace, as [].
            line += "[" + a + "]";
        }
        SCOPED_TRACE(line);
        OptionParser parser = Declared();
        EXPECT_EQ(parser.parse(c.arguments), c.ok);
        EXPECT_EQ(parser.errorText(), c.error);
        EXPECT_EQ(parser.positionalArguments(), c.positional);
        EXPECT_EQ(parser.value("zoom"), c.zoom);
        EXPECT_EQ(parser.isSet("json"), c.json);
        EXPECT_FALSE(parser.isSet("nonesuch"));
    }
}

TEST(OptionParser, KeepsEveryValueOfARepeatedOptionAndTellsShortFromLongNames) {
    OptionParser parser = Declared();
    ASSERT_TRUE(parser.parse({"--set", "1,long,A", "-set=2,plural,B", "-h"}));
    EXPECT_EQ(parser.values("set"), (std::vector<std::string>{"1,long,A", "2,plural,B"}));
    EXPECT_TRUE(parser.isSet("help"));
    // An option object that carries just the short name finds the option declared as h and help.
    EXPECT_TRUE(parser.isSet(CommandOption("h", "")));
    EXPECT_FALSE(parser.isSet("zoom")); // a default value is no value given
    EXPECT_EQ(parser.values("zoom"), std::vector<std::string>{"3"});
    EXPECT_TRUE(parser.values("json").empty());
}

TEST(OptionParser, HelpListsOptionsAndArgumentsInOneColumnAndWrapsAtBlanks) {
    OptionParser parser;
    parser.setDescription("Does one thing.");
    parser.addOption(CommandOption(std::vector<std::string>{"h", "help"}, "Show this help."));
    parser.addOption(CommandOption("size",
                                   "Width and height in galaxy units, each from one to "
                                   "sixty-five thousand five hundred and thirty-five.",
                                   "W,H"));
    parser.addPositionalArgument("DIRECTORY", "Galaxy directory.", "DIR");
    // The longest entry, "--size <W,H>", has 12 characters; with an indent of 2 and a gap of 2,
    // all the descriptions start after 16. The first size line is 77 characters long, and
    // "thousand" would bring it to 86, so it wraps.
    EXPECT_EQ(parser.helpText("Usage: x"),
              "Usage: x\n"
              "Does one thing.\n"
              "\n"
              "Options:\n"
              "  -h, --help    Show this help.\n"
              "  --size <W,H>  Width and height in galaxy units, each from one to sixty-five\n"
              "                thousand five hundred and thirty-five.\n"
              "\n"
              "Arguments:\n"
              "  DIRECTORY     Galaxy directory.\n");
}

} // namespace
