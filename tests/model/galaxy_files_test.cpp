/*
 * Checks how the four galaxy files are turned into the planet, race and ship tables and back. Most
 * tests fill file images at fixed byte offsets, put them in the scratch directory, load them, then
 * look at the tables or save again and compare the bytes. The tables are shared with global state:
 * the galaxy range, the ship counters and the two ship header bytes. A test therefore sets
 * whatever globals it depends on before it loads, and plants different values where it must prove
 * that a load replaced them or left them alone.
 */
#include "galaxy_files_fixture.h"

#include "model/galaxy_files.h"
#include "model/galaxy_name.h"

#include <cstring>
#include <random>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST_F(GalaxyFilesTest, SavingWhatWasLoadedReproducesEveryByte) {
    // The comparison below can hold only for name fields without a 0 byte: such a field is saved
    // with spaces from the 0 on.
    GalaxyImages images = RandomImages();
    // The usual kinds of names among the random ones.
    Put(images.names, 0, Field("  Leading", 20));
    Put(images.names, 20, Field("Inner  spaces  here", 20));
    Put(images.names, 40, Field("ExactlyTwentyLetters", 20));
    Put(images.names, 60, Field("", 20));
    Put(images.names, 80, Field("\xC9toile \xFC\x80\x81", 20));
    // RACE.NM holds three blocks of 11 fields: long names of 30 bytes from 0, plurals of 20 from
    // 330, adjectives of 12 from 550.
    Put(images.races, 0, Field("", 30));
    Put(images.races, 330, Field("TwentyCharacterNames", 20));
    for (int slot : {0, 17, 499}) { // empty slots that still carry bytes
        // The word at offset 2 of a 107-byte slot is the race, and race 0 marks the slot as empty.
        // For slot 17 that is byte 2 + 1819 + 2 = 1823. The other bytes of the slot stay and must
        // come back from the save.
        PutWord(images.ships, 2 + slot * 107 + 2, 0);
    }
    WriteGalaxy(images);

    ASSERT_EQ(Load(), 0);
    ASSERT_EQ(Save(), 0);

    EXPECT_EQ(ReadBytes("PLANET.NM"), images.names);
    EXPECT_EQ(ReadBytes("XYPLAN.DAT"), images.coords);
    EXPECT_EQ(ReadBytes("RACE.NM"), images.races);
    EXPECT_EQ(ReadBytes("SHIP.HST"), images.ships); // header bytes included
}

TEST_F(GalaxyFilesTest, FieldsLoadLittleEndianIntoTheirRecords) {
    GalaxyImages images;
    PutWord(images.coords, 6 * 3, 0x1234);
    PutWord(images.coords, 6 * 3 + 2, 0xBEEF);
    Put(images.coords, 6 * 3 + 4, {0x5A, 0x01});
    // Two header bytes come first, so slot 9 starts at 2 + 963 = 965.
    const size_t ship = 2 + 9 * 107;
    PutWord(images.ships, ship + 0, 4242);
    PutWord(images.ships, ship + 2, 11);
    Put(images.ships, ship + 4, {'a', 'b', 'c'});
    // Coordinates sit at an odd offset: the fields follow each other in the file without
    // alignment.
    PutWord(images.ships, ship + 13, 2100);
    PutWord(images.ships, ship + 37, 0xA1A2);
    Put(images.ships, ship + 45, Field("Wanderer", 20));
    PutWord(images.ships, ship + 75, 0xB1B2);
    // Word 14 of the block that starts at 75: 75 + 14 * 2 = 103. The money at 105 then ends the
    // record at 107.
    PutWord(images.ships, ship + 103, 0xC1C2);
    PutWord(images.ships, ship + 105, 65535);
    // Race 10 is the last one: 550 + 120 = 670, and its 12 bytes end the file at 682.
    Put(images.races, 550 + 10 * 12, Field("Last", 12));
    WriteGalaxy(images);

    ASSERT_EQ(Load(), 0);

    EXPECT_EQ(Planet(3).xCoord, 0x1234);
    EXPECT_EQ(Planet(3).yCoord, 0xBEEF);
    EXPECT_EQ(Planet(3).Char1, 0x5A);
    EXPECT_EQ(Planet(3).bUnplaced, 1);
    // The 6-byte record has no room for the ID, which is the index plus 1.
    EXPECT_EQ(Planet(3).ID, 4);
    EXPECT_EQ(Planet(499).ID, 500);
    const SHIPDATA& s = Ship(9);
    // The casts compare the sixteen stored bits, so a value such as 65535 matches even in a signed
    // field.
    EXPECT_EQ(uint16_t(s.wID), 4242);
    EXPECT_EQ(uint16_t(s.wRace), 11);
    EXPECT_EQ(std::string(s.sCode, 3), "abc");
    EXPECT_EQ(uint16_t(s.xCoord), 2100);
    EXPECT_EQ(uint16_t(s.wUnkown[0]), 0xA1A2);
    // Unlike planet and race names, a ship name keeps its padding, so it is read by length and not
    // up to a terminator.
    EXPECT_EQ(std::string(s.sName, 20), "Wanderer            ");
    EXPECT_EQ(uint16_t(s.wUnkown2[0]), 0xB1B2);
    EXPECT_EQ(uint16_t(s.wUnkown2[14]), 0xC1C2);
    EXPECT_EQ(uint16_t(s.wMoney), 65535);
    EXPECT_STREQ(szRaceNames[10][RACE_ADJECTIVE], "Last");
}

// One name on its way through a load and a save. What is written can differ from the field:
// everything behind a 0 byte is replaced by spaces.
struct TrimCase {
    Bytes field;         // the 20 bytes of a PLANET.NM record
    const char* name;    // as loaded
    std::string written; // as saved
};

// Only trailing spaces are dropped; leading and inner ones belong to the name. A name of 20
// characters fills its field, which then has neither padding nor a terminator.
TEST_F(GalaxyFilesTest, NamesAreTrimmedOnLoadAndPaddedOnSave) {
    const TrimCase cases[] = {
        {Field("Orsk", 20), "Orsk", "Orsk                "},
        {Field("  Orsk Prime", 20), "  Orsk Prime", "  Orsk Prime        "},
        {Field("ExactlyTwentyLetters", 20), "ExactlyTwentyLetters", "ExactlyTwentyLetters"},
        {Field("", 20), "", std::string(20, ' ')},
        {Field(std::string("Ab\0Cd  ", 7), 20), "Ab", "Ab                  "},
        {Field(std::string("\0Zeta", 5), 20), "", std::string(20, ' ')},
        // Spaces before a 0 byte trail the name too: the name reads back as it saves.
        {Field(std::string("Ab  \0Cd", 8), 20), "Ab", "Ab                  "},
        {Field("\xE9\x80  \xFF", 20), "\xE9\x80  \xFF", "\xE9\x80  \xFF               "},
    };
    GalaxyImages images;
    for (size_t i = 0; i < std::size(cases); ++i) {
        Put(images.names, i * 20, cases[i].field);
    }
    WriteGalaxy(images);
    ASSERT_EQ(Load(), 0);
    ASSERT_EQ(Save(), 0);
    const Bytes saved = ReadBytes("PLANET.NM");
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(Planet(static_cast<int>(i)).szPlanetName, cases[i].name);
        // Compares the raw record, padding included: case 6 is bytes 120 to 139.
        EXPECT_EQ(std::string(saved.begin() + long(i * 20), saved.begin() + long(i * 20 + 20)),
                  cases[i].written);
    }
}

TEST_F(GalaxyFilesTest, RaceNamesKeepTheirFieldWidths) {
    GalaxyImages images;
    Put(images.races, 0, Field(" The Long Name Of Race One  x", 30));
    // Exactly 30 characters, so the loaded string needs a terminator that the file does not
    // supply.
    Put(images.races, 10 * 30, Field("ThirtyCharactersOfLongRaceName", 30));
    Put(images.races, 330 + 20, Field("Plurals", 20));
    // Race 5 has bytes 610 to 621, again a full field.
    Put(images.races, 550 + 5 * 12, Field("TwelveLetter", 12));
    WriteGalaxy(images);
    ASSERT_EQ(Load(), 0);
    EXPECT_STREQ(szRaceNames[0][RACE_LONG], " The Long Name Of Race One  x");
    EXPECT_STREQ(szRaceNames[10][RACE_LONG], "ThirtyCharactersOfLongRaceName");
    EXPECT_STREQ(szRaceNames[1][RACE_PLURAL], "Plurals");
    EXPECT_STREQ(szRaceNames[5][RACE_ADJECTIVE], "TwelveLetter");
    // A field of nothing but spaces, as the image starts out, loads as an empty string.
    EXPECT_STREQ(szRaceNames[5][RACE_LONG], "");

    std::strcpy(szRaceNames[3][RACE_PLURAL], "Four");
    ASSERT_EQ(Save(), 0);
    const Bytes saved = ReadBytes("RACE.NM");
    // 11 * (30 + 20 + 12) = 682. The slices below rely on this size.
    ASSERT_EQ(saved.size(), 682u);
    EXPECT_EQ(Bytes(saved.begin() + 330 + 60, saved.begin() + 330 + 80), Field("Four", 20));
    EXPECT_EQ(Bytes(saved.begin() + 550 + 60, saved.begin() + 550 + 72), Field("TwelveLetter", 12));
}

// ---- The galaxy range in the Char1 bytes --------------------------------------------

struct RangeCase {
    const char* what;
    uint16_t stored[4];  // XFrom, XTo, YFrom, YTo as saved, or all 0 for none
    uint8_t unplaced[8]; // bUnplaced of planets 1 to 8
    uint16_t loaded[4];  // the range after the load, which starts from 1100, 2900, 1200, 2800
};

TEST_F(GalaxyFilesTest, RangeComesBackFromTheSpareBytes) {
    // The expected values show two ways of reading. Eight bytes that form a proper range are taken
    // whole, so 512 comes back although its low byte is 0. Otherwise records count one by one: a
    // low byte replaces the word, giving 5 for planet 1's stray byte, and a high byte adds 256
    // times itself, giving 1100 + 3 * 256 = 1868. With all eight bytes 0 the range stays, even if
    // the planets are removed.
    const RangeCase cases[] = {
        {"no range stored", {0, 0, 0, 0}, {}, {1100, 2900, 1200, 2800}},
        {"no range stored, planets removed",
         {0, 0, 0, 0},
         {1, 1, 1, 1, 1, 1, 1, 1},
         {1100, 2900, 1200, 2800}},
        {"non-zero low bytes", {1001, 2999, 1503, 2501}, {}, {1001, 2999, 1503, 2501}},
        {"non-zero low bytes, removed",
         {1001, 2999, 1503, 2501},
         {1, 0, 1, 1, 0, 0, 1, 1},
         {1001, 2999, 1503, 2501}},
        {"zero low bytes", {512, 2560, 256, 2560}, {}, {512, 2560, 256, 2560}},
        {"zero low bytes, removed",
         {512, 2560, 256, 2560},
         {1, 1, 0, 1, 1, 0, 0, 0},
         {512, 2560, 256, 2560}},
        {"one zero low byte", {512, 3000, 1000, 3000}, {}, {512, 3000, 1000, 3000}},
        {"zero high bytes", {10, 255, 1, 200}, {}, {10, 255, 1, 200}},
        // A stray byte, not a range: all eight would give 5..0 x 0..0, so each record
        // counts only where its third word is not 0.
        {"stray byte of planet 1", {5, 0, 0, 0}, {}, {5, 2900, 1200, 2800}},
        {"stray bytes, planet 2 removed",
         {0x0300, 0, 0, 0},
         {0, 1},
         {1100 + 768, 2900, 1200, 2800}},
        {"inverted y", {1000, 3000, 3000, 1000}, {}, {1000, 3000, 3000, 1000}},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        GalaxyImages images;
        for (int k = 0; k < 8; ++k) {
            // Each word takes two planets, low byte first: 2999 is 0x0BB7, so planet 3 gets 0xB7
            // and planet 4 gets 0x0B.
            const uint16_t value = c.stored[k / 2];
            const uint8_t char1 = k % 2 == 0 ? uint8_t(value & 0xFF) : uint8_t(value >> 8);
            Put(images.coords, size_t(k) * 6 + 4, {char1, c.unplaced[k]});
        }
        WriteGalaxy(images);
        // Set again for each case, because a load that finds no range keeps the current one and
        // would show the previous case's values.
        wGalaxyXFrom = 1100, wGalaxyXTo = 2900, wGalaxyYFrom = 1200, wGalaxyYTo = 2800;
        ASSERT_EQ(Load(), 0);
        EXPECT_EQ(wGalaxyXFrom, c.loaded[0]);
        EXPECT_EQ(wGalaxyXTo, c.loaded[1]);
        EXPECT_EQ(wGalaxyYFrom, c.loaded[2]);
        EXPECT_EQ(wGalaxyYTo, c.loaded[3]);
    }
}

TEST_F(GalaxyFilesTest, RangeStoredWithTheNameSurvivesSaveAndLoad) {
    WriteGalaxy(GalaxyImages{});
    ASSERT_EQ(Load(), 0);
    EXPECT_EQ(wGalaxyXFrom, 1000);
    EXPECT_EQ(wGalaxyYTo, 3000);

    // All four low bytes are 0, so the range survives only if the eight bytes are read as a whole.
    wGalaxyXFrom = 512, wGalaxyXTo = 2560, wGalaxyYFrom = 768, wGalaxyYTo = 4096;
    StoreGalaxyName("Round trip");
    ASSERT_EQ(Save(), 0);
    // Overwritten so that the values checked below can only come from the file.
    wGalaxyXFrom = wGalaxyXTo = wGalaxyYFrom = wGalaxyYTo = 1;
    ASSERT_EQ(Load(), 0);
    EXPECT_EQ(wGalaxyXFrom, 512);
    EXPECT_EQ(wGalaxyXTo, 2560);
    EXPECT_EQ(wGalaxyYFrom, 768);
    EXPECT_EQ(wGalaxyYTo, 4096);
    char szName[GALAXY_NAME_BUFFER];
    EXPECT_STREQ(GetGalaxyName(szName), "Round trip");
}

// ---- Ships ----------------------------------------------------------------------------

TEST_F(GalaxyFilesTest, ShipCountersFollowTheSlotsInUse) {
    // The new ID is one above the highest ID in a slot with a race, wherever that slot stands, and
    // 0 when no slot is in use.
    struct Case {
        std::vector<std::pair<uint16_t, uint16_t>> slots; // (id, race) from slot 0 on
        int16_t count;
        int16_t newId;
    };
    const Case cases[] = {
        {{{7, 3}, {30, 1}}, 2, 31},
        {{{30, 1}, {7, 3}}, 2, 31},
        {{{30, 0}, {7, 3}, {0, 0}, {12, 11}}, 2, 13}, // an empty slot's id does not count
        {{}, 0, 0},
    };
    // The last case follows one that left 2 and 13, so it passes only if the load starts the
    // counters afresh.
    for (const Case& c : cases) {
        GalaxyImages images;
        for (size_t slot = 0; slot < c.slots.size(); ++slot) {
            PutWord(images.ships, 2 + slot * 107, c.slots[slot].first);
            PutWord(images.ships, 2 + slot * 107 + 2, c.slots[slot].second);
        }
        WriteGalaxy(images);
        ASSERT_EQ(Load(), 0);
        EXPECT_EQ(iShipCount, c.count);
        EXPECT_EQ(iNewShipID, c.newId);
    }
}

TEST_F(GalaxyFilesTest, ShipHeaderIsKeptAndStartsAsZeros) {
    // The header bytes are global, so an earlier load may have filled them.
    bShipHeader[0] = bShipHeader[1] = 0;
    ASSERT_EQ(Save(), 0); // a galaxy made from scratch
    Bytes saved = ReadBytes("SHIP.HST");
    // 2 + 500 * 107 = 53502.
    ASSERT_EQ(saved.size(), 53502u);
    EXPECT_EQ(saved[0], 0);
    EXPECT_EQ(saved[1], 0);

    // Non-zero values, to tell bytes carried from load to save from the zeros written above.
    saved[0] = 0x42, saved[1] = 0xF7;
    WriteBytes("SHIP.HST", saved);
    ASSERT_EQ(Load(), 0);
    ASSERT_EQ(Save(), 0);
    saved = ReadBytes("SHIP.HST");
    EXPECT_EQ(saved[0], 0x42);
    EXPECT_EQ(saved[1], 0xF7);
    bShipHeader[0] = bShipHeader[1] = 0;
}

// ---- Short and missing files ------------------------------------------------------

TEST_F(GalaxyFilesTest, ShortFilesLoadWithTheMissingBytesAsZeros) {
    GalaxyImages images = RandomImages();
    images.names.resize(20 * 3 + 7);       // cut inside the fourth name
    images.coords.resize(6 * 10 + 3);      // cut inside the eleventh record
    images.races.clear();                  // empty
    images.ships.resize(2 + 107 * 2 + 50); // cut inside the third slot
    WriteGalaxy(images);
    // Old values in the tables show that a load clears what the files no longer cover, instead of
    // skipping it.
    for (int k = 0; k < NUM_PLANETS; ++k) {
        std::strcpy(Planet(k).szPlanetName, "old");
        Planet(k).xCoord = Planet(k).yCoord = 77;
    }
    std::strcpy(szRaceNames[4][RACE_LONG], "old");

    ASSERT_EQ(Load(), 0);

    EXPECT_EQ(std::strlen(Planet(3).szPlanetName), 7u);
    EXPECT_STREQ(Planet(4).szPlanetName, "");
    EXPECT_STREQ(Planet(499).szPlanetName, "");
    EXPECT_EQ(Planet(10).xCoord, images.coords[60] | (images.coords[61] << 8));
    // Record 10 starts at byte 60 and the file ends after byte 62, so only the low byte of y is
    // there and the high byte counts as 0.
    EXPECT_EQ(Planet(10).yCoord, images.coords[62]);
    EXPECT_EQ(Planet(10).Char1, 0);
    EXPECT_EQ(Planet(11).xCoord, 0);
    EXPECT_EQ(Planet(499).yCoord, 0);
    EXPECT_STREQ(szRaceNames[4][RACE_LONG], "");
    // Slot 2 starts at byte 216 and has 50 bytes left: enough for the ID, but not for the money at
    // offset 105.
    EXPECT_EQ(uint16_t(Ship(2).wID), images.ships[2 + 214] | (images.ships[2 + 215] << 8));
    EXPECT_EQ(uint16_t(Ship(2).wMoney), 0);
    EXPECT_EQ(uint16_t(Ship(3).wID), 0);
    EXPECT_EQ(uint16_t(Ship(499).wRace), 0);
}

TEST_F(GalaxyFilesTest, MissingFileFailsAndLeavesTheTablesAsTheyWere) {
    WriteGalaxy(RandomImages());
    // The other three files are complete, so the tables stay as they were only if nothing is
    // stored before all four have been read.
    std::filesystem::remove(PathOf("SHIP.HST"));
    std::strcpy(Planet(0).szPlanetName, "Kept");
    Planet(0).xCoord = 1234;
    std::strcpy(szRaceNames[0][RACE_LONG], "Kept race");
    wGalaxyXFrom = 1111;

    EXPECT_EQ(Load(), 1);
    EXPECT_STREQ(GetGalaxyFileError(), "SHIP.HST: No such file or directory");
    EXPECT_STREQ(Planet(0).szPlanetName, "Kept");
    EXPECT_EQ(Planet(0).xCoord, 1234);
    EXPECT_STREQ(szRaceNames[0][RACE_LONG], "Kept race");
    EXPECT_EQ(wGalaxyXFrom, 1111);
}

TEST_F(GalaxyFilesTest, DirectoryInPlaceOfAFileFailsTheLoad) {
    WriteGalaxy(GalaxyImages{});
    // On Linux a directory can be opened for reading, so a successful open alone does not prove
    // that there is a file to load.
    std::filesystem::remove(PathOf("XYPLAN.DAT"));
    std::filesystem::create_directory(PathOf("XYPLAN.DAT"));
    EXPECT_EQ(Load(), 1);
    EXPECT_STREQ(GetGalaxyFileError(), "XYPLAN.DAT: Is a directory");
}

TEST_F(GalaxyFilesTest, CurrentDirectoryFunctionsUseTheRelativeNames) {
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(Dir());
    std::strcpy(Planet(41).szPlanetName, "Here");
    const int16_t saved = WritePlanets(hPlanets);
    std::strcpy(Planet(41).szPlanetName, "Elsewhere");
    const int16_t loaded = ReadPlanets(hPlanets);
    // The working directory belongs to the whole process. The results are checked only after it is
    // restored, since a failed ASSERT before this line would leave the test in the scratch
    // directory.
    std::filesystem::current_path(previous);
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(loaded, 0);
    EXPECT_STREQ(Planet(41).szPlanetName, "Here");
    for (const char* name : kFiles) {
        EXPECT_TRUE(std::filesystem::is_regular_file(PathOf(name))) << name;
    }
}

} // namespace
