// Exit and Close with and without edits that no save has written, and the edits that
// count as such.
#include "tests/app/main_window_fixture.h"

#include "edit/info_bar.h"
#include "model/galaxy.h"
#include "model/modified.h"
#include "platform/testing/testing.h"
#include "resources/ids.h"

#include <cstring>
#include <filesystem>
#include <functional>

namespace {

namespace t = platform::testing;

// Compared with the box text in full, so a change of wording in the program has to be made here
// too.
constexpr const char* kConfirmation =
    "Save the galaxy to PLANET.NM, XYPLAN.DAT, RACE.NM and SHIP.HST?";

// Message boxes are answered from a queue, so each test queues its answers before the command that
// raises the boxes. The outcome is then read from four places: the recorded boxes, whether the
// window still exists, the files in the folder and bGalaxyModified.
class QuittingTest : public OpenWindowTest {
  public:
    // The cases below act on the fixture through these.
    using MainWindowTest::dir_;
    using MainWindowTest::MakeCurrent;
    using MainWindowTest::SetUnplaced;

    void SetUp() override {
        OpenWindowTest::SetUp();
        // Read after the base SetUp has written the galaxy, to have the contents before any edit.
        // Clearing the records then lets each test count its boxes from zero.
        names_ = ReadFile("PLANET.NM");
        coords_ = ReadFile("XYPLAN.DAT");
        t::ClearRecords();
    }
    void Command(WPARAM id) {
        SendMessage(hwnd_, WM_COMMAND, id, 0);
        t::ProcessMessages();
    }
    // Planet 3 renamed in the bar and placed where it is.
    void RenameThirdPlanet() {
        // Index 2 is planet 3. Its coordinates stay the same, so the checksum does not change and
        // a save asks no question about it.
        MakeCurrent(2);
        SetDlgItemText(hDlgInfo, IDC_BAR_NAME, "Quillon");
        SendMessage(hDlgInfo, WM_COMMAND, IDM_BAR_PLACE, 0);
        t::ProcessMessages();
    }
    bool FilesAsLoaded() const {
        return ReadFile("PLANET.NM") == names_ && ReadFile("XYPLAN.DAT") == coords_;
    }
    std::string Question() const {
        // Uses the current directory and not dir_, as the two can spell the same folder
        // differently, for example through a symbolic link.
        return "Save changes to the galaxy in " + std::filesystem::current_path().string() + "?";
    }
    Bytes names_, coords_;
};

TEST_F(QuittingTest, ExitWithNothingChangedEndsAtOnce) {
    Command(IDM_EXIT);
    EXPECT_TRUE(t::MessageBoxes().empty());
    EXPECT_FALSE(IsWindow(hwnd_));
}

TEST_F(QuittingTest, ExitAfterAnEditAsksAndCancelStays) {
    RenameThirdPlanet();
    t::QueueMessageBoxAnswer(IDCANCEL);
    Command(IDM_EXIT);
    ASSERT_EQ(t::MessageBoxes().size(), 1u);
    EXPECT_EQ(t::MessageBoxes()[0].text, Question());
    EXPECT_EQ(t::MessageBoxes()[0].caption, szAppDescr);
    EXPECT_EQ(t::MessageBoxes()[0].flags, MB_YESNOCANCEL | MB_ICONQUESTION);
    EXPECT_TRUE(IsWindow(hwnd_));
    EXPECT_TRUE(FilesAsLoaded());
    // The flag survives Cancel, so the edit still counts as unsaved at the next Exit.
    EXPECT_TRUE(bGalaxyModified);
}

TEST_F(QuittingTest, NoEndsWithoutSaving) {
    RenameThirdPlanet();
    t::QueueMessageBoxAnswer(IDNO);
    Command(IDM_EXIT);
    EXPECT_EQ(t::MessageBoxes().size(), 1u);
    EXPECT_FALSE(IsWindow(hwnd_));
    EXPECT_TRUE(FilesAsLoaded());
}

TEST_F(QuittingTest, YesSavesThroughTheSavePathAndEnds) {
    RenameThirdPlanet();
    // The answers are used in order: Yes to the question about the changes, then OK to the
    // confirmation of the save itself.
    t::QueueMessageBoxAnswer(IDYES);
    t::QueueMessageBoxAnswer(IDOK);
    Command(IDM_EXIT);
    ASSERT_EQ(t::MessageBoxes().size(), 2u);
    EXPECT_EQ(t::MessageBoxes()[1].text, kConfirmation);
    EXPECT_FALSE(IsWindow(hwnd_));
    const Bytes names = ReadFile("PLANET.NM");
    // The third name starts at byte 40, and the seven letters of "Quillon" fill bytes 40 to 46.
    EXPECT_EQ(std::string(names.begin() + 40, names.begin() + 47), "Quillon");
    EXPECT_FALSE(bGalaxyModified);
}

// The window's Close button takes the same way; a save that did not complete keeps the
// program open.
TEST_F(QuittingTest, YesWithASaveThatDidNotCompleteStays) {
    // answers holds one entry for each box expected, in order; before prepares what makes the save
    // stop.
    struct Case {
        const char* what;
        std::vector<int16_t> answers;
        std::function<void(QuittingTest&)> before;
    };
    const Case cases[] = {
        {"Cancel at the confirmation", {IDYES, IDCANCEL}, [](QuittingTest&) {}},
        {"a write that failed",
         {IDYES, IDOK, IDOK},
         [](QuittingTest& test) {
             // A directory with the file's name cannot be opened for writing, whatever rights the
             // test runs with. The third answer of this case closes the box that follows the
             // failure.
             std::filesystem::remove(test.dir_ / "XYPLAN.DAT");
             std::filesystem::create_directory(test.dir_ / "XYPLAN.DAT");
         }},
        {"No at the checksum question",
         {IDYES, IDNO},
         [](QuittingTest& test) {
             // Moving planet 1 from x = 1040 to 1045 changes the checksum, so the save raises that
             // question, and No stops it.
             test.MakeCurrent(0);
             SetDlgItemInt(hDlgInfo, IDC_BAR_X, TestPlanetX(0) + 5, FALSE);
             SendMessage(hDlgInfo, WM_COMMAND, IDM_BAR_PLACE, 0);
         }},
    };
    // The cases share one window. No save completes, so the flag set by the first rename is still
    // set in the later rounds, where the name is already "Quillon".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RenameThirdPlanet();
        c.before(*this);
        // Comes after the edits, so that the boxes counted below belong to the closing.
        t::ClearRecords();
        for (int16_t answer : c.answers) {
            t::QueueMessageBoxAnswer(answer);
        }
        SendMessage(hwnd_, WM_SYSCOMMAND, SC_CLOSE, 0);
        t::ProcessMessages();
        // Equal numbers mean that each queued answer met its box and that no further box came up.
        EXPECT_EQ(t::MessageBoxes().size(), c.answers.size());
        EXPECT_TRUE(IsWindow(hwnd_));
        EXPECT_TRUE(bGalaxyModified);
    }
}

TEST_F(QuittingTest, EditsSetTheFlagAndViewingDoesNot) {
    struct Case {
        const char* what;
        std::function<void(QuittingTest&)> act;
        bool modifies;
    };
    // The cases run in this order on one window, and some depend on it: Restore all with none
    // removed has to come before the cases that remove planets.
    const Case cases[] = {
        {"toggling names, zoom and find", [](QuittingTest& test) { test.Command(IDM_NAMES); },
         false},
        {"placing a planet where it is",
         [](QuittingTest& test) {
             // The bar is filled with planet 5's own values, so placing writes back what is there.
             // The flag follows a change, not the use of the command.
             test.MakeCurrent(4);
             SendMessage(hDlgInfo, WM_COMMAND, IDM_BAR_PLACE, 0);
         },
         false},
        {"Align names on aligned labels", [](QuittingTest& test) { test.Command(IDM_ALIGN_NAMES); },
         false},
        {"Restore all with none removed", [](QuittingTest& test) { test.Command(IDM_RESTORE_ALL); },
         false},
        {"renaming", [](QuittingTest& test) { test.RenameThirdPlanet(); }, true},
        {"moving",
         [](QuittingTest& test) {
             test.MakeCurrent(4);
             SetDlgItemInt(hDlgInfo, IDC_BAR_Y, TestPlanetY(4) + 7, FALSE);
             SendMessage(hDlgInfo, WM_COMMAND, IDM_BAR_PLACE, 0);
         },
         true},
        {"removing",
         [](QuittingTest& test) {
             test.MakeCurrent(4);
             test.Command(IDM_REMOVE_PLANET);
         },
         true},
        {"Remove all", [](QuittingTest& test) { test.Command(IDM_REMOVE_ALL); }, true},
        {"Restore all after a removal",
         [](QuittingTest& test) {
             // SetUnplaced leaves the flag alone, so it can be set here by Restore all and nothing
             // else.
             test.SetUnplaced(9, 1);
             test.Command(IDM_RESTORE_ALL);
         },
         true},
        {"typing a galaxy name",
         [](QuittingTest&) { SetDlgItemText(hDlgInfo, IDC_BAR_GALAXYNAME, "Ondrel Drift"); }, true},
        {"correcting the checksum",
         [](QuittingTest& test) {
             // Gives the command a difference to correct; the queued OK answers the box it raises.
             BarInfo.dx = 3;
             t::QueueMessageBoxAnswer(IDOK);
             test.Command(IDM_CORRECT_CHECKSUM);
         },
         true},
        // A label's side is not saved; a name is.
        {"Align names that changes only a label's side",
         [](QuittingTest& test) {
             PLANET* pPlanets = static_cast<PLANET*>(GlobalLock(hPlanets));
             // Written straight into the table, which does not touch the flag, so the result
             // depends on what Align names does about it.
             pPlanets[7].uiAlign = 2;
             GlobalUnlock(hPlanets);
             test.Command(IDM_ALIGN_NAMES);
         },
         false},
        {"Align names that suffixes a duplicate name",
         [](QuittingTest& test) {
             PLANET* pPlanets = static_cast<PLANET*>(GlobalLock(hPlanets));
             // Planets 7 and 8 are both "Planet 7" now. The suffix that tells them apart changes a
             // name, and names are saved.
             std::strcpy(pPlanets[7].szPlanetName, pPlanets[6].szPlanetName);
             GlobalUnlock(hPlanets);
             test.Command(IDM_ALIGN_NAMES);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, as the cases before it may have set it.
        bGalaxyModified = false;
        c.act(*this);
        t::ProcessMessages();
        EXPECT_EQ(bGalaxyModified, c.modifies);
    }
}

TEST_F(QuittingTest, ACompletedSaveClearsTheFlag) {
    RenameThirdPlanet();
    // Cancel at the confirmation leaves the flag set, and the save after it clears it. The records
    // are not cleared in between, so the count of 2 at the end covers both saves and the Exit.
    t::QueueMessageBoxAnswer(IDCANCEL);
    Command(IDM_SAVE);
    EXPECT_TRUE(bGalaxyModified);
    t::QueueMessageBoxAnswer(IDOK);
    Command(IDM_SAVE);
    EXPECT_FALSE(bGalaxyModified);
    Command(IDM_EXIT);
    EXPECT_EQ(t::MessageBoxes().size(), 2u); // the two confirmations, no question
    EXPECT_FALSE(IsWindow(hwnd_));
}

} // namespace
