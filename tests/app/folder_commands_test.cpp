// Open galaxy folder, Recent folders, Reload galaxy, Save galaxy as, dropped folders and
// the title that names the galaxy's folder, on the main window's real widgets.
#include "tests/app/main_window_fixture.h"

#include "edit/edit_history.h"

#include "app/main_window_parts.h"
#include "app/settings.h"
#include "edit/edit_history.h"
#include "edit/info_bar.h"
#include "model/galaxy.h"
#include "model/modified.h"
#include "platform/testing/testing.h"
#include "resources/ids.h"
#include "view/display_options.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

namespace {

namespace fs = std::filesystem;
namespace t = platform::testing;

// FilesIn looks for these four names alone, so another file in a folder, such as the notes.txt of
// a later test, does not show up when two folders' contents are compared.
constexpr const char* kGalaxyFiles[] = {"PLANET.NM", "XYPLAN.DAT", "RACE.NM", "SHIP.HST"};
// The whole text of a save's confirmation. A test that finds it in the first message box also
// shows that no other question came before it.
constexpr const char* kConfirmation =
    "Save the galaxy to PLANET.NM, XYPLAN.DAT, RACE.NM and SHIP.HST?";

using Files = std::map<std::string, Bytes>;

// A file that cannot be opened gets no entry, not an empty one. So size() tells how many of the
// four exist, and == on two results compares both which files are there and their bytes.
Files FilesIn(const fs::path& dir) {
    Files files;
    for (const char* name : kGalaxyFiles) {
        std::ifstream in(dir / name, std::ios::binary);
        if (in) {
            // The empty braces make the end-of-stream iterator. istreambuf_iterator reads raw
            // characters, so bytes that look like white space are kept.
            files[name] = Bytes(std::istreambuf_iterator<char>(in), {});
        }
    }
    return files;
}

// A galaxy unlike the test galaxy in every part the load takes: names, places, a stored
// range, races and ships.
GalaxyBuilder SecondGalaxy() {
    GalaxyBuilder galaxy;
    // The grid is 25 planets wide and stays inside the range set below: k = 499 is column 24, row
    // 19, so x = 620 + 70 * 24 = 2300 and y = 640 + 90 * 19 = 2350.
    for (int k = 0; k < NUM_PLANETS; ++k) {
        galaxy.Planet(k + 1, ("Moon " + std::to_string(k + 1)).c_str(),
                      static_cast<uint16_t>(620 + 70 * (k % 25)),
                      static_cast<uint16_t>(640 + 90 * (k / 25)));
    }
    // ExpectOnSecondGalaxy repeats these numbers, so change both together. The ships have the IDs
    // 4, 11 and 12, which leave a gap: a next ID of 13 must come from the highest ID and not from
    // the count of 3.
    return galaxy.Range(600, 2400, 610, 2500)
        .Name("Quillfolk Reach")
        .Race(2, "The Quillfolk", "Quills", "Quill")
        .Ship(0, 4, 2)
        .Ship(1, 11, 2)
        .Ship(2, 12, 2);
}

std::string Title(HWND hwnd) {
    char title[512];
    GetWindowText(hwnd, title, sizeof title);
    return title;
}

// The title is spelled out here instead of asking GalaxyTitle, so that a mistake there shows up.
// dir must not end in a slash, because filename() would then be empty.
std::string Expected(const fs::path& dir, bool bModified = false) {
    return std::string(bModified ? "*" : "") + "Galaxy map of QUORVEX v3.0 - " +
           dir.filename().string();
}

std::string BarText(int16_t id) {
    char text[256];
    GetDlgItemText(hDlgInfo, id, text, sizeof text);
    return text;
}

// Everything of the galaxy in memory that a load replaces.
struct GalaxyInMemory {
    std::vector<PLANET> planets;
    std::vector<SHIPDATA> ships;
    std::vector<char> races;
    int16_t shipCount, newShipID;
    uint16_t range[4];
    bool modified;

    // Copies the tables while they are locked, so the snapshot stays as it is when a load or an
    // edit changes them later. The current folder, the title and the info bar are not part of it;
    // tests that care about them check them separately.
    static GalaxyInMemory Now() {
        GalaxyInMemory g;
        const auto* p = static_cast<const PLANET*>(GlobalLock(hPlanets));
        g.planets.assign(p, p + NUM_PLANETS);
        GlobalUnlock(hPlanets);
        const auto* s = static_cast<const SHIPDATA*>(GlobalLock(hShips));
        // Takes all NUM_SHIPS slots, not just the first iShipCount, so a change in an unused slot
        // counts as a difference too.
        g.ships.assign(s, s + NUM_SHIPS);
        GlobalUnlock(hShips);
        // The race names are one block of characters, copied flat with whatever stands after each
        // terminating zero.
        const char* r = &szRaceNames[0][0][0];
        g.races.assign(r, r + sizeof szRaceNames);
        g.shipCount = iShipCount;
        g.newShipID = iNewShipID;
        g.range[0] = wGalaxyXFrom, g.range[1] = wGalaxyXTo;
        g.range[2] = wGalaxyYFrom, g.range[3] = wGalaxyYTo;
        g.modified = bGalaxyModified;
        return g;
    }
    // Compares the planet and ship records byte by byte, which is stricter than comparing names
    // and numbers. The left side's sizes set how much is read, so both sides must come from Now(),
    // which gives them equal sizes.
    bool operator==(const GalaxyInMemory& o) const {
        return std::memcmp(planets.data(), o.planets.data(), planets.size() * sizeof(PLANET)) ==
                   0 &&
               std::memcmp(ships.data(), o.ships.data(), ships.size() * sizeof(SHIPDATA)) == 0 &&
               races == o.races && shipCount == o.shipCount && newShipID == o.newShipID &&
               std::equal(range, range + 4, o.range) && modified == o.modified;
    }
};

// Each test starts with the window open on the test galaxy in dir_, while the second galaxy lies
// on disk in second_, not yet loaded. Answers to message boxes and folder choosers must be queued
// before the command or drop that raises them.
class FolderCommandsTest : public OpenWindowTest {
  protected:
    void SetUp() override {
        // Has to come first: it opens the window on the galaxy in dir_, whose files are read
        // below.
        OpenWindowTest::SetUp();
        second_ = secondScratch_.Path();
        ASSERT_TRUE(SecondGalaxy().WriteFiles(second_));
        first_ = FilesIn(dir_);
        // Without all four files at the start, the later comparisons with first_ would prove
        // little.
        ASSERT_EQ(first_.size(), 4u);
        // Forgets what was recorded during the set-up, so that a test counts just its own message
        // boxes and folder choosers.
        t::ClearRecords();
    }
    void Command(WPARAM id) {
        // A greyed item cannot be chosen and fails here. ASSERT_TRUE leaves this helper alone, not
        // the calling test, which goes on to its own checks.
        ASSERT_TRUE(t::ChooseMenuItem(hwnd_, static_cast<UINT>(id)));
        t::ProcessMessages(); // the paints it asked for
    }
    void OpenSecond() {
        // Answers the folder chooser only. With unsaved changes the caller must also have queued
        // an answer for the question that comes before it.
        t::QueueFolderChoice(second_.string());
        Command(IDM_OPEN_FOLDER);
    }
    // An edit that a save would write: planet 3 renamed.
    void Edit() {
        auto* pPlanets = static_cast<PLANET*>(GlobalLock(hPlanets));
        // Planet 3 is record 2. In PLANET.NM its name starts at byte 40, as planet 1's does at
        // byte 0, so the tests look for the seven letters of "Renamed" in bytes 40 to 46.
        std::strcpy(pPlanets[2].szPlanetName, "Renamed");
        GlobalUnlock(hPlanets);
        // The table was written directly and not through an editing command, so the flag and the
        // title have to be brought along by hand. No undo step is made either.
        bGalaxyModified = true;
        KeepTitleInStep(hwnd_);
    }
    // Uses EXPECT throughout, so one run reports each part that a load left behind. It holds right
    // after a load and before any further edit.
    void ExpectOnSecondGalaxy() {
        EXPECT_EQ(fs::current_path(), second_);
        EXPECT_EQ(Title(hwnd_), Expected(second_));
        EXPECT_STREQ(TablePlanet(0).szPlanetName, "Moon 1");
        EXPECT_EQ(TablePlanet(499).xCoord, 620 + 70 * 24);
        // Race numbers start at 1 and the table at 0: race 2 is at index 1.
        EXPECT_STREQ(szRaceNames[1][0], "The Quillfolk");
        EXPECT_EQ(iShipCount, 3);
        EXPECT_EQ(iNewShipID, 13);
        EXPECT_EQ(wGalaxyXFrom, 600);
        EXPECT_EQ(wGalaxyXTo, 2400);
        EXPECT_EQ(wGalaxyYFrom, 610);
        EXPECT_EQ(wGalaxyYTo, 2500);
        // The view at the range's start, no current planet, nothing unsaved.
        EXPECT_EQ(int32_t{DisplayOptions.xOffset}, 600);
        EXPECT_EQ(int32_t{DisplayOptions.yOffset}, 610);
        EXPECT_EQ(GetScrollPos(hwnd_, SB_HORZ), 600);
        EXPECT_EQ(BarInfo.bOK, 0);
        EXPECT_EQ(BarInfo.planet.ID, 0);
        // dx adds up how far planets were moved in x; a new galaxy starts again at 0, which the
        // checksum field below shows.
        EXPECT_EQ(BarInfo.dx, 0);
        EXPECT_FALSE(bGalaxyModified);
        EXPECT_EQ(BarText(IDC_BAR_NAME), "");
        EXPECT_EQ(BarText(IDC_BAR_GALAXYNAME), "Quillfolk Reach");
        EXPECT_EQ(BarText(IDC_BAR_CHECKSUM), "dChecksum 0");
        EXPECT_EQ(RecentFolders().front(), second_.string());
    }

    ScratchDir secondScratch_;
    fs::path second_;
    Files first_; // the first galaxy's files as the window opened on them
};

TEST_F(FolderCommandsTest, OpenLoadsAnotherFolderAndLeavesTheFirstAlone) {
    // A current planet and a dx other than 0 give the load something to clear; otherwise the
    // checks for 0 would pass without any reset.
    MakeCurrent(41);
    BarInfo.dx = 55;
    // Comes after MakeCurrent, so that paints caused by picking the planet are not taken for the
    // load's.
    ResetPaints();
    OpenSecond();
    EXPECT_EQ(t::FolderChoosers(), std::vector<std::string>{"Open galaxy folder"});
    EXPECT_TRUE(t::MessageBoxes().empty());
    ExpectOnSecondGalaxy();
    EXPECT_GT(Paints(), 0);
    EXPECT_EQ(FilesIn(dir_), first_);
}

// The Exit question comes first; Cancel keeps everything, No drops the edit unwritten,
// Yes saves it into the first folder before the second opens.
struct UnsavedCase {
    const char* name;
    int16_t answer;
    // Whether the second galaxy gets loaded; if not, the folder chooser must not even appear.
    bool opens;
    // Whether the edit is found in the first folder's PLANET.NM afterwards.
    bool firstWritten;
};

class UnsavedChangesTest : public FolderCommandsTest,
                           public ::testing::WithParamInterface<UnsavedCase> {};

TEST_P(UnsavedChangesTest, OpenAsksTheExitQuestionFirst) {
    Edit();
    // Taken after the edit, so an equal snapshot later means that the new name and the modified
    // flag both survived.
    const GalaxyInMemory before = GalaxyInMemory::Now();
    t::QueueMessageBoxAnswer(GetParam().answer);
    // Yes leads to two boxes in a row, the question and then the save's own confirmation, and the
    // answers are used in the order they were queued.
    if (GetParam().answer == IDYES) {
        t::QueueMessageBoxAnswer(IDOK); // the save's confirmation
    }
    if (GetParam().opens) {
        t::QueueFolderChoice(second_.string());
    }
    Command(IDM_OPEN_FOLDER);
    ASSERT_FALSE(t::MessageBoxes().empty());
    EXPECT_EQ(t::MessageBoxes()[0].text, "Save changes to the galaxy in " + dir_.string() + "?");
    EXPECT_EQ(t::FolderChoosers().size(), GetParam().opens ? 1u : 0u);
    if (GetParam().opens) {
        ExpectOnSecondGalaxy();
    } else {
        EXPECT_TRUE(GalaxyInMemory::Now() == before);
        EXPECT_EQ(fs::current_path(), dir_);
        EXPECT_EQ(Title(hwnd_), Expected(dir_, true));
    }
    // Read from the disk and not from memory: after No, the edit is gone from both; after Yes, it
    // is in this file while memory holds the second galaxy.
    const Bytes names = FilesIn(dir_)["PLANET.NM"];
    EXPECT_EQ(std::string(names.begin() + 40, names.begin() + 47) == "Renamed",
              GetParam().firstWritten);
}

// The generator names each case, as in OpenAsksTheExitQuestionFirst/Cancel. GoogleTest allows
// letters, digits and underscores there, and no name twice.
INSTANTIATE_TEST_SUITE_P(Answers, UnsavedChangesTest,
                         ::testing::Values(UnsavedCase{"Cancel", IDCANCEL, false, false},
                                           UnsavedCase{"No", IDNO, true, false},
                                           UnsavedCase{"Yes", IDYES, true, true}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// A folder that does not load leaves the window on the galaxy it had: the folder, the
// tables, the range (the second galaxy's, not the default), the edit and its "*", and a
// save that goes where it went before, asking nothing about changed files.
struct FailedOpenCase {
    const char* name;
    const char* sub; // the chosen folder under a scratch folder; made empty unless "missing"
};

class FailedOpenTest : public FolderCommandsTest,
                       public ::testing::WithParamInterface<FailedOpenCase> {};

TEST_P(FailedOpenTest, LeavesAllAsItWas) {
    // Starting from the second galaxy makes the state to be kept differ from what the window
    // opened with, in its folder as well as its range.
    OpenSecond();
    Edit();
    t::ClearRecords();
    ScratchDir other;
    const fs::path chosen = other.Path() / GetParam().sub;
    if (std::string(GetParam().sub) != "missing") {
        fs::create_directory(chosen);
    }
    const GalaxyInMemory before = GalaxyInMemory::Now();
    const std::vector<std::string> recent = RecentFolders();
    t::QueueMessageBoxAnswer(IDNO); // the edit is not saved first
    t::QueueFolderChoice(chosen.string());
    Command(IDM_OPEN_FOLDER);

    // The first box is the question about the edit, the second the load's error.
    ASSERT_EQ(t::MessageBoxes().size(), 2u);
    const std::string& error = t::MessageBoxes()[1].text;
    // rfind with position 0 can match only at the very start, so a result of 0 means that the text
    // begins with these words.
    EXPECT_EQ(error.rfind("Error reading PLANET.NM, XYPLAN.DAT, RACE.NM or SHIP.HST", 0), 0u);
    EXPECT_NE(error.find("Folder: " + chosen.string()), std::string::npos) << error;
    EXPECT_EQ(fs::current_path(), second_);
    EXPECT_TRUE(GalaxyInMemory::Now() == before);
    EXPECT_EQ(Title(hwnd_), Expected(second_, true));
    // A folder that failed to load must not enter the recent list.
    EXPECT_EQ(RecentFolders(), recent);

    t::ClearRecords();
    t::QueueMessageBoxAnswer(IDOK);
    Command(IDM_SAVE);
    // A single box, the plain confirmation, shows that the failed load did not disturb what a save
    // compares the files with.
    ASSERT_EQ(t::MessageBoxes().size(), 1u);
    EXPECT_EQ(t::MessageBoxes()[0].text, kConfirmation);
    const Bytes names = FilesIn(second_)["PLANET.NM"];
    EXPECT_EQ(std::string(names.begin() + 40, names.begin() + 47), "Renamed");
    EXPECT_EQ(FilesIn(dir_), first_);
}

INSTANTIATE_TEST_SUITE_P(Folders, FailedOpenTest,
                         ::testing::Values(FailedOpenCase{"NoSuchFolder", "missing"},
                                           FailedOpenCase{"NoGalaxyFiles", "empty"}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(FolderCommandsTest, ReloadReadsWhatAnotherProgramWrote) {
    // The test galaxy with planet 1 given another name and place, written over the window's files
    // while it still holds the old ones.
    GalaxyBuilder changed = TestGalaxy();
    changed.Planet(1, "Outside", 1111, 1222);
    ASSERT_TRUE(changed.WriteFiles(dir_));
    Command(IDM_RELOAD_GALAXY);
    EXPECT_TRUE(t::MessageBoxes().empty());
    EXPECT_STREQ(TablePlanet(0).szPlanetName, "Outside");
    EXPECT_EQ(TablePlanet(0).xCoord, 1111);
    EXPECT_EQ(Title(hwnd_), Expected(dir_));

    // The files as reloaded are the ones a save compares with: it asks about no change.
    Edit();
    t::QueueMessageBoxAnswer(IDOK);
    Command(IDM_SAVE);
    ASSERT_EQ(t::MessageBoxes().size(), 1u);
    EXPECT_EQ(t::MessageBoxes()[0].text, kConfirmation);
}

// What was undoable belongs to the galaxy before: a load starts a history of its own.
TEST_F(FolderCommandsTest, ALoadLeavesNothingToUndo) {
    MakeCurrent(3);
    // A real command is needed here, since Edit() changes the table without making an undo step.
    // The check below makes sure there was something to lose.
    Command(IDM_REMOVE_PLANET);
    ASSERT_EQ(UndoStepName(), "Remove planet");
    t::QueueMessageBoxAnswer(IDNO); // the Exit question: the edit goes unwritten
    OpenSecond();
    ExpectOnSecondGalaxy();
    EXPECT_EQ(UndoStepName(), "");
    EXPECT_EQ(RedoStepName(), "");
    EXPECT_EQ(GetMenuState(GetMenu(hwnd_), IDM_UNDO, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
}

TEST_F(FolderCommandsTest, ReloadWithUnsavedChangesAsksAndCancelKeepsThem) {
    Edit();
    const GalaxyInMemory before = GalaxyInMemory::Now();
    t::QueueMessageBoxAnswer(IDCANCEL);
    Command(IDM_RELOAD_GALAXY);
    // Just the one question: Cancel ends the command before anything is read.
    ASSERT_EQ(t::MessageBoxes().size(), 1u);
    EXPECT_TRUE(GalaxyInMemory::Now() == before);
    EXPECT_STREQ(TablePlanet(2).szPlanetName, "Renamed");
}

TEST_F(FolderCommandsTest, RecentFoldersListsTheLastOpenedWithMissingOnesGreyed) {
    // The window's own folder from its first load on.
    char text[512];
    // Entry i of the menu has the ID IDM_RECENT_FOLDER_FIRST + i and starts with its number from
    // 1; the ampersand makes that digit the entry's access key.
    GetMenuString(GetMenu(hwnd_), IDM_RECENT_FOLDER_FIRST, text, sizeof text, MF_BYCOMMAND);
    EXPECT_EQ(text, "&1 " + dir_.string());
    const std::string missing = (secondScratch_.Path().parent_path() / "zenorama-gone").string();
    // Put into the list directly, because opening a folder that does not exist fails and leaves
    // the list unchanged.
    RememberFolder(missing);
    OpenSecond();
    // Newest first: second_ was opened last, the missing folder remembered before it, and dir_
    // opened with the window.
    const std::vector<std::string> shown = {"&1 " + second_.string(), "&2 " + missing,
                                            "&3 " + dir_.string()};
    HMENU hMenu = GetMenu(hwnd_);
    for (size_t i = 0; i < shown.size(); ++i) {
        GetMenuString(hMenu, static_cast<UINT>(IDM_RECENT_FOLDER_FIRST + i), text, sizeof text,
                      MF_BYCOMMAND);
        EXPECT_EQ(text, shown[i]) << i;
        const bool greyed =
            (GetMenuState(hMenu, static_cast<UINT>(IDM_RECENT_FOLDER_FIRST + i), MF_BYCOMMAND) &
             MF_GRAYED) != 0;
        EXPECT_EQ(greyed, i == 1) << i;
    }
    // GetMenuState gives -1 for an item that does not exist, so the list ends after three entries.
    EXPECT_EQ(GetMenuState(hMenu, static_cast<UINT>(IDM_RECENT_FOLDER_FIRST + 3), MF_BYCOMMAND),
              UINT(-1));
    EXPECT_EQ(t::MenuItemText(hwnd_, static_cast<UINT>(IDM_RECENT_FOLDER_FIRST)), shown[0]);
    // The greyed one cannot be chosen on the menu bar.
    EXPECT_FALSE(t::ChooseMenuItem(hwnd_, static_cast<UINT>(IDM_RECENT_FOLDER_FIRST + 1)));

    // The first galaxy again: its folder, planets, and the default range its files
    // store none of.
    Command(IDM_RECENT_FOLDER_FIRST + 2);
    EXPECT_EQ(fs::current_path(), dir_);
    EXPECT_EQ(Title(hwnd_), Expected(dir_));
    EXPECT_STREQ(TablePlanet(0).szPlanetName, "Planet 1");
    EXPECT_EQ(wGalaxyXFrom, GALAXY_FROM_DEFAULT);
    EXPECT_EQ(wGalaxyYTo, GALAXY_TO_DEFAULT);
    // The chosen folder moves from third place to the front and is not listed twice; the other two
    // keep their order.
    EXPECT_EQ(RecentFolders(),
              (std::vector<std::string>{dir_.string(), second_.string(), missing}));
}

TEST_F(FolderCommandsTest, SaveAsIntoAnEmptyFolderWorksOnThatFolderThen) {
    ScratchDir target;
    t::QueueFolderChoice(target.Path().string());
    t::QueueMessageBoxAnswer(IDOK);
    Command(IDM_SAVE_GALAXY_AS);
    // An empty folder brings no question about replacing a galaxy, just the save's confirmation.
    ASSERT_EQ(t::MessageBoxes().size(), 1u);
    EXPECT_EQ(t::MessageBoxes()[0].text, kConfirmation);
    // The galaxy as loaded, now with its range stored (1000 = E8 03 in planet 1's record).
    Files saved = FilesIn(target.Path());
    ASSERT_EQ(saved.size(), 4u);
    for (const char* name : {"PLANET.NM", "RACE.NM", "SHIP.HST"}) {
        EXPECT_EQ(saved[name], first_[name]) << name;
    }
    const Bytes& coords = saved["XYPLAN.DAT"];
    ASSERT_EQ(coords.size(), first_["XYPLAN.DAT"].size());
    // Each planet has 6 bytes here. The first four must match the original, while the last two may
    // differ because the range is stored there: at = 6 compares bytes 6 to 9 and passes over 10
    // and 11.
    for (size_t at = 0; at < coords.size(); at += 6) {
        ASSERT_TRUE(std::equal(&coords[at], &coords[at + 4], &first_["XYPLAN.DAT"][at])) << at;
    }
    // The low byte of 1000 (0x03E8) comes first, right after planet 1's four compared bytes.
    EXPECT_EQ(coords[4], 0xE8);
    EXPECT_EQ(fs::current_path(), target.Path());
    EXPECT_EQ(Title(hwnd_), Expected(target.Path()));
    EXPECT_EQ(RecentFolders().front(), target.Path().string());

    // The next save goes there, not into the folder the galaxy came from.
    Edit();
    t::QueueMessageBoxAnswer(IDOK);
    Command(IDM_SAVE);
    // The edit went to the new folder, so the first one still has its files from the start.
    EXPECT_EQ(FilesIn(dir_), first_);
    const Bytes names = FilesIn(target.Path())["PLANET.NM"];
    EXPECT_EQ(std::string(names.begin() + 40, names.begin() + 47), "Renamed");
}

struct ReplaceCase {
    const char* name;
    int16_t answer;
};

class SaveAsReplaceTest : public FolderCommandsTest,
                          public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(SaveAsReplaceTest, AsksBeforeReplacingAGalaxy) {
    // With an edit pending, the first box is still the one about replacing: Save galaxy as does
    // not ask whether to save the changes first.
    Edit();
    const Files theirs = FilesIn(second_);
    t::QueueFolderChoice(second_.string());
    t::QueueMessageBoxAnswer(GetParam().answer);
    if (GetParam().answer == IDYES) {
        t::QueueMessageBoxAnswer(IDOK);
    }
    Command(IDM_SAVE_GALAXY_AS);
    ASSERT_GE(t::MessageBoxes().size(), 1u);
    EXPECT_EQ(t::MessageBoxes()[0].text, "The folder " + second_.string() +
                                             " holds a galaxy already. Replace its files with "
                                             "this galaxy?");
    // The second button of a Yes/No box is No, so pressing Enter at once replaces nothing.
    EXPECT_EQ(t::MessageBoxes()[0].flags & MB_DEFBUTTON2, MB_DEFBUTTON2);
    // Holds for both answers: the edit is not written to the folder the galaxy came from.
    EXPECT_EQ(FilesIn(dir_), first_);
    if (GetParam().answer == IDYES) {
        const Bytes names = FilesIn(second_)["PLANET.NM"];
        EXPECT_EQ(std::string(names.begin(), names.begin() + 8), "Planet 1");
        EXPECT_EQ(std::string(names.begin() + 40, names.begin() + 47), "Renamed");
        EXPECT_EQ(Title(hwnd_), Expected(second_));
    } else {
        // After No, there is no confirmation, and the window stays on the first folder with its
        // edit still unsaved.
        EXPECT_EQ(t::MessageBoxes().size(), 1u);
        EXPECT_EQ(FilesIn(second_), theirs);
        EXPECT_EQ(fs::current_path(), dir_);
        EXPECT_EQ(Title(hwnd_), Expected(dir_, true));
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, SaveAsReplaceTest,
                         ::testing::Values(ReplaceCase{"No", IDNO}, ReplaceCase{"Yes", IDYES}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// A galaxy folder, or one of its files, dropped on the window opens that folder.
class DropTest : public FolderCommandsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DropTest, OpensTheGalaxyFolder) {
    // With no file name as parameter, the folder itself is dropped; otherwise it is that file
    // inside it.
    const std::string dropped =
        std::string(GetParam()).empty() ? second_.string() : (second_ / GetParam()).string();
    ASSERT_TRUE(t::DropPaths(hwnd_, {dropped}));
    EXPECT_TRUE(t::MessageBoxes().empty());
    ExpectOnSecondGalaxy();
}

INSTANTIATE_TEST_SUITE_P(Paths, DropTest, ::testing::Values("", "PLANET.NM", "SHIP.HST"),
                         [](const auto& tested) {
                             // A test name may hold no dot and may not be empty, so the first four
                             // letters are used: "PLANET.NM" gives "PLAN" and "SHIP.HST" gives
                             // "SHIP".
                             return std::string(tested.param).empty()
                                        ? std::string("Folder")
                                        : std::string(tested.param).substr(0, 4);
                         });

TEST_F(FolderCommandsTest, ADroppedFileOfAnotherKindOpensNothing) {
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // it is dropped. It lies beside a galaxy's files, which shows that the dropped file's own name
    // decides and not its folder.
    std::ofstream(second_ / "notes.txt") << "not a galaxy";
    const GalaxyInMemory before = GalaxyInMemory::Now();
    ASSERT_TRUE(t::DropPaths(hwnd_, {(second_ / "notes.txt").string()}));
    ASSERT_EQ(t::MessageBoxes().size(), 1u);
    EXPECT_NE(t::MessageBoxes()[0].text.find("notes.txt is neither a galaxy folder"),
              std::string::npos);
    EXPECT_TRUE(GalaxyInMemory::Now() == before);
    EXPECT_EQ(fs::current_path(), dir_);
}

TEST_F(FolderCommandsTest, ADropWithUnsavedChangesAsksAndCancelKeepsThem) {
    Edit();
    const GalaxyInMemory before = GalaxyInMemory::Now();
    t::QueueMessageBoxAnswer(IDCANCEL);
    // True here says that the window took the drop, not that a folder was opened; Cancel still
    // stops the load.
    ASSERT_TRUE(t::DropPaths(hwnd_, {second_.string()}));
    ASSERT_EQ(t::MessageBoxes().size(), 1u);
    EXPECT_EQ(t::MessageBoxes()[0].flags & MB_YESNOCANCEL, MB_YESNOCANCEL);
    EXPECT_TRUE(GalaxyInMemory::Now() == before);
    EXPECT_EQ(fs::current_path(), dir_);
}

TEST_F(FolderCommandsTest, TheTitleShowsUnsavedChangesUntilTheSave) {
    EXPECT_EQ(Title(hwnd_), Expected(dir_));
    MakeCurrent(41);
    Command(IDM_REMOVE_PLANET);
    // Brings the title in line with the modified flag before it is read, here and again after the
    // save.
    KeepTitleInStep(hwnd_);
    EXPECT_EQ(Title(hwnd_), Expected(dir_, true));
    t::QueueMessageBoxAnswer(IDOK);
    Command(IDM_SAVE);
    KeepTitleInStep(hwnd_);
    EXPECT_EQ(Title(hwnd_), Expected(dir_));
}

struct TitleCase {
    const char* folder;
    bool modified;
    const char* title;
};

TEST(GalaxyTitleTest, NamesTheFolderByItsOwnName) {
    // The cases need no window. A trailing slash must not hide the folder's name, though
    // filename() of "/srv/galaxies/g2/" is empty, and the root, which has no name of its own, is
    // shown as "/".
    const TitleCase cases[] = {
        {"/srv/galaxies/Orrin Reach", false, "Galaxy map of QUORVEX v3.0 - Orrin Reach"},
        {"/srv/galaxies/Orrin Reach", true, "*Galaxy map of QUORVEX v3.0 - Orrin Reach"},
        {"/srv/galaxies/g2/", false, "Galaxy map of QUORVEX v3.0 - g2"},
        {"/", false, "Galaxy map of QUORVEX v3.0 - /"},
    };
    for (const TitleCase& c : cases) {
        EXPECT_EQ(GalaxyTitle(c.folder, c.modified), c.title) << c.folder;
    }
}

} // namespace
