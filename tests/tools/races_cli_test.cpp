// zenorama-galaxy races as a user runs it: renaming races in RACE.NM, and its refusals.
#include "tests/tools/galaxy_process.h"
#include "tests/tools/sample_galaxy_cli.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

// RACE.NM: 11 long names of 30 bytes, 11 plural names of 20, 11 adjectives of 12.
size_t FieldOffset(int race, int kind) {
    // Kind 0 is the long name, 1 the plural, 2 the adjective, and races count from 1. Each block
    // starts where the one before ends: 11 * 30 = 330, and 330 + 11 * 20 = 550. The adjective of
    // race 11 is thus at 550 + 10 * 12 = 670.
    const size_t start[3] = {0, 330, 550};
    const size_t width[3] = {30, 20, 12};
    return start[kind] + size_t(race - 1) * width[kind];
}

// Edits an expected copy in memory, not the file on disk. The text is padded with blanks to the
// field's width, or cut to it, so the replacement keeps the length and later fields stay at their
// offsets. An empty text gives a field of blanks.
void PutField(std::string& file, int race, int kind, const std::string& ansi) {
    const size_t width[3] = {30, 20, 12};
    std::string field = ansi;
    field.resize(width[kind], ' ');
    file.replace(FieldOffset(race, kind), width[kind], field);
}

class RacesCli : public SampleGalaxyCli {
  protected:
    // A file that cannot be opened reads as an empty string, so comparing two results alone does
    // not prove that the file exists.
    std::string Contents(const char* name) const {
        std::ifstream in(temp.filePath(QString("galaxy/") + name).toStdString(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(RacesCli, SetRenamesRacesInRaceNmAndLeavesTheOtherFilesAsTheyWere) {
    const std::string races = Contents("RACE.NM");
    const std::string others[3] = {Contents("PLANET.NM"), Contents("XYPLAN.DAT"),
                                   Contents("SHIP.HST")};
    // 11 * (30 + 20 + 12) bytes; this also rules out an empty read before the comparison below.
    ASSERT_EQ(races.size(), 682u);
    // Commas after the second belong to the name. The adjective is 25 bytes in UTF-8 (11 * 2 + 3)
    // but 12 in Windows-1252, which just fills its field, so the limit must count stored bytes.
    const RunResult run =
        Galaxy({"races", Dir(), "--set", "3,long,\u00DCnder the Veil, Reach", "--set",
                "11,adjective,\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9"
                "\u00E9\u00E9\u00E9\u00E9\u00E9\u20AC",
                "--set", "5,plural,", "--set", "3,long,Final, after all"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    std::string expected = races;
    PutField(expected, 3, 0, "Final, after all"); // the last --set of a name holds
    // In Windows-1252 \xE9 is e acute and \x80 the euro sign.
    PutField(expected, 11, 2, std::string(11, '\xE9') + "\x80");
    PutField(expected, 5, 1, "");
    EXPECT_EQ(Contents("RACE.NM"), expected);
    EXPECT_EQ(Contents("PLANET.NM"), others[0]);
    EXPECT_EQ(Contents("XYPLAN.DAT"), others[1]);
    EXPECT_EQ(Contents("SHIP.HST"), others[2]);

    const RunResult listed = Galaxy({"races", Dir()});
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    // The tab right after the name shows that the listing drops the blanks that pad the field.
    EXPECT_NE(listed.out.find("3\tFinal, after all\t"), std::string::npos) << listed.out;
    EXPECT_NE(listed.out.find("\u00E9\u20AC\n"), std::string::npos) << listed.out;
}

// Every value is checked before anything is written: one refusal among good values
// leaves RACE.NM as it was.
TEST_F(RacesCli, ARefusedValueWritesNothing) {
    const std::string races = Contents("RACE.NM");
    // The lengths are tried close to the limit: 31 characters for a long name of 30, and 13
    // accented letters for an adjective of 12.
    struct Case {
        const char* value;
        const char* message;
    } const cases[] = {
        {"0,long,Nobody", "RACE must be a number from 1 to 11"},
        {"12,long,Nobody", "RACE must be a number from 1 to 11"},
        {"two,long,Nobody", "RACE must be a number from 1 to 11"},
        {"1,short,Nobody", "KIND must be long, plural or adjective"},
        {"1,long", "expected RACE,KIND,TEXT"},
        {"1,long,\u65E5\u672C", "U+65E5 cannot be stored"},
        {"1,long,Thirty-one characters in a name", "a long name holds at most 30"},
        {"1,plural,Twenty-one characters!", "a plural name holds at most 20"},
        {"1,adjective,\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9"
         "\u00E9",
         "an adjective holds at most 12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The good rename comes first, so a tool that wrote each value as it went would already
        // have changed the file when it met the bad one.
        const RunResult run =
            Galaxy({"races", Dir(), "--set", "2,long,Good", "--set", QString::fromUtf8(c.value)});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.value), std::string::npos) << run.err;
        EXPECT_EQ(Contents("RACE.NM"), races);
    }
}

// A control character would act on a terminal that shows the name: refused, and shown
// escaped in the message.
TEST_F(RacesCli, RefusesControlCharacters) {
    const std::string races = Contents("RACE.NM");
    struct Case {
        const char* value;
        const char* message;
    } const cases[] = {
        {"1,long,Esc\x1b[2J", "'1,long,Esc\\x1b[2J': a long name cannot hold a control "
                              "character (byte 0x1B)"},
        {"1,plural,Tab\tbed", "'1,plural,Tab\\x09bed': a plural name cannot hold a control "
                              "character (byte 0x09)"},
        {"1,adjective,Del\x7F", "an adjective cannot hold a control character (byte 0x7F)"},
        {"1,long,Two\r\nlines", "(byte 0x0D)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const RunResult run = Galaxy({"races", Dir(), "--set", QString::fromUtf8(c.value)});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // The message must show the escaped form without the raw byte beside it. Line feed is not
        // in the set, so line ends in the message pass.
        EXPECT_EQ(run.err.find_first_of("\x1b\t\x7f\r"), std::string::npos) << run.err;
        EXPECT_EQ(Contents("RACE.NM"), races);
    }
}

// A name typed on a terminal that does not send UTF-8 (a Latin-1 \xE9 for e acute) is
// refused as bytes that are not UTF-8, not as a character Windows-1252 lacks.
TEST_F(RacesCli, RefusesANameThatIsNotUtf8AsSuch) {
    const std::string races = Contents("RACE.NM");
    // The arguments go as plain byte strings here: QString::fromUtf8 would turn the lone \xE9 into
    // U+FFFD, and the tool would receive valid UTF-8.
    const GalaxyRun run = RunGalaxy({"races", Dir().toStdString(), "--set", "2,long,Caf\xE9 Rim"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("'2,long,Caf? Rim': the name is not valid UTF-8"), std::string::npos)
        << run.err;
    // U+FFFD in the message would mean that the name was decoded first and then refused for its
    // replacement character.
    EXPECT_EQ(run.err.find("U+FFFD"), std::string::npos) << run.err;
    EXPECT_EQ(Contents("RACE.NM"), races);
}

TEST_F(RacesCli, AGalaxyThatCannotBeReadIsExitOne) {
    // The --set value is a good one, so the exit code 1 comes from the galaxy; refused values give
    // 2.
    const RunResult run = Galaxy({"races", temp.filePath("missing"), "--set", "1,long,X"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("PLANET.NM"), std::string::npos) << run.err;
}

} // namespace
