// The race names dialog: 33 fields in the table's order, their limits, OK and Cancel, and
// the names as RACE.NM stores them.
#include "model/galaxy.h"
#include "model/galaxy_files.h"
#include "model/modified.h"
#include "platform/testing/testing.h"
#include "resources/ids.h"
#include "ships/race_dialog.h"
#include "tests/ships/dialog_fixture.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

namespace t = platform::testing;

class RaceDialogTest : public DialogTest {
  protected:
    // Race r's names: "Long r", "Plural r", "Adj r".
    void SetUp() override {
        DialogTest::SetUp();
        GalaxyBuilder galaxy;
        for (int race = 1; race <= NUM_RACES; ++race) {
            const std::string n = std::to_string(race);
            galaxy.Race(race, ("Long " + n).c_str(), ("Plural " + n).c_str(), ("Adj " + n).c_str());
        }
        Load(galaxy);
    }
    // Races count from 1 in the tests and from 0 in the table, so race 5 is row 4.
    static std::string Name(int race, int kind) { return szRaceNames[race - 1][kind]; }
    static HWND FieldOf(HWND hDlg, int race, int kind) {
        return GetDlgItem(hDlg, RaceFieldId(race, kind));
    }
};

// The ids run in three blocks of 11, one for each kind: long names from 101, plurals from 112,
// adjectives from 123. Race 10's plural is 112 + 9 = 121. The literal ids and texts pin this down,
// since the loop takes its ids from RaceFieldId itself and could not notice a shifted block.
TEST_F(RaceDialogTest, EachFieldShowsItsRaceAndKind) {
    EXPECT_EQ(RaceFieldId(1, RACE_LONG), 101);
    EXPECT_EQ(RaceFieldId(11, RACE_LONG), 111);
    EXPECT_EQ(RaceFieldId(1, RACE_PLURAL), 112);
    EXPECT_EQ(RaceFieldId(10, RACE_PLURAL), 121);
    EXPECT_EQ(RaceFieldId(1, RACE_ADJECTIVE), 123);
    EXPECT_EQ(RaceFieldId(11, RACE_ADJECTIVE), 133);
    OpenRaces([&](HWND hDlg) {
        EXPECT_EQ(Text(hDlg, 121), "Plural 10");
        EXPECT_EQ(Text(hDlg, 133), "Adj 11");
        for (int race = 1; race <= NUM_RACES; ++race) {
            for (int kind = 0; kind < 3; ++kind) {
                EXPECT_EQ(Text(hDlg, RaceFieldId(race, kind)), Name(race, kind))
                    << "race " << race << " kind " << kind;
            }
        }
        Cancel(hDlg);
    });
}

// Names of the longest length survive OK; a character typed beyond it is refused.
TEST_F(RaceDialogTest, NamesOfTheLongestLengthSurviveAndLongerOnesCannotBeTyped) {
    const char* longest[3] = {"Thirty characters in this name", "Twenty chars plural.",
                              "Twelve chars"};
    for (int kind = 0; kind < 3; ++kind) {
        // Checks that the samples are exactly 30, 20 and 12 characters, so that one more character
        // is really one too many.
        ASSERT_EQ(std::strlen(longest[kind]), size_t(RACE_NAME_MAX[kind]));
        // Written straight into race 5's row before the dialog opens, so the fields start out
        // full.
        std::strcpy(szRaceNames[4][kind], longest[kind]);
    }
    std::string typedTexts[3];
    OpenRaces([&](HWND hDlg) {
        for (int kind = 0; kind < 3; ++kind) {
            // TypeText adds to what the field holds, where the fixture's Type would replace it; a
            // full field must ignore all three letters.
            t::TypeText(FieldOf(hDlg, 5, kind), "XYZ");
            typedTexts[kind] = Text(hDlg, RaceFieldId(5, kind));
        }
        Press(hDlg, IDOK);
    });
    for (int kind = 0; kind < 3; ++kind) {
        EXPECT_EQ(typedTexts[kind], longest[kind]);
        EXPECT_EQ(Name(5, kind), longest[kind]);
    }
    EXPECT_FALSE(bGalaxyModified); // nothing differs
}

TEST_F(RaceDialogTest, OkWritesBackEveryNameAndAClearedOneIsSavedAsSpaces) {
    OpenRaces([&](HWND hDlg) {
        Type(hDlg, RaceFieldId(3, RACE_LONG), "The Kessari Reach");
        Type(hDlg, RaceFieldId(10, RACE_PLURAL), "");
        Type(hDlg, RaceFieldId(11, RACE_ADJECTIVE), "Aurelic");
        Press(hDlg, IDOK);
    });
    EXPECT_EQ(Name(3, RACE_LONG), "The Kessari Reach");
    EXPECT_EQ(Name(10, RACE_PLURAL), "");
    EXPECT_EQ(Name(11, RACE_ADJECTIVE), "Aurelic");
    // A name nobody touched comes back from its field unchanged.
    EXPECT_EQ(Name(4, RACE_LONG), "Long 4");
    EXPECT_TRUE(bGalaxyModified);

    const std::vector<uint8_t> file = SavedFile(szRaceFile);
    // RACE.NM holds all long names, then all plurals, then all adjectives, at fixed widths: 11 *
    // (30 + 20 + 12) = 682 bytes. Plurals start at 11 * 30 = 330 and adjectives at 330 + 11 * 20 =
    // 550.
    ASSERT_EQ(file.size(), 682u);
    auto field = [&](size_t offset, size_t width) {
        return std::string(file.begin() + long(offset), file.begin() + long(offset + width));
    };
    EXPECT_EQ(field(2 * 30, 30), "The Kessari Reach             ");
    // Race 10's plural is an empty string in memory but 20 spaces in the file, so the fields
    // behind it keep their offsets.
    EXPECT_EQ(field(330 + 9 * 20, 20), std::string(20, ' '));
    EXPECT_EQ(field(550 + 10 * 12, 12), "Aurelic     ");
    // Race 9's plural, right before the cleared one, shows that the blanks did not spill over.
    EXPECT_EQ(field(330 + 8 * 20, 20), "Plural 9            ");
}

TEST_F(RaceDialogTest, CancelKeepsEveryName) {
    char before[NUM_RACES][3][31];
    // The whole table is compared, bytes after the terminators included, so a write to any other
    // name would show too.
    std::memcpy(before, szRaceNames, sizeof before);
    OpenRaces([&](HWND hDlg) {
        Type(hDlg, RaceFieldId(1, RACE_LONG), "Changed");
        Type(hDlg, RaceFieldId(7, RACE_ADJECTIVE), "");
        Cancel(hDlg);
    });
    EXPECT_EQ(std::memcmp(before, szRaceNames, sizeof before), 0);
    EXPECT_FALSE(bGalaxyModified);
}

} // namespace
