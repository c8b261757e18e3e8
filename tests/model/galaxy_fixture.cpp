/*
 * Writes galaxy file images to the scratch directory, reads files back, and hands out references
 * into the planet and ship tables. SetUp has to run first, as it takes the table pointers once the
 * base class is set up.
 */
#include "galaxy_fixture.h"

#include "platform/winbase.h"

#include <fstream>
#include <iterator>

void GalaxyTest::SetUp() {
    GalaxyTablesTest::SetUp();
    ASSERT_FALSE(dir_.Path().empty());
    // The tables stay where they are while they are allocated; the helpers keep pointers.
    planets_ = static_cast<PLANET*>(GlobalLock(hPlanets));
    ships_ = static_cast<SHIPDATA*>(GlobalLock(hShips));
    GlobalUnlock(hPlanets);
    GlobalUnlock(hShips);
}

PLANET& GalaxyTest::Planet(int k) {
    return planets_[k];
}
SHIPDATA& GalaxyTest::Ship(int slot) {
    return ships_[slot];
}

void GalaxyTest::WriteBytes(const char* name, const Bytes& bytes) const {
    // Opening cuts an existing file to nothing, so a shorter image leaves no old tail behind.
    std::ofstream out(PathOf(name), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

Bytes GalaxyTest::ReadBytes(const char* name) const {
    // A file that cannot be opened gives an empty result.
    std::ifstream in(PathOf(name), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void GalaxyTest::WriteGalaxy(const GalaxyImages& images) const {
    WriteBytes("PLANET.NM", images.names);
    WriteBytes("XYPLAN.DAT", images.coords);
    WriteBytes("RACE.NM", images.races);
    WriteBytes("SHIP.HST", images.ships);
}
