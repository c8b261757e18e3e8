#include "galaxy_fixture.h"

#include <fstream>
#include <iterator>

#include <unistd.h>

void GalaxyTest::SetUp() {
    hPlanets = GlobalAlloc(GHND, NUM_PLANETS * sizeof(PLANET));
    hShips = GlobalAlloc(GHND, NUM_SHIPS * sizeof(SHIPDATA));
    ASSERT_NE(hPlanets, 0);
    ASSERT_NE(hShips, 0);
    planets_ = static_cast<PLANET*>(GlobalLock(hPlanets));
    ships_ = static_cast<SHIPDATA*>(GlobalLock(hShips));
    GlobalUnlock(hPlanets);
    GlobalUnlock(hShips);
    for (int k = 0; k < NUM_PLANETS; ++k) {
        planets_[k].ID = static_cast<int16_t>(k + 1);
    }
    wGalaxyXFrom = wGalaxyYFrom = GALAXY_FROM_DEFAULT;
    wGalaxyXTo = wGalaxyYTo = GALAXY_TO_DEFAULT;
    std::string pattern = (std::filesystem::temp_directory_path() / "zenorama-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
}

void GalaxyTest::TearDown() {
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add);
    std::filesystem::remove_all(dir_);
    GlobalFree(hPlanets);
    GlobalFree(hShips);
    hPlanets = hShips = 0;
}

PLANET& GalaxyTest::Planet(int k) {
    return planets_[k];
}
SHIPDATA& GalaxyTest::Ship(int slot) {
    return ships_[slot];
}

void GalaxyTest::WriteBytes(const char* name, const Bytes& bytes) const {
    std::ofstream out(PathOf(name), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

Bytes GalaxyTest::ReadBytes(const char* name) const {
    std::ifstream in(PathOf(name), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void GalaxyTest::WriteGalaxy(const GalaxyImages& images) const {
    WriteBytes("PLANET.NM", images.names);
    WriteBytes("XYPLAN.DAT", images.coords);
    WriteBytes("RACE.NM", images.races);
    WriteBytes("SHIP.HST", images.ships);
}
