// A fuzz input cut into the four galaxy files of a scratch folder.
//
// Byte 0 says which files are missing (bit 0 PLANET.NM ... bit 3 SHIP.HST); bytes 1 to 8
// are four little-endian 16-bit lengths; the rest is the files' bytes one after another,
// each cut short where the input ends. So one input gives short, long, empty and missing
// files alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The scratch folder of this process, made on first use and removed at exit.
const std::string& FuzzFolder(const char* name);

// Writes the four files cut from data into folder (removing those the input leaves out).
void WriteGalaxyInput(const std::string& folder, const uint8_t* data, size_t size);

// The galaxy tables, allocated once per process.
void AllocateGalaxyTables();
