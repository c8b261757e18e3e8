// A galaxy of a test's own making, described first and then put into the tables or
// written as the four galaxy files by the program's own writer:
//
//     GalaxyBuilder().Planet(1, "Vessa", 1200, 1300).Race(1, "The Ombrine League")
//         .Ship(0, 7, 1).WriteFiles(dir);
//
// Unless told otherwise planet k is numbered k + 1, has no name, lies at (0, 0) and is
// placed; there are no ships and no race names; the range is the default and no galaxy
// name is stored.
#pragma once

#include "model/galaxy.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class GalaxyBuilder {
  public:
    GalaxyBuilder();

    // Planet number id (1..500) named name at (x, y), placed.
    GalaxyBuilder& Planet(int id, const char* name, uint16_t x, uint16_t y);
    // Every planet through fill, with its number (1..500).
    GalaxyBuilder& EveryPlanet(const std::function<void(int id, PLANET& planet)>& fill);
    GalaxyBuilder& Unplaced(int id);
    GalaxyBuilder& AllUnplaced();
    // Ship slot slot (0..499) holds ship wID of race wRace, every other field 0.
    GalaxyBuilder& Ship(int slot, uint16_t wID, uint16_t wRace);
    // Ship slot slot (0..499) holds the record as given, every byte of it.
    GalaxyBuilder& Ship(int slot, const SHIPDATA& ship);
    // The three names of race race (1..11).
    GalaxyBuilder& Race(int race, const char* longName, const char* plural = "",
                        const char* adjective = "");
    GalaxyBuilder& Range(uint16_t xFrom, uint16_t xTo, uint16_t yFrom, uint16_t yTo);
    // A galaxy name, stored with the range in the planets' Char1 bytes as the program
    // stores it.
    GalaxyBuilder& Name(const char* name);

    // Puts the galaxy into the tables (allocated), szRaceNames, bShipHeader and the range.
    void Fill() const;
    // Writes the four files into dir with WritePlanetsIn, from tables of its own; the
    // program's tables, race names, ship header and range are as they were before.
    // False when the writer failed.
    bool WriteFiles(const std::filesystem::path& dir) const;

  private:
    std::vector<PLANET> planets_;
    std::vector<std::pair<int, SHIPDATA>> ships_;
    char races_[NUM_RACES][3][31] = {};
    uint16_t range_[4] = {GALAXY_FROM_DEFAULT, GALAXY_TO_DEFAULT, GALAXY_FROM_DEFAULT,
                          GALAXY_TO_DEFAULT};
    std::optional<std::string> name_;
};
