// Galaxy files for tests: whole images of the four files, and a galaxy on disk whose
// saves are checked for what they leave behind.
#pragma once

#include "galaxy_fixture.h"

#include "model/galaxy_files.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

inline const char* const kFiles[] = {"PLANET.NM", "XYPLAN.DAT", "RACE.NM", "SHIP.HST"};

inline Bytes Field(const std::string& text, size_t width) {
    Bytes field(text.begin(), text.end());
    field.resize(width, ' ');
    return field;
}

inline void Put(Bytes& file, size_t offset, const Bytes& bytes) {
    std::copy(bytes.begin(), bytes.end(), file.begin() + static_cast<long>(offset));
}

inline void PutWord(Bytes& file, size_t offset, uint16_t value) {
    Put(file, offset, {uint8_t(value), uint8_t(value >> 8)});
}

class GalaxyFilesTest : public GalaxyTest {
  protected:
    int16_t Load() { return ReadPlanetsIn(Dir().c_str(), hPlanets); }
    // The tests change the files between load and save as the faults they stand for; the
    // comparison with the files as loaded is tested on its own.
    int16_t Save() { return OverwritePlanetsIn(Dir().c_str(), hPlanets); }

    // Every byte of every file drawn at random; text fields without 0 bytes.
    GalaxyImages RandomImages() {
        std::mt19937 rng(7);
        auto byte = [&](int from) { return static_cast<uint8_t>(from + rng() % (256 - from)); };
        GalaxyImages images;
        for (auto& b : images.names)
            b = byte(1);
        for (auto& b : images.coords)
            b = byte(0);
        for (auto& b : images.races)
            b = byte(1);
        for (auto& b : images.ships)
            b = byte(0);
        return images;
    }
};

class SafeSaveTest : public GalaxyFilesTest {
  protected:
    void SetUp() override {
        GalaxyFilesTest::SetUp();
        original_ = RandomImages();
        WriteGalaxy(original_);
        ASSERT_EQ(Load(), 0);
        std::strcpy(Planet(0).szPlanetName, "Changed"); // a save would alter PLANET.NM
        Planet(0).xCoord ^= 0x5555;
    }

    // The originals that are files, byte for byte.
    void ExpectOriginalsUntouched() {
        const Bytes* originals[] = {&original_.names, &original_.coords, &original_.races,
                                    &original_.ships};
        for (int i = 0; i < 4; ++i) {
            if (std::filesystem::is_regular_file(PathOf(kFiles[i]))) {
                EXPECT_EQ(ReadBytes(kFiles[i]), *originals[i]) << kFiles[i];
            }
        }
    }

    // Everything in the directory but the four galaxy files and the given extra.
    std::vector<std::string> Strays(const std::string& extra = "") {
        std::vector<std::string> strays;
        for (const auto& entry : std::filesystem::directory_iterator(Dir())) {
            const std::string name = entry.path().filename().string();
            if (name != extra &&
                std::find(std::begin(kFiles), std::end(kFiles), name) == std::end(kFiles)) {
                strays.push_back(name);
            }
        }
        return strays;
    }

    // What a save reported.
    struct SaveResult {
        int16_t result;
        std::string error;
        std::string notice;
    };
    // Saves as an ordinary user, who owns the four files: as themselves, or, when the
    // tests run as root (who may write anywhere), in a child process as the user "nobody"
    // (uid 65534). With bOwnDirectory the user owns the directory too; without
    // bOwnFiles the files keep their owner.
    SaveResult SaveAsUser(bool bOwnDirectory, bool bOwnFiles = true);

    GalaxyImages original_;
};
