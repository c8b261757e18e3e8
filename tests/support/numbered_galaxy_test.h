// A planet table of our own for the editing tests: 500 planets named "P001".."P500",
// all placed, within the default galaxy range.
#pragma once

#include "edit/info_bar.h"
#include "model/galaxy.h"
#include "platform/win.h"
#include "tests/support/galaxy_test.h"

#include <cstdio>
#include <cstring>

// The table, locked for as long as this lives.
class LockedPlanets {
  public:
    LockedPlanets() : pPlanets_(static_cast<PLANET*>(GlobalLock(hPlanets))) {}
    ~LockedPlanets() { GlobalUnlock(hPlanets); }
    LockedPlanets(const LockedPlanets&) = delete;
    LockedPlanets& operator=(const LockedPlanets&) = delete;
    // Planet number id (1..500).
    PLANET& operator()(int id) { return pPlanets_[id - 1]; }

  private:
    PLANET* pPlanets_;
};

class NumberedGalaxyTest : public GalaxyTablesTest {
  protected:
    GalaxyBuilder Galaxy() const override {
        return GalaxyBuilder().EveryPlanet([](int id, PLANET& p) {
            std::snprintf(p.szPlanetName, sizeof p.szPlanetName, "P%03d", id);
            p.xCoord = static_cast<uint16_t>(1000 + (id * 37) % 2000);
            p.yCoord = static_cast<uint16_t>(1000 + (id * 53) % 2000);
        });
    }

    // Every planet at (x, y).
    static void PutAllAt(uint16_t x, uint16_t y) {
        LockedPlanets planets;
        for (int id = 1; id <= NUM_PLANETS; ++id) {
            planets(id).xCoord = x;
            planets(id).yCoord = y;
        }
    }
    static int64_t SumOfX() {
        LockedPlanets planets;
        int64_t sum = 0;
        for (int id = 1; id <= NUM_PLANETS; ++id) {
            sum += planets(id).xCoord;
        }
        return sum;
    }
    static PLANET Record(int id) {
        LockedPlanets planets;
        return planets(id);
    }
    // Makes planet id the current planet, as a pick does.
    static void MakeCurrent(int id) {
        BarInfo.planet = Record(id);
        BarInfo.bOK = 1;
    }
};
