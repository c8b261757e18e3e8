// The load of four galaxy files of any size and content: it must never crash, and it
// must succeed exactly when all four files are there.
#include "tests/fuzz/galaxy_input.h"

#include "model/galaxy.h"
#include "model/galaxy_files.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    AllocateGalaxyTables();
    const std::string& folder = FuzzFolder("load");
    WriteGalaxyInput(folder, data, size);
    const bool allThere = size > 0 && (data[0] & 0x0F) == 0;
    const int16_t result = ReadPlanetsIn(folder.c_str(), hPlanets);
    if ((result == 0) != allThere) {
        std::abort();
    }
    return 0;
}
