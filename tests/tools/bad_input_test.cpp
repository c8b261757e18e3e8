// zenorama-galaxy on bad galaxies and odd arguments: each case its exit code and message,
// and none may hang (each runs under a time limit).
#include "galaxy_process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Bytes = std::string;

// Reads the file as raw bytes up to its end. A file that cannot be opened yields an empty string
// instead of an error.
Bytes Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Write(const fs::path& path, const Bytes& bytes) {
    // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
    // before the program is started on it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Changes bytes of a galaxy file in place.
void Patch(const fs::path& path, size_t offset, const Bytes& bytes) {
    Bytes file = Contents(path);
    // Replaces as many bytes as it inserts, so whatever follows keeps its offset. An offset past
    // the end throws std::out_of_range; a patch that runs over the end makes the file longer.
    file.replace(offset, bytes.size(), bytes);
    Write(path, file);
}

// Stores a range in the Char1 bytes of planets 1 to 8, as the program saves it.
void StoreRange(const fs::path& galaxy, uint16_t xFrom, uint16_t xTo, uint16_t yFrom,
                uint16_t yTo) {
    // Two planets hold each value, in this order, so k / 2 picks the value and k % 2 its half.
    const uint16_t values[4] = {xFrom, xTo, yFrom, yTo};
    for (int k = 0; k < 8; ++k) {
        const uint16_t value = values[k / 2];
        // Records are 6 bytes long with Char1 at byte 4, and the low byte comes first. For xFrom
        // 3000 = 0x0BB8, planet 1 gets 0xB8 at offset 4 and planet 2 gets 0x0B at offset 10.
        Patch(galaxy / "XYPLAN.DAT", size_t(k) * 6 + 4,
              Bytes(1, char(k % 2 == 0 ? value & 0xFF : value >> 8)));
    }
}

// One row of the table: how to damage a fresh copy of the galaxy, what to run on it and what must
// come of it.
struct BadInput {
    const char* what;
    // Called with the copy's directory before the program starts; it may replace files by FIFOs,
    // links or directories.
    std::function<void(const fs::path& galaxy)> spoil;
    std::vector<std::string> arguments; // "G" stands for the galaxy, "OUT" for a picture
    // Also selects the stream in which the message is looked for: 0 means stdout, anything else
    // stderr.
    int exitCode;
    std::string message; // in stderr, or in stdout when the command succeeds
};

// Makes one sample galaxy per test with the program's own new command, in a temporary directory
// that goes away with everything in it. Cases work on copies, so the sample stays whole for the
// next one.
class BadInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zenorama-bad-XXXXXX").string();
        // mkdtemp replaces the X's in place, which is why it needs the string's writable buffer;
        // afterwards the pattern is the real path.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        base_ = pattern;
        const GalaxyRun made = RunGalaxy({"new", (base_ / "sample").string()});
        ASSERT_EQ(made.exitCode, 0) << made.err;
    }
    void TearDown() override { fs::remove_all(base_); }

    // A copy of the sample galaxy, for one case to spoil.
    fs::path FreshGalaxy(const std::string& name) {
        const fs::path galaxy = base_ / name;
        // Without options this creates the target directory and copies the files directly in the
        // source, but no subdirectories.
        fs::copy(base_ / "sample", galaxy);
        return galaxy;
    }

    fs::path base_;
};

TEST_F(BadInputTest, EveryCaseEndsWithItsExitCodeAndMessage) {
    const auto replaceByDirectory = [](const char* name) {
        // The name is captured by value because the returned function outlives the call that made
        // it.
        return [name](const fs::path& g) {
            // The file has to go first: a directory cannot be created where a regular file stands.
            fs::remove(g / name);
            fs::create_directory(g / name);
        };
    };
    // Two terminal sequences: one sets the window title, the other clears the screen. The rows
    // that use it write it at offset 30 of RACE.NM, where the name listed for race 2 begins, and
    // expect each control byte spelled out, ESC as the four characters \x1b.
    const Bytes escape = "\x1b]0;retitled\x07\x1b[2J";
    const BadInput cases[] = {
        {"empty files",
         [](const fs::path& g) {
             // Empty files are no error: info still succeeds and counts all 500 planets as placed.
             for (const char* name : {"PLANET.NM", "XYPLAN.DAT", "RACE.NM", "SHIP.HST"})
                 Write(g / name, "");
         },
         {"info", "G"},
         0,
         "Placed 500 of 500"},
        {"a 100 MB ship file",
         [](const fs::path& g) { fs::resize_file(g / "SHIP.HST", 100u << 20); },
         {"info", "G"},
         0,
         "Galaxy:   Zenorama sample galaxy"},
        {"a truncated coordinate file",
         [](const fs::path& g) { fs::resize_file(g / "XYPLAN.DAT", 1001); },
         {"render", "G", "OUT"},
         0,
         ""},
        {"an over-long name file",
         [](const fs::path& g) {
             // The surplus follows the names already there, so it must neither fail the load nor
             // disturb the galaxy's name.
             Write(g / "PLANET.NM", Contents(g / "PLANET.NM") + Bytes(5000, 'x'));
         },
         {"info", "G"},
         0,
         "Zenorama sample galaxy"},
        {"a FIFO for the race names",
         [](const fs::path& g) {
             fs::remove(g / "RACE.NM");
             // Opening a FIFO to read blocks until somebody opens it to write, and nobody does
             // here. A program that opened it without looking would hang until the time limit.
             mkfifo((g / "RACE.NM").c_str(), 0644);
         },
         {"info", "G"},
         1,
         "RACE.NM: Is a FIFO, not a regular file"},
        {"a FIFO for the ships, rendering",
         [](const fs::path& g) {
             fs::remove(g / "SHIP.HST");
             mkfifo((g / "SHIP.HST").c_str(), 0644);
         },
         {"render", "G", "OUT"},
         1,
         "SHIP.HST: Is a FIFO, not a regular file"},
        {"a FIFO for the coordinates, saving",
         [](const fs::path& g) {
             fs::remove(g / "XYPLAN.DAT");
             // Here the command saves, and opening a FIFO to write blocks just as well while it
             // has no reader.
             mkfifo((g / "XYPLAN.DAT").c_str(), 0644);
         },
         {"new", "--force", "G"},
         1,
         "XYPLAN.DAT: Is a FIFO, not a regular file"},
        {"a symbolic link loop",
         [](const fs::path& g) {
             fs::remove(g / "PLANET.NM");
             // The relative target is resolved in the link's own directory, so the link points to
             // itself and following it never ends.
             fs::create_symlink("PLANET.NM", g / "PLANET.NM");
         },
         {"info", "G"},
         1,
         "PLANET.NM: Too many levels of symbolic links"},
        {"a directory for PLANET.NM",
         replaceByDirectory("PLANET.NM"),
         {"info", "G"},
         1,
         "PLANET.NM: Is a directory"},
        {"a directory for XYPLAN.DAT",
         replaceByDirectory("XYPLAN.DAT"),
         {"render", "G", "OUT"},
         1,
         "XYPLAN.DAT: Is a directory"},
        {"a directory for RACE.NM",
         replaceByDirectory("RACE.NM"),
         {"info", "--json", "G"},
         1,
         "RACE.NM: Is a directory"},
        {"a directory for SHIP.HST",
         replaceByDirectory("SHIP.HST"),
         {"new", "--force", "G"},
         1,
         "SHIP.HST: Is a directory"},
        {"names of all 0xFF",
         [](const fs::path& g) {
             // 20 bytes fill the whole name of planet 1. Each 0xFF is shown as U+00FF, which is C3
             // BF in UTF-8.
             Patch(g / "PLANET.NM", 0, Bytes(20, '\xFF'));
             Patch(g / "RACE.NM", 0, Bytes(30, '\xFF'));
         },
         {"info", "G"},
         0,
         "   1  \xC3\xBF\xC3\xBF\xC3\xBF"},
        {"control bytes in a race name",
         [&](const fs::path& g) { Patch(g / "RACE.NM", 30, escape); },
         {"info", "G"},
         0,
         "   2  \\x1b]0;retitled\\x07\\x1b[2J"},
        {"control bytes in a race name, listed",
         [&](const fs::path& g) { Patch(g / "RACE.NM", 30, escape); },
         {"races", "G"},
         0,
         "2\t\\x1b]0;retitled\\x07\\x1b[2J"},
        {"coordinates 0 and 65535",
         [](const fs::path& g) {
             // 6 * 20 = 120 is where the record of planet 21 starts; four bytes cover its x and y
             // and leave its Char1 alone. The explicit length is needed because the literal would
             // otherwise end at its first NUL.
             Patch(g / "XYPLAN.DAT", 6 * 20, Bytes("\0\0\0\0", 4));
             Patch(g / "XYPLAN.DAT", 6 * 21, Bytes("\xFF\xFF\xFF\xFF", 4));
         },
         {"render", "--zoom", "1", "G", "OUT"},
         0,
         ""},
        {"an inverted range, shown",
         [](const fs::path& g) { StoreRange(g, 3000, 1000, 1000, 3000); },
         {"info", "G"},
         0,
         "Range:    x 3000 to 1000, y 1000 to 3000"},
        {"an inverted range, drawn",
         [](const fs::path& g) { StoreRange(g, 1000, 3000, 2999, 1001); },
         {"render", "G", "OUT"},
         1,
         "the galaxy's range, x 1000 to 3000 and y 2999 to 1001, is empty or inverted"},
        // Neither takes --from and --size: the remedy is the range itself.
        {"an inverted range, printed",
         [](const fs::path& g) { StoreRange(g, 3000, 1000, 1000, 3000); },
         {"print", "G", "PDF"},
         1,
         "the galaxy's range, x 3000 to 1000 and y 1000 to 3000, is empty or inverted; set it "
         "with the size command"},
        {"an inverted range, copied as a metafile",
         [](const fs::path& g) { StoreRange(g, 3000, 1000, 1000, 3000); },
         {"render", "G", "WMF"},
         1,
         "the galaxy's range, x 3000 to 1000 and y 1000 to 3000, is empty or inverted; set it "
         "with the size command"},
        {"an unreadable journal of a save",
         [](const fs::path& g) { Write(g / ".zenorama-save", "garbage"); },
         {"info", "G"},
         1,
         ".zenorama-save, which cannot be acted on"},
    };
    int n = 0;
    for (const BadInput& c : cases) {
        SCOPED_TRACE(c.what);
        // The counter gives each case a directory of its own, case0, case1 and so on, so no damage
        // carries over.
        const fs::path galaxy = FreshGalaxy("case" + std::to_string(n++));
        c.spoil(galaxy);
        std::vector<std::string> arguments;
        for (const std::string& arg : c.arguments) {
            // A placeholder must be the whole argument; PDF and WMF work like OUT with another
            // extension. The outputs land beside the galaxy, such as case2.png, not inside it.
            arguments.push_back(arg == "G"     ? galaxy.string()
                                : arg == "OUT" ? (galaxy.string() + ".png")
                                : arg == "PDF" ? (galaxy.string() + ".pdf")
                                : arg == "WMF" ? (galaxy.string() + ".wmf")
                                               : arg);
        }
        const GalaxyRun run = RunGalaxy(arguments);
        // An ASSERT, so the first hang ends the test instead of waiting out the limit again for
        // the cases after it.
        ASSERT_FALSE(run.timedOut) << "still running after the time limit";
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        const std::string& text = c.exitCode == 0 ? run.out : run.err;
        EXPECT_NE(text.find(c.message), std::string::npos) << text;
        // Checked in every case, not just in those that plant control bytes.
        EXPECT_EQ(run.out.find('\x1b'), std::string::npos) << "a raw escape reached the terminal";
    }
}

// Paths are the bytes the shell passed, whether they are UTF-8 or not.
TEST_F(BadInputTest, PathsThatAreNotUtf8AreUsedAsGiven) {
    const std::string made = (base_ / "g\xC3\xA9\xFE").string(); // UTF-8, then a stray byte
    const GalaxyRun created = RunGalaxy({"new", made});
    ASSERT_FALSE(created.timedOut);
    EXPECT_EQ(created.exitCode, 0) << created.err;
    EXPECT_TRUE(fs::is_regular_file(fs::path(made) / "SHIP.HST"));
    std::vector<std::string> entries;
    // Listing the parent shows that the name was kept byte for byte and that no second, re-encoded
    // directory appeared beside it.
    for (const auto& entry : fs::directory_iterator(base_)) {
        entries.push_back(entry.path().filename().string());
    }
    // Directory iteration has no defined order, so the names are sorted before they are compared.
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{"g\xC3\xA9\xFE", "sample"}));

    const fs::path odd = base_ / "gal\xFF";
    // Moves the sample itself, so from here on this test has no "sample" directory.
    fs::rename(base_ / "sample", odd);
    const GalaxyRun shown = RunGalaxy({"info", odd.string()});
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_NE(shown.out.find("Zenorama sample galaxy"), std::string::npos);

    const GalaxyRun races = RunGalaxy({"races", odd.string()});
    EXPECT_EQ(races.exitCode, 0) << races.err;

    const std::string picture = (base_ / "map\xFE.png").string();
    const GalaxyRun drawn = RunGalaxy({"render", "--zoom", "1", odd.string(), picture});
    EXPECT_EQ(drawn.exitCode, 0) << drawn.err;
    // file_size throws when the file does not exist, so a picture written under an altered name
    // fails here too.
    EXPECT_GT(fs::file_size(picture), 0u);

    const GalaxyRun missing = RunGalaxy({"info", (base_ / "none\xFF").string()});
    EXPECT_EQ(missing.exitCode, 1);
    // The message must repeat the path with its stray byte as it is, neither replaced nor escaped.
    EXPECT_NE(missing.err.find("cannot read the galaxy in " + (base_ / "none\xFF").string()),
              std::string::npos)
        << missing.err;
}

} // namespace
