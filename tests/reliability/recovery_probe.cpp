// zenorama-recovery-probe DIR: the load that completes or undoes an interrupted save of
// the galaxy in DIR, once, as the program's load makes it, for the reliability tests.
// Prints the load's error and notices on standard output; exits 0 when the galaxy was
// loaded, 1 when not.
#include "model/galaxy.h"
#include "model/galaxy_files.h"
#include "model/galaxy_tables.h"
#include "platform/null/headless.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: zenorama-recovery-probe DIR\n", stderr);
        return 2;
    }
    platform::HeadlessServices services;
    GalaxyTables tables;
    const bool loaded = ReadPlanetsIn(argv[1], hPlanets) == 0;
    if (!loaded) {
        std::printf("error: %s\n", GetGalaxyFileError());
    }
    if (*GetGalaxyFileNotice() != '\0') {
        std::printf("notice: %s\n", GetGalaxyFileNotice());
    }
    return loaded ? 0 : 1;
}
