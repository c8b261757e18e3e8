/*
 * Builds the folder in the order a real save would, stopping after a chosen number of renames. The
 * new files are first written to a subfolder, so the old ones stay untouched until each is linked
 * under a second name. Every file adds a journal line with its three names and the contents of its
 * old and new versions.
 */
#include "tests/support/interrupted_save.h"

#include "model/galaxy.h"
#include "model/galaxy_content.h"
#include "model/galaxy_files.h"

#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

bool LeaveInterruptedSave(const fs::path& dir, int renamed, const char* state,
                          std::vector<uint8_t> images[4]) {
    const char* const names[4] = {szNamesFile, szCoordsFile, szRaceFile, szShipFile};
    const fs::path next = dir / "next";
    std::error_code error;
    fs::create_directory(next, error);
    if (error || WritePlanetsIn(next.c_str(), hPlanets) != 0) {
        return false;
    }
    std::string journal = std::string("zenorama interrupted save 2\n") + state + "\n";
    for (int i = 0; i < 4; ++i) {
        const std::string name = names[i];
        const std::string fresh = "." + name + ".zenorama-new.Test0" + char('a' + i);
        const std::string old = "." + name + ".zenorama-old.Test0" + char('a' + i);
        fs::rename(next / name, dir / fresh, error);
        if (error) {
            return false;
        }
        // The link must come before the rename below, which replaces the file under its real name;
        // the old bytes then live on under this one.
        fs::create_hard_link(dir / name, dir / old, error);
        std::ifstream in(dir / fresh, std::ios::binary);
        images[i].assign(std::istreambuf_iterator<char>(in), {});
        std::ifstream before(dir / old, std::ios::binary);
        const std::vector<uint8_t> oldBytes(std::istreambuf_iterator<char>(before), {});
        if (error || images[i].empty()) {
            return false;
        }
        journal += name + " " + fresh + " " + old + " " +
                   galaxy_store::ContentText(galaxy_store::ContentOf(oldBytes)) + " " +
                   galaxy_store::ContentText(galaxy_store::ContentOf(images[i])) + "\n";
        // With renamed at 2, the first two files are already the new ones, while the last two are
        // still old with the new ones beside them.
        if (i < renamed) {
            fs::rename(dir / fresh, dir / name, error);
            if (error) {
                return false;
            }
        }
    }
    // This succeeds only on an empty folder, so a file left over from the writer makes the result
    // false.
    fs::remove(next, error);
    std::ofstream(dir / ".zenorama-save", std::ios::binary) << journal;
    return !error;
}
