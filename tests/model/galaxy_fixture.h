// A galaxy in memory for tests: both tables owned for the test with every planet
// numbered, and a scratch directory for galaxy files. The file images are written byte
// by byte on purpose: they are what the reader and the writer are tested against.
#pragma once

#include "model/galaxy.h"
#include "tests/support/galaxy_test.h"
#include "tests/support/scratch_dir.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

// Four galaxy files of the game's sizes, every byte chosen by the caller.
struct GalaxyImages {
    Bytes names = Bytes(10000, ' ');
    Bytes coords = Bytes(3000, 0);
    Bytes races = Bytes(682, ' ');
    Bytes ships = Bytes(53502, 0);
};

class GalaxyTest : public GalaxyTablesTest {
  protected:
    void SetUp() override;

    // The tables, locked for the test's access; each helper unlocks again.
    PLANET& Planet(int k);
    SHIPDATA& Ship(int slot);

    std::string Dir() const { return dir_.Path().string(); }
    std::filesystem::path PathOf(const char* name) const { return dir_.PathOf(name); }
    void WriteBytes(const char* name, const Bytes& bytes) const;
    Bytes ReadBytes(const char* name) const;
    void WriteGalaxy(const GalaxyImages& images) const;

  private:
    ScratchDir dir_;
    PLANET* planets_ = nullptr;
    SHIPDATA* ships_ = nullptr;
};
