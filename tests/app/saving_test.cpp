/*
 * Sends the save command to an open main window and checks the message boxes it raises, the galaxy
 * files on disk and the modified flag against each answer. The fixture renames planet 3 in the
 * shared planet table, so the new name in PLANET.NM tells whether a save reached the disk. Boxes
 * are answered from a queue filled beforehand in the order they will come, and are then checked by
 * index. The last test opens its own window, because its box comes while the galaxy is loading.
 */
#include "tests/app/main_window_fixture.h"

#include "edit/info_bar.h"
#include "model/galaxy.h"
#include "model/modified.h"
#include "platform/testing/testing.h"
#include "resources/ids.h"

#include <cstring>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

using platform::testing::MessageBoxes;
using platform::testing::QueueMessageBoxAnswer;

constexpr const char* kConfirmation =
    "Save the galaxy to PLANET.NM, XYPLAN.DAT, RACE.NM and SHIP.HST?";
constexpr const char* kChecksumQuestion = "dChecksum must be 0!\nCorrect checksum?";

class SavingTest : public OpenWindowTest {
  protected:
    void SetUp() override {
        OpenWindowTest::SetUp();
        // Taken before a test acts, so that a refused save can be shown to have left XYPLAN.DAT
        // byte for byte alike.
        original_ = ReadFile("XYPLAN.DAT");
        // An edit that saving is to write: planet 3 renamed.
        PLANET* pPlanets = static_cast<PLANET*>(GlobalLock(hPlanets));
        // This writes straight to the table and leaves bGalaxyModified alone; tests that check the
        // flag set it themselves.
        std::strcpy(pPlanets[2].szPlanetName, "Renamed");
        GlobalUnlock(hPlanets);
        // Drops what opening the window recorded, so that MessageBoxes()[0] is the first box of
        // the save.
        platform::testing::ClearRecords();
    }
    // SendMessage returns only when the command is done, boxes included, so the answers must be
    // queued before this is called.
    void Save() {
        SendMessage(hwnd_, WM_COMMAND, IDM_SAVE, 0);
        platform::testing::ProcessMessages();
    }
    // Names lie 20 bytes apart, so planet 3's starts at 2 * 20 = 40 and the seven letters fill
    // bytes 40 to 46. PLANET.NM must hold at least 47 bytes.
    bool Saved() {
        const Bytes names = ReadFile("PLANET.NM");
        return std::string(names.begin() + 40, names.begin() + 47) == "Renamed";
    }
    // Moves planet 1 right by dx, as placing it would, so that dChecksum is dx.
    void MoveFirstPlanet(int32_t dx) {
        PLANET* pPlanets = static_cast<PLANET*>(GlobalLock(hPlanets));
        pPlanets[0].xCoord = static_cast<uint16_t>(pPlanets[0].xCoord + dx);
        GlobalUnlock(hPlanets);
        // The table and the running sum must change by the same amount, or the sums of saved and
        // loaded coordinates would differ after a correction.
        BarInfo.dx += dx;
    }
    Bytes original_;
};

TEST_F(SavingTest, WithChecksumZeroOnlyTheConfirmationIsAsked) {
    // Set by hand, so that finding it false later shows that the save cleared it.
    bGalaxyModified = true;
    QueueMessageBoxAnswer(IDOK);
    Save();
    EXPECT_FALSE(bGalaxyModified); // the save completed
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_EQ(MessageBoxes()[0].text, kConfirmation);
    EXPECT_EQ(MessageBoxes()[0].caption, "Galaxy map of QUORVEX v3.0");
    EXPECT_EQ(MessageBoxes()[0].flags, MB_OKCANCEL | MB_ICONEXCLAMATION);
    EXPECT_TRUE(Saved());
    // The range and the galaxy name went into the Char1 bytes: 1000 = 0x03E8.
    const Bytes coords = ReadFile("XYPLAN.DAT");
    // Char1 is byte 4 of each 6-byte record, so a 16-bit value is spread over two records, low
    // byte first: 0xE8 in record 0, 0x03 in record 1.
    EXPECT_EQ(coords[4], 0xE8);
    EXPECT_EQ(coords[6 + 4], 0x03);
    EXPECT_EQ(coords[6 * 2 + 4], 0xB8); // 3000 = 0x0BB8
}

TEST_F(SavingTest, CancelAtTheConfirmationSavesNothing) {
    QueueMessageBoxAnswer(IDCANCEL);
    Save();
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_FALSE(Saved());
    // The rename does not show in this file, so Saved() alone would miss a save that wrote only
    // coordinates.
    EXPECT_EQ(ReadFile("XYPLAN.DAT"), original_);
}

TEST_F(SavingTest, NonZeroChecksumIsCorrectedFirstWhenTheUserAgrees) {
    MoveFirstPlanet(20);
    QueueMessageBoxAnswer(IDYES);
    QueueMessageBoxAnswer(IDOK);
    Save();
    ASSERT_EQ(MessageBoxes().size(), 2u);
    EXPECT_EQ(MessageBoxes()[0].text, kChecksumQuestion);
    EXPECT_EQ(MessageBoxes()[0].caption, "Galaxy map of QUORVEX v3.0");
    EXPECT_EQ(MessageBoxes()[0].flags, MB_YESNO | MB_ICONEXCLAMATION);
    EXPECT_EQ(MessageBoxes()[1].text, kConfirmation);
    // This shows only that the counter is back at zero; the sums below show that the coordinates
    // were moved as well.
    EXPECT_EQ(BarInfo.dx, 0);
    EXPECT_TRUE(Saved());
    // The saved x coordinates sum to what was loaded.
    const Bytes coords = ReadFile("XYPLAN.DAT");
    int64_t sumSaved = 0, sumLoaded = 0;
    for (int k = 0; k < NUM_PLANETS; ++k) {
        // The shift binds tighter than the OR, so bytes 0xE8 and 0x03 give 1000. Comparing sums
        // leaves open which planets the correction moved.
        sumSaved += coords[6 * k] | coords[6 * k + 1] << 8;
        sumLoaded += TestPlanetX(k);
    }
    EXPECT_EQ(sumSaved, sumLoaded);
}

TEST_F(SavingTest, NoToTheChecksumQuestionSavesNothing) {
    MoveFirstPlanet(20);
    QueueMessageBoxAnswer(IDNO);
    Save();
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_EQ(MessageBoxes()[0].text, kChecksumQuestion);
    EXPECT_EQ(BarInfo.dx, 20);
    EXPECT_FALSE(Saved());
}

TEST_F(SavingTest, CancelAfterTheCorrectionKeepsTheCorrectionButSavesNothing) {
    // A negative sum tries the other direction: 35 units to the left have to be balanced by moves
    // to the right.
    MoveFirstPlanet(-35);
    QueueMessageBoxAnswer(IDYES);
    QueueMessageBoxAnswer(IDCANCEL);
    Save();
    EXPECT_EQ(MessageBoxes().size(), 2u);
    // The correction is an edit in memory, which Cancel at the second box does not undo.
    EXPECT_EQ(BarInfo.dx, 0);
    EXPECT_FALSE(Saved());
    EXPECT_EQ(ReadFile("XYPLAN.DAT"), original_);
}

TEST_F(SavingTest, FailedSaveNamesTheFileAndReasonAndLeavesTheFilesAsTheyWere) {
    const Bytes names = ReadFile("PLANET.NM");
    const Bytes races = ReadFile("RACE.NM");
    const Bytes ships = ReadFile("SHIP.HST");
    // XYPLAN.DAT cannot be replaced: a folder has taken its place.
    std::filesystem::remove(dir_ / "XYPLAN.DAT");
    // The system will not put a file in place of a directory, and its reason ends the message
    // expected below.
    std::filesystem::create_directory(dir_ / "XYPLAN.DAT");
    bGalaxyModified = true;
    QueueMessageBoxAnswer(IDOK);
    // Answers the error box that follows the confirmation.
    QueueMessageBoxAnswer(IDOK);
    Save();
    EXPECT_TRUE(bGalaxyModified); // the edits are still not saved
    ASSERT_EQ(MessageBoxes().size(), 2u);
    EXPECT_EQ(MessageBoxes()[1].text, "Cannot save XYPLAN.DAT: Is a directory");
    EXPECT_EQ(MessageBoxes()[1].caption, "Galaxy map of QUORVEX v3.0");
    EXPECT_EQ(MessageBoxes()[1].flags, MB_OK | MB_ICONHAND);
    EXPECT_EQ(ReadFile("PLANET.NM"), names);
    EXPECT_EQ(ReadFile("RACE.NM"), races);
    EXPECT_EQ(ReadFile("SHIP.HST"), ships);
    // Nothing is left behind in the galaxy folder.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir_)) {
        ++entries;
    }
    // The three untouched files and the folder named XYPLAN.DAT; a temporary file left over would
    // make five.
    EXPECT_EQ(entries, 4);
}

TEST_F(SavingTest, ReadOnlyFileIsReportedAsPermissionDenied) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "the superuser may write any file";
    }
    // Creating or replacing a file needs write permission on its folder, so the folder loses it
    // and not the file.
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    QueueMessageBoxAnswer(IDOK);
    QueueMessageBoxAnswer(IDOK);
    Save();
    ASSERT_EQ(MessageBoxes().size(), 2u);
    // Searching backwards from position 0 can match only at the start. The file name is left open,
    // as the test does not fix which file fails first.
    EXPECT_EQ(MessageBoxes()[1].text.rfind("Cannot save ", 0), 0u);
    EXPECT_NE(MessageBoxes()[1].text.find(": Permission denied"), std::string::npos);
    EXPECT_EQ(ReadFile("XYPLAN.DAT"), original_);
}

TEST_F(SavingTest, SaveRefusedWhileAnotherProgramSavesTheGalaxyIsReported) {
    // A flock belongs to the open file description, so this one conflicts with a lock taken
    // through another open of the folder, even within one process.
    const int fd = open(".", O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(flock(fd, LOCK_EX), 0); // as another program's save holds it
    QueueMessageBoxAnswer(IDOK);
    QueueMessageBoxAnswer(IDOK);
    Save();
    // Releases the lock before the assertions, which may end the test early.
    close(fd);
    ASSERT_EQ(MessageBoxes().size(), 2u);
    EXPECT_EQ(MessageBoxes()[1].text, "Cannot save the galaxy: another program is saving it now");
    EXPECT_EQ(MessageBoxes()[1].flags, MB_OK | MB_ICONHAND);
    EXPECT_FALSE(Saved());
}

// What the user should know about a save that succeeded comes after it, for information.
TEST_F(SavingTest, SaveThatSeparatedAHardLinkSaysSo) {
    // Both names share one file until the save gives PLANET.NM a new one; the other name stays
    // with the old contents.
    std::filesystem::create_hard_link(dir_ / "PLANET.NM", dir_ / "names-elsewhere");
    QueueMessageBoxAnswer(IDOK);
    QueueMessageBoxAnswer(IDOK);
    Save();
    ASSERT_EQ(MessageBoxes().size(), 2u);
    EXPECT_EQ(MessageBoxes()[1].text,
              "PLANET.NM had other hard links: they keep the former contents, and PLANET.NM is "
              "now a file of its own.");
    EXPECT_EQ(MessageBoxes()[1].caption, "Galaxy map of QUORVEX v3.0");
    EXPECT_EQ(MessageBoxes()[1].flags, MB_OK | MB_ICONINFORMATION);
    EXPECT_TRUE(Saved());
}

// A load that finds what an interrupted save left tells the user before the map shows.
TEST_F(MainWindowTest, LeftoversOfAnInterruptedSaveAreReportedAtStart) {
    WriteTestGalaxy(dir_);
    // The temporary stream closes at the end of this statement, so the leftover is on disk before
    // the load looks for it.
    std::ofstream(dir_ / ".XYPLAN.DAT.zenorama-new.Ab12Cd") << "half a file";
    platform::testing::ClearRecords();
    QueueMessageBoxAnswer(IDOK);
    ASSERT_TRUE(OpenMainWindow());
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_EQ(MessageBoxes()[0].text, "Removed 1 file that an interrupted save of the galaxy in " +
                                          std::filesystem::current_path().string() +
                                          " left behind.");
    EXPECT_EQ(MessageBoxes()[0].flags, MB_OK | MB_ICONINFORMATION);
    EXPECT_FALSE(std::filesystem::exists(dir_ / ".XYPLAN.DAT.zenorama-new.Ab12Cd"));
}

} // namespace
