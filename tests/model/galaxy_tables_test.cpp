#include "model/galaxy.h"
#include "model/galaxy_tables.h"
#include "platform/winbase.h"

#include <gtest/gtest.h>

namespace {

// A command (or a test) may own the tables inside another owner's lifetime: each owner
// installs zeroed tables of its own and gives back the ones it found.
TEST(GalaxyTables, InstallsZeroedTablesAndGivesBackTheOnesBefore) {
    const HGLOBAL hPlanetsBefore = hPlanets, hShipsBefore = hShips;
    {
        GalaxyTables outer;
        ASSERT_TRUE(outer.ok());
        const HGLOBAL hOuterPlanets = hPlanets, hOuterShips = hShips;
        EXPECT_NE(hOuterPlanets, hPlanetsBefore);
        static_cast<PLANET*>(GlobalLock(hPlanets))[0].xCoord = 1234;
        GlobalUnlock(hPlanets);
        {
            GalaxyTables inner;
            ASSERT_TRUE(inner.ok());
            EXPECT_NE(hPlanets, hOuterPlanets);
            EXPECT_NE(hShips, hOuterShips);
            EXPECT_EQ(GlobalSize(hPlanets), NUM_PLANETS * sizeof(PLANET));
            EXPECT_EQ(GlobalSize(hShips), NUM_SHIPS * sizeof(SHIPDATA));
            EXPECT_EQ(static_cast<PLANET*>(GlobalLock(hPlanets))[0].xCoord, 0);
            GlobalUnlock(hPlanets);
        }
        EXPECT_EQ(hPlanets, hOuterPlanets);
        EXPECT_EQ(hShips, hOuterShips);
        EXPECT_EQ(static_cast<PLANET*>(GlobalLock(hPlanets))[0].xCoord, 1234);
        GlobalUnlock(hPlanets);
    }
    EXPECT_EQ(hPlanets, hPlanetsBefore);
    EXPECT_EQ(hShips, hShipsBefore);
}

} // namespace
