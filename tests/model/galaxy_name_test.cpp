/*
 * Checks the galaxy name and range kept in the planets' Char1 bytes, one byte per planet. Storing
 * puts the range into planets 1 to 8 and the name with its terminator from planet 9 on; reading
 * collects the name again or gives a default text. An update stores the current range, and a new
 * name only if a text source is installed. The last test covers the count of placed planets.
 */
#include "galaxy_fixture.h"

#include "model/galaxy_name.h"

#include <cstring>
#include <string>

namespace {

class GalaxyNameTest : public GalaxyTest {
  protected:
    std::string Name() {
        char szBuf[GALAXY_NAME_BUFFER];
        // Filled with non-zero bytes, so a missing terminator is noticed and not hidden by a
        // chance 0.
        std::memset(szBuf, 'X', sizeof szBuf);
        GetGalaxyName(szBuf);
        EXPECT_NE(std::memchr(szBuf, 0, sizeof szBuf), nullptr) << "not terminated";
        return szBuf;
    }
    // The Char1 bytes of planets from..to (1-based).
    std::string Char1s(int from, int to) {
        std::string bytes;
        for (int planet = from; planet <= to; ++planet) {
            bytes += static_cast<char>(Planet(planet - 1).Char1);
        }
        return bytes;
    }
};

TEST_F(GalaxyNameTest, RangeAndNameGoIntoTheChar1Bytes) {
    wGalaxyXFrom = 0x0201, wGalaxyXTo = 0x0A00, wGalaxyYFrom = 0x0304, wGalaxyYTo = 0x0FFF;
    StoreGalaxyName("Ambervale \xE9");
    EXPECT_EQ(Char1s(1, 8), std::string("\x01\x02\x00\x0A\x04\x03\xFF\x0F", 8));
    // The 11 characters end in planet 19 and the terminator is in planet 20; planet 21 still has
    // its initial 0.
    EXPECT_EQ(Char1s(9, 21), std::string("Ambervale \xE9\0", 12) + '\0');
    EXPECT_EQ(Name(), "Ambervale \xE9");
}

TEST_F(GalaxyNameTest, EmptyNameReadsAsTheDefaultName) {
    Planet(9).Char1 = 'q'; // behind the terminator: never read
    StoreGalaxyName("");
    EXPECT_EQ(Planet(8).Char1, 0);
    EXPECT_EQ(Name(), "Standard galaxy created by HOST.EXE.");
}

TEST_F(GalaxyNameTest, ShorterNameAfterALongerOneLeavesTheTailUnread) {
    const std::string longer = "A much longer galaxy name"; // planets 9 to 33, 0 in 34
    StoreGalaxyName(longer.c_str());
    StoreGalaxyName("Short");
    EXPECT_EQ(Name(), "Short");
    EXPECT_EQ(Char1s(9, 14), std::string("Short\0", 6));
    // Storing stops at the new terminator, so planet 15 on still holds the longer name from its
    // seventh character.
    EXPECT_EQ(Char1s(15, 34), longer.substr(6) + '\0');
}

TEST_F(GalaxyNameTest, LongNamesReadBackWholeAndAlwaysFitTheBuffer) {
    for (size_t length : {191u, 192u, 198u}) {
        SCOPED_TRACE(length);
        std::string name;
        for (size_t i = 0; i < length; ++i) {
            // The running alphabet would reveal a lost or shifted character, which a single
            // repeated letter would not.
            name += static_cast<char>('a' + i % 26);
        }
        StoreGalaxyName(name.c_str());
        EXPECT_EQ(Name(), name);
    }
    // Longer texts are cut to 198 characters; the terminator lands in planet 207.
    StoreGalaxyName(std::string(250, 'z').c_str());
    EXPECT_EQ(Name(), std::string(198, 'z'));
    EXPECT_EQ(Planet(206).Char1, 0);
    // Char1 bytes without any terminator still give a terminated name of 198 characters.
    for (int k = 8; k < NUM_PLANETS; ++k) {
        Planet(k).Char1 = 'w';
    }
    EXPECT_EQ(Name(), std::string(198, 'w'));
}

void SourceText(char* pBuf, int16_t cbBuf) {
    std::string text = "From the info bar " + std::string(300, '!');
    std::strncpy(pBuf, text.c_str(), static_cast<size_t>(cbBuf));
    // The text has 318 characters, and strncpy adds no terminator when it fills the buffer.
    pBuf[cbBuf - 1] = 0;
}

TEST_F(GalaxyNameTest, UpdateTakesTheTextFromTheInstalledSource) {
    wGalaxyXFrom = 1500;
    SetGalaxyNameSource(SourceText);
    UpdateGalaxyName();
    // The source is global; left installed, it would supply the text in the next test too.
    SetGalaxyNameSource(nullptr);
    const std::string name = Name();
    EXPECT_EQ(name.size(), 198u);
    EXPECT_EQ(name.substr(0, 19), "From the info bar !");
    EXPECT_EQ(Planet(0).Char1 | (Planet(1).Char1 << 8), 1500);
}

TEST_F(GalaxyNameTest, UpdateWithoutSourceKeepsTheStoredName) {
    StoreGalaxyName("Kept");
    // The range is written even though the name is kept: YTo belongs to planets 7 and 8.
    wGalaxyYTo = 2222;
    UpdateGalaxyName();
    EXPECT_EQ(Name(), "Kept");
    EXPECT_EQ(Planet(6).Char1 | (Planet(7).Char1 << 8), 2222);
    // Nothing stored: nothing is written in its place, not even the default name.
    StoreGalaxyName("");
    UpdateGalaxyName();
    EXPECT_EQ(Planet(8).Char1, 0);
}

TEST_F(GalaxyTest, GetNumPlanCountsThePlacedPlanets) {
    char szBuf[32];
    EXPECT_STREQ(GetNumPlan(szBuf), "Placed 500 of 500");
    for (int k = 0; k < NUM_PLANETS; ++k) {
        // Removes indexes 0, 3, up to 498, which is 167 planets, and leaves 333.
        Planet(k).bUnplaced = k % 3 == 0 ? 1 : 0;
    }
    EXPECT_STREQ(GetNumPlan(szBuf), "Placed 333 of 500");
    for (int k = 0; k < NUM_PLANETS; ++k) {
        Planet(k).bUnplaced = k == 7 ? 2 : 1; // any non-zero value means removed
    }
    EXPECT_STREQ(GetNumPlan(szBuf), "Placed 0 of 500");
    EXPECT_EQ(GetNumPlan(szBuf), szBuf);
}

} // namespace
