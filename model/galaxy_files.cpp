#include "model/galaxy_files.h"

#include "model/galaxy.h"
#include "model/galaxy_name.h"
#include "model/galaxy_store.h"
#include "platform/winbase.h"

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

uint8_t bShipHeader[2] = {0, 0};

namespace {

constexpr size_t kNameWidth = 20;
constexpr size_t kCoordsWidth = 6;
constexpr size_t kShipWidth = 107;
constexpr size_t kShipHeaderSize = 2;
constexpr size_t kRaceFieldsStart[3] = {0, 330, 550};

constexpr size_t kNamesSize = NUM_PLANETS * kNameWidth;
constexpr size_t kCoordsSize = NUM_PLANETS * kCoordsWidth;
constexpr size_t kRaceSize = 682;
constexpr size_t kShipsSize = kShipHeaderSize + NUM_SHIPS * kShipWidth;
constexpr size_t kFileSizes[] = {kNamesSize, kCoordsSize, kRaceSize, kShipsSize};

using Bytes = std::vector<uint8_t>;

constexpr const char* kFileNames[galaxy_store::kFileCount] = {szNamesFile, szCoordsFile, szRaceFile,
                                                              szShipFile};

// What the last load or save found, and its notices as one text.
galaxy_store::Outcome lastOutcome;
std::string lastNotice;

// What the files of the galaxy in the tables held when it was loaded or last saved.
struct LoadedGalaxy {
    bool known = false;
    std::string dir;
    FILE_STATE files[galaxy_store::kFileCount];
};
LoadedGalaxy loaded;
std::string lastChanged;
std::string lastSizes;

// ---- Reading -------------------------------------------------------------------------

uint16_t Word(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// A text field of width bytes becomes a name: a 0 byte inside the field ends the name
// there, and the spaces that then trail the name are stripped, so that the name reads
// back as it is saved (padded with spaces). out holds width + 1 bytes.
void TrimField(const uint8_t* field, size_t width, char* out) {
    char buffer[31] = {};
    std::memcpy(buffer, field, width);
    for (size_t i = strnlen(buffer, width); i-- > 0 && buffer[i] == ' ';) {
        buffer[i] = 0;
    }
    std::memcpy(out, buffer, strnlen(buffer, width) + 1);
}

// The range travels in the Char1 bytes of planets 1 to 8, low byte first: XFrom, XTo,
// YFrom, YTo. When all eight bytes are 0 no range is stored and the range is kept.
// Otherwise all eight are taken, zero bytes included, so that values such as 512 (low
// byte 0) come back exactly; but only when they make a range, From below To on both
// axes. Bytes that do not (a stray byte of planet 1 would give 5..0 x 0..0) are read by
// the rule of each record instead: a record whose third word (Char1 and bUnplaced) is 0
// leaves its value unchanged, record 2i sets value i to its Char1 and record 2i + 1
// adds Char1 x 256, in 16-bit arithmetic.
void TakeRange(const PLANET* planets) {
    bool stored = false;
    for (int k = 0; k < 8; ++k) {
        stored = stored || planets[k].Char1 != 0;
    }
    if (!stored) {
        return;
    }
    const uint16_t before[4] = {wGalaxyXFrom, wGalaxyXTo, wGalaxyYFrom, wGalaxyYTo};
    UnpackGalaxyRange(planets);
    if (wGalaxyXFrom < wGalaxyXTo && wGalaxyYFrom < wGalaxyYTo) {
        return;
    }
    uint16_t* values[4] = {&wGalaxyXFrom, &wGalaxyXTo, &wGalaxyYFrom, &wGalaxyYTo};
    for (int i = 0; i < 4; ++i) {
        *values[i] = before[i];
    }
    for (int k = 0; k < 8; ++k) {
        const PLANET& planet = planets[k];
        if (planet.Char1 == 0 && planet.bUnplaced == 0) {
            continue;
        }
        uint16_t& value = *values[k / 2];
        value = k % 2 == 0 ? planet.Char1 : static_cast<uint16_t>(value + planet.Char1 * 256);
    }
}

void TakePlanets(const Bytes& names, const Bytes& coords, PLANET* planets) {
    for (int k = 0; k < NUM_PLANETS; ++k) {
        PLANET& planet = planets[k];
        TrimField(&names[k * kNameWidth], kNameWidth, planet.szPlanetName);
        const uint8_t* record = &coords[k * kCoordsWidth];
        planet.xCoord = Word(record);
        planet.yCoord = Word(record + 2);
        planet.Char1 = record[4];
        planet.bUnplaced = record[5];
        planet.ID = static_cast<int16_t>(k + 1);
        planet.uiAlign = ALIGN_CENTRED_BELOW; // until the names are placed
    }
    TakeRange(planets);
}

void TakeRaceNames(const Bytes& races) {
    for (int kind = 0; kind < 3; ++kind) {
        const size_t width = static_cast<size_t>(RACE_NAME_MAX[kind]);
        for (int race = 0; race < NUM_RACES; ++race) {
            TrimField(&races[kRaceFieldsStart[kind] + race * width], width,
                      szRaceNames[race][kind]);
        }
    }
}

// A ship slot is the record's bytes as SHIPDATA lays them out; only its 16-bit fields
// need their two bytes in file order (low byte first), whatever the host's order.
struct TextField {
    size_t at;
    size_t size;
};
constexpr TextField kShipTexts[] = {{offsetof(SHIPDATA, sCode), sizeof(SHIPDATA::sCode)},
                                    {offsetof(SHIPDATA, sName), sizeof(SHIPDATA::sName)}};

// Calls f with the offset of every 16-bit field: all bytes outside the text fields, in
// pairs.
template <class F> constexpr void ForEachShipWord(F f) {
    size_t at = 0;
    for (const TextField& text : kShipTexts) {
        for (; at + 1 < text.at; at += 2) {
            f(at);
        }
        at = text.at + text.size;
    }
    for (; at + 1 < sizeof(SHIPDATA); at += 2) {
        f(at);
    }
}

constexpr size_t ShipWordBytes() {
    size_t bytes = 0;
    ForEachShipWord([&](size_t) { bytes += 2; });
    return bytes;
}
static_assert(ShipWordBytes() + sizeof(SHIPDATA::sCode) + sizeof(SHIPDATA::sName) ==
                  sizeof(SHIPDATA),
              "every byte of the ship record is in a word or a text field");

SHIPDATA ShipFromBytes(const uint8_t* bytes) {
    SHIPDATA ship;
    auto* record = reinterpret_cast<uint8_t*>(&ship);
    std::memcpy(record, bytes, sizeof ship);
    ForEachShipWord([&](size_t at) {
        const uint16_t value = Word(bytes + at);
        std::memcpy(record + at, &value, sizeof value);
    });
    return ship;
}

// The counters are worked out afresh from the slots at every load.
void TakeShips(const Bytes& file, SHIPDATA* ships) {
    bShipHeader[0] = file[0];
    bShipHeader[1] = file[1];
    iShipCount = 0;
    iNewShipID = 0;
    for (int slot = 0; slot < NUM_SHIPS; ++slot) {
        ships[slot] = ShipFromBytes(&file[kShipHeaderSize + slot * kShipWidth]);
        if (ships[slot].wRace != 0) {
            ++iShipCount;
            if (ships[slot].wID >= static_cast<uint16_t>(iNewShipID)) {
                iNewShipID = static_cast<int16_t>(ships[slot].wID + 1);
            }
        }
    }
}

// ---- Writing -------------------------------------------------------------------------

void PutWord(Bytes& out, uint16_t value) {
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

// A name padded with spaces to width bytes, without terminator.
void PutField(Bytes& out, const char* name, size_t width) {
    const size_t length = strnlen(name, width);
    out.insert(out.end(), name, name + length);
    out.insert(out.end(), width - length, ' ');
}

void PutShip(Bytes& out, const SHIPDATA& ship) {
    const auto* record = reinterpret_cast<const uint8_t*>(&ship);
    uint8_t* bytes = &*out.insert(out.end(), record, record + sizeof ship);
    ForEachShipWord([&](size_t at) {
        uint16_t value;
        std::memcpy(&value, record + at, sizeof value);
        bytes[at] = static_cast<uint8_t>(value & 0xFF);
        bytes[at + 1] = static_cast<uint8_t>(value >> 8);
    });
}

// The four files' bytes, in the order of kFileNames.
std::vector<Bytes> MakeImages(const PLANET* planets, const SHIPDATA* ships) {
    Bytes names, coords, races, shipFile;
    names.reserve(kNamesSize);
    coords.reserve(kCoordsSize);
    for (int k = 0; k < NUM_PLANETS; ++k) {
        PutField(names, planets[k].szPlanetName, kNameWidth);
        PutWord(coords, planets[k].xCoord);
        PutWord(coords, planets[k].yCoord);
        PutWord(coords, static_cast<uint16_t>(planets[k].Char1 | (planets[k].bUnplaced << 8)));
    }
    for (int kind = 0; kind < 3; ++kind) {
        for (int race = 0; race < NUM_RACES; ++race) {
            PutField(races, szRaceNames[race][kind], static_cast<size_t>(RACE_NAME_MAX[kind]));
        }
    }
    shipFile.reserve(kShipsSize);
    shipFile.assign(bShipHeader, bShipHeader + kShipHeaderSize);
    for (int slot = 0; slot < NUM_SHIPS; ++slot) {
        PutShip(shipFile, ships[slot]);
    }
    std::vector<Bytes> images;
    images.push_back(std::move(names));
    images.push_back(std::move(coords));
    images.push_back(std::move(races));
    images.push_back(std::move(shipFile));
    return images;
}

bool TablesAllocated(HGLOBAL hPlanetTable) {
    if (GlobalSize(hPlanetTable) < NUM_PLANETS * sizeof(PLANET) ||
        GlobalSize(hShips) < NUM_SHIPS * sizeof(SHIPDATA)) {
        lastOutcome.error = "the galaxy tables are not allocated"; // no file is at fault
        return false;
    }
    return true;
}

} // namespace

const char* GetGalaxyFileError() {
    return lastOutcome.error.c_str();
}

namespace {

int16_t LoadGalaxy(const char* pszDir, HGLOBAL hPlanetTable, galaxy_store::ReadMode mode) {
    Bytes files[galaxy_store::kFileCount];
    LoadedGalaxy read{true, pszDir, {}};
    if (!galaxy_store::ReadGalaxy({pszDir, kFileNames}, mode, kFileSizes, files, read.files,
                                  lastOutcome) ||
        !TablesAllocated(hPlanetTable)) {
        return 1;
    }
    loaded = std::move(read);
    auto* planets = static_cast<PLANET*>(GlobalLock(hPlanetTable));
    auto* shipTable = static_cast<SHIPDATA*>(GlobalLock(hShips));
    TakePlanets(files[0], files[1], planets);
    TakeRaceNames(files[2]);
    TakeShips(files[3], shipTable);
    GlobalUnlock(hShips);
    GlobalUnlock(hPlanetTable);
    return 0;
}

} // namespace

int16_t ReadPlanetsIn(const char* pszDir, HGLOBAL hPlanetTable) {
    return LoadGalaxy(pszDir, hPlanetTable, galaxy_store::ReadMode::kRecover);
}

int16_t InspectPlanetsIn(const char* pszDir, HGLOBAL hPlanetTable) {
    return LoadGalaxy(pszDir, hPlanetTable, galaxy_store::ReadMode::kInspect);
}

namespace {

int16_t SaveGalaxy(const char* pszDir, HGLOBAL hPlanetTable, bool bCompare) {
    lastOutcome = {};
    if (!TablesAllocated(hPlanetTable)) {
        return 1;
    }
    auto* planets = static_cast<PLANET*>(GlobalLock(hPlanetTable));
    auto* shipTable = static_cast<SHIPDATA*>(GlobalLock(hShips));
    const std::vector<Bytes> images = MakeImages(planets, shipTable);
    GlobalUnlock(hShips);
    GlobalUnlock(hPlanetTable);
    // Only a galaxy loaded from this folder has anything there to lose.
    const bool bFromHere = loaded.known && loaded.dir == pszDir;
    if (!galaxy_store::SaveGalaxy({pszDir, kFileNames}, images.data(),
                                  bCompare && bFromHere ? loaded.files : nullptr, lastOutcome)) {
        return 1;
    }
    loaded = {true, pszDir, {}};
    for (int i = 0; i < galaxy_store::kFileCount; ++i) {
        loaded.files[i] = StateOfBytes(images[size_t(i)]);
    }
    return 0;
}

} // namespace

int16_t WritePlanetsIn(const char* pszDir, HGLOBAL hPlanetTable) {
    return SaveGalaxy(pszDir, hPlanetTable, true);
}

int16_t OverwritePlanetsIn(const char* pszDir, HGLOBAL hPlanetTable) {
    return SaveGalaxy(pszDir, hPlanetTable, false);
}

namespace {

// The current directory by its full name, which messages about the galaxy can show.
std::string CurrentDirectory() {
    std::string dir(4096, '\0');
    return getcwd(dir.data(), dir.size()) ? dir.c_str() : ".";
}

} // namespace

int16_t ReadPlanets(HGLOBAL hPlanetTable) {
    return ReadPlanetsIn(CurrentDirectory().c_str(), hPlanetTable);
}

int16_t WritePlanets(HGLOBAL hPlanetTable) {
    return WritePlanetsIn(CurrentDirectory().c_str(), hPlanetTable);
}

int16_t OverwritePlanets(HGLOBAL hPlanetTable) {
    return OverwritePlanetsIn(CurrentDirectory().c_str(), hPlanetTable);
}

const char* GetChangedGalaxyFiles() {
    lastChanged.clear();
    for (const std::string& name : lastOutcome.changed) {
        lastChanged += (lastChanged.empty() ? "" : ", ") + name;
    }
    return lastChanged.c_str();
}

int16_t GetOddGalaxyFileSizes(GALAXY_FILE_SIZE* pSizes) {
    int16_t count = 0;
    for (int i = 0; loaded.known && i < galaxy_store::kFileCount; ++i) {
        if (loaded.files[i].content.size != kFileSizes[i]) {
            pSizes[count++] = {kFileNames[i], loaded.files[i].content.size, kFileSizes[i]};
        }
    }
    return count;
}

const char* GetGalaxyFileSizes() {
    GALAXY_FILE_SIZE sizes[galaxy_store::kFileCount];
    const int16_t count = GetOddGalaxyFileSizes(sizes);
    lastSizes.clear();
    for (int16_t i = 0; i < count; ++i) {
        lastSizes += std::string(i == 0 ? "" : "\n") + sizes[i].pszName + " has " +
                     std::to_string(sizes[i].size) + " bytes instead of " +
                     std::to_string(sizes[i].expected) + ".";
    }
    return lastSizes.c_str();
}

const char* GetGalaxyFileNotice() {
    lastNotice.clear();
    for (const std::string& line : lastOutcome.notices) {
        lastNotice += (lastNotice.empty() ? "" : "\n") + line;
    }
    return lastNotice.c_str();
}

int16_t GetPendingSave() {
    switch (lastOutcome.pending) {
    case galaxy_store::Outcome::Pending::kComplete:
        return SAVE_PENDING_COMPLETE;
    case galaxy_store::Outcome::Pending::kUndo:
        return SAVE_PENDING_UNDO;
    case galaxy_store::Outcome::Pending::kMixed:
        return SAVE_MAY_BE_MIXED;
    case galaxy_store::Outcome::Pending::kNone:
        break;
    }
    return SAVE_NOT_PENDING;
}

BOOL GalaxyFilesUnchanged() {
    return lastOutcome.unchanged ? TRUE : FALSE;
}
