// What the program remembers between runs: a run after a closed one comes up as it was
// left, a damaged or missing profile gives the start values, and the window stays on the
// screen whatever the profile says.
#include "tests/app/main_window_fixture.h"

#include "app/settings.h"
#include "platform/surfaces.h"
#include "platform/testing/testing.h"
#include "printer/label_font.h"
#include "printer/printer_dc.h"
#include "resources/ids.h"
#include "tests/support/program_state.h"
#include "view/display_options.h"

#include <cstdlib>
#include <cstring>
#include <fstream>

namespace {

using namespace platform::testing;

// The fixture opens the main window, and these helpers end one run and begin the next inside the
// same process. A test that wants its own profile calls Close(), WriteProfile() and Reopen() in
// that order, so that the file is in place before the new run reads it.
class SettingsTest : public OpenWindowTest {
  protected:
    // The window closes as Exit closes it, and the program starts again in the folder.
    void Restart() {
        Close();
        Reopen();
    }
    void Close() {
        // The handle is cleared as soon as the window is destroyed, and the messages still waiting
        // are handled, so that the closing run is done before a test touches the profile.
        DestroyWindow(hwnd_);
        hwnd_ = 0;
        ProcessMessages();
    }
    void Reopen() {
        // The globals outlive the window because the process goes on. Without this reset a test
        // could find the old run's values in memory and pass though nothing was read from the
        // profile.
        ResetProgramStateButSettings();
        ASSERT_TRUE(OpenMainWindow());
    }
    // "Corridor printer", 190 x 270 mm printable, becomes the profile's default printer.
    static void UseCorridorPrinter() {
        platform::testing::RecordingPrinterOptions printer;
        printer.widthMm = 190;
        printer.heightMm = 270;
        platform::testing::AddRecordingPrinter("Corridor printer", printer);
        // The entry holds device, driver and port separated by commas. Its first part has to be
        // the name the recording printer was added under; the calling test removes that printer at
        // its end.
        WriteProfileString("windows", "device", "Corridor printer,CUPS,ipp://corridor");
    }
    static std::filesystem::path ProfilePath() {
        return std::filesystem::path(std::getenv("XDG_CONFIG_HOME")) / szSettingsFile;
    }
    // Replaces the whole profile. Binary mode keeps the bytes as given, damaged ones too, and the
    // temporary stream closes at the end of its statement, so the file is complete when the
    // function returns.
    static void WriteProfile(const std::string& text) {
        std::filesystem::create_directories(ProfilePath().parent_path());
        std::ofstream(ProfilePath(), std::ios::binary) << text;
    }
    bool Checked(UINT id) {
        return (GetMenuState(GetMenu(hwnd_), id, MF_BYCOMMAND) & MF_CHECKED) != 0;
    }
};

TEST_F(SettingsTest, ARestartComesUpAsTheWindowWasLeft) {
    DisplayOptions.iZoom = 12;
    DisplayOptions.xOffset = 1210;
    DisplayOptions.yOffset = 1120;
    // Each choice flips its option, so the values expected after the restart rest on the start
    // ones: the grid goes from 1 to 0, sheet marks and ships from 0 to 1. The names are left alone
    // and have to come back as 1.
    ASSERT_TRUE(ChooseMenuItem(hwnd_, IDM_GRID));        // off
    ASSERT_TRUE(ChooseMenuItem(hwnd_, IDM_MARK_SHEETS)); // on
    ASSERT_TRUE(ChooseMenuItem(hwnd_, IDM_SHOW_SHIPS));  // on
    std::strcpy(lfTemp.lfFaceName, "Helvetica");
    lfTemp.lfHeight = -10;
    lfTemp.lfWeight = FW_BOLD;
    lfTemp.lfItalic = 1;
    // A COLORREF keeps red in its lowest byte, so this is pure red, not blue.
    crColor = 0x0000FF;
    MoveWindow(hwnd_, 40, 30, 700, 500, TRUE);

    Restart();
    EXPECT_EQ(DisplayOptions.iZoom, 12);
    EXPECT_EQ(int32_t{DisplayOptions.xOffset}, 1210);
    EXPECT_EQ(int32_t{DisplayOptions.yOffset}, 1120);
    // The restored offset has to reach the scroll bar too, not only the options.
    EXPECT_EQ(GetScrollPos(hwnd_, SB_HORZ), 1210);
    EXPECT_EQ(DisplayOptions.bGrid, 0);
    EXPECT_EQ(DisplayOptions.bMarkSheets, 1);
    EXPECT_EQ(DisplayOptions.bNames, 1);
    EXPECT_FALSE(Checked(IDM_GRID));
    EXPECT_TRUE(Checked(IDM_MARK_SHEETS));
    EXPECT_EQ(DisplayOptions.bShips, 1);
    EXPECT_TRUE(Checked(IDM_SHOW_SHIPS));
    EXPECT_TRUE(Checked(IDM_NAMES));
    EXPECT_STREQ(lfTemp.lfFaceName, "Helvetica");
    EXPECT_EQ(lfTemp.lfHeight, -10);
    EXPECT_EQ(lfTemp.lfWeight, FW_BOLD);
    EXPECT_EQ(lfTemp.lfItalic, 1);
    EXPECT_EQ(crColor, 0x0000FFu);
    RECT rc;
    // Only the size is compared, not the position 40, 30.
    GetWindowRect(hwnd_, &rc);
    EXPECT_EQ(rc.right - rc.left, 700);
    EXPECT_EQ(rc.bottom - rc.top, 500);
}

TEST_F(SettingsTest, ADamagedProfileGivesTheStartValues) {
    Close();
    // Nearly every line is bad in its own way: a zoom of 99, letters or nothing where a number
    // belongs, 7 for an on/off option, bytes that form no entry, an empty face, 900 points, a
    // negative width. Each has to fall back by itself without spoiling the rest or keeping the
    // window from opening.
    WriteProfile("[View]\nZoom=99\nX=abc\nY=\nGrid=7\n\x01\xfe\n[Label font]\nFace=\n"
                 "Points=900\n[Window]\nWidth=-4\n");
    Reopen();
    const DISPLAY_OPTIONS start = StartDisplayOptions();
    EXPECT_EQ(DisplayOptions.iZoom, start.iZoom);
    EXPECT_EQ(int32_t{DisplayOptions.xOffset}, int32_t{start.xOffset});
    EXPECT_EQ(int32_t{DisplayOptions.yOffset}, int32_t{start.yOffset});
    EXPECT_EQ(DisplayOptions.bGrid, 1);
    EXPECT_STREQ(lfTemp.lfFaceName, "Courier");
    // The start height: 900 points are refused, not cut down to some largest size.
    EXPECT_EQ(lfTemp.lfHeight, -13);
}

TEST_F(SettingsTest, TheWindowStaysOnTheScreen) {
    const int16_t cxScreen = GetSystemMetrics(SM_CXSCREEN);
    const int16_t cyScreen = GetSystemMetrics(SM_CYSCREEN);
    // The cases place a window of 300 x 200, which has to fit for the expected corners to make
    // sense.
    ASSERT_GT(cxScreen, 300);
    ASSERT_GT(cyScreen, 300);
    // A place off the screen is moved just far enough: on a screen 1024 wide, X=30000 with width
    // 300 gives 724. A window larger than the screen takes its size, at 0, 0. A width of 20 is too
    // small to use and discards all four values, the good height of 200 included, as does an empty
    // section.
    struct Case {
        const char* profile;
        WINDOW_PLACE place;
    } const cases[] = {
        {"X=10\nY=20\nWidth=300\nHeight=200\n", {10, 20, 300, 200}},
        {"X=-5000\nY=-40\nWidth=300\nHeight=200\n", {0, 0, 300, 200}},
        {"X=30000\nY=30000\nWidth=300\nHeight=200\n",
         {int16_t(cxScreen - 300), int16_t(cyScreen - 200), 300, 200}},
        {"X=5\nY=5\nWidth=30000\nHeight=30000\n", {0, 0, cxScreen, cyScreen}},
        {"X=5\nY=5\nWidth=20\nHeight=200\n",
         {CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT}},
        {"", {CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        WriteProfile(std::string("[Window]\n") + c.profile);
        // Asked directly, with no restart: each call has to see the profile just written.
        const WINDOW_PLACE place = RememberedWindowPlace();
        EXPECT_EQ(place.x, c.place.x);
        EXPECT_EQ(place.y, c.place.y);
        EXPECT_EQ(place.cx, c.place.cx);
        EXPECT_EQ(place.cy, c.place.cy);
    }
}

TEST_F(SettingsTest, EightFoldersAreRememberedTheLastOpenedFirst) {
    for (int i = 1; i <= 10; ++i) {
        RememberFolder("/srv/galaxies/g" + std::to_string(i));
    }
    // After the loop g10 down to g3 are left, g2 and g1 having dropped out. Opening g5 again moves
    // it from sixth place to the front without a second entry, so g3 stays as the eighth.
    RememberFolder("/srv/galaxies/g5");
    const std::vector<std::string> expected = {
        "/srv/galaxies/g5", "/srv/galaxies/g10", "/srv/galaxies/g9", "/srv/galaxies/g8",
        "/srv/galaxies/g7", "/srv/galaxies/g6",  "/srv/galaxies/g4", "/srv/galaxies/g3"};
    EXPECT_EQ(RecentFolders(), expected);
}

TEST_F(SettingsTest, APrinterThatIsGoneIsForgottenAndTheDefaultServes) {
    Close();
    WriteProfile("[Printer]\nDriver=CUPS\nDevice=Vanished printer\nPort=ipp://nowhere\n"
                 "Orientation=2\n");
    Reopen();
    EXPECT_NE(pd.hDevNames, 0); // remembered, until its sheet size is asked for
    // No printer of the remembered name was added, so asking for the sheet size is what drops both
    // handles.
    LearnSheetSize();
    EXPECT_EQ(pd.hDevNames, 0);
    EXPECT_EQ(pd.hDevMode, 0);
    // This run closes with no printer chosen, so the profile it leaves may not name the old one.
    Restart();
    std::ifstream in(ProfilePath());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("Vanished printer"), std::string::npos) << text;
}

TEST_F(SettingsTest, APrinterStillThereIsChosenWithItsOrientation) {
    platform::testing::RecordingPrinterOptions printer;
    printer.widthMm = 200;
    printer.heightMm = 287;
    platform::testing::AddRecordingPrinter("Hall printer", printer);
    Close();
    WriteProfile("[Printer]\nDriver=CUPS\nDevice=Hall printer\nPort=ipp://hall\nOrientation=2\n");
    Reopen();
    ASSERT_NE(pd.hDevNames, 0);
    auto* names = static_cast<const DEVNAMES*>(GlobalLock(pd.hDevNames));
    // wDeviceOffset counts characters from the start of the structure, which are bytes here, hence
    // the cast to a char pointer before adding it.
    EXPECT_STREQ(reinterpret_cast<const char*>(names) + names->wDeviceOffset, "Hall printer");
    GlobalUnlock(pd.hDevNames);
    ASSERT_NE(pd.hDevMode, 0);
    auto* mode = static_cast<const DEVMODE*>(GlobalLock(pd.hDevMode));
    EXPECT_EQ(mode->dmOrientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(mode->dmFields, DM_ORIENTATION); // no paper is remembered: the printer's serves
    GlobalUnlock(pd.hDevMode);
    EXPECT_EQ(xSheet, 0); // not asked for yet
    LearnSheetSize();
    // The printer's width of 200 is taken as it is, not exchanged with the 287 for landscape.
    EXPECT_EQ(xSheet, 200);
    platform::testing::RemoveRecordingPrinter("Hall printer");
}

// The default printer is not asked for its sheet size while the program starts, only
// when the sheet marks are first shown.
TEST_F(SettingsTest, TheSheetSizeIsLearnedWhenTheMarksFirstNeedIt) {
    // The default printer has to be in the profile before the restart, so that the new run could
    // have asked it and is seen not to.
    UseCorridorPrinter();
    Restart();
    EXPECT_FALSE(bSheetSizeKnown);
    EXPECT_EQ(xSheet, 0);
    ASSERT_TRUE(ChooseMenuItem(hwnd_, IDM_MARK_SHEETS));
    ProcessMessages();
    EXPECT_TRUE(bSheetSizeKnown);
    EXPECT_EQ(xSheet, 190);
    EXPECT_EQ(ySheet, 270);
    platform::testing::RemoveRecordingPrinter("Corridor printer");
}

// Print galaxy and Print preview learn the default printer's sheet size before their print
// dialog, which then offers every sheet of it, not the one sheet of an unknown size.
TEST_F(SettingsTest, ThePrintDialogOffersEverySheetOfTheDefaultPrinter) {
    UseCorridorPrinter();
    for (UINT id : {IDM_PRINT, IDM_PRINT_PREVIEW}) {
        SCOPED_TRACE(id);
        // The first pass leaves the sheet size known; only a new run makes the second command
        // learn it for itself.
        Restart();
        ASSERT_FALSE(bSheetSizeKnown);
        std::optional<platform::PrintDialogRequest> asked;
        platform::testing::QueuePrintDialog([&](const platform::PrintDialogRequest& request) {
            asked = request;
            // An empty answer cancels the dialog, so nothing is printed. The request is copied out
            // first because the checks come after the command has returned.
            return std::optional<platform::PrintDialogAnswer>();
        });
        ASSERT_TRUE(ChooseMenuItem(hwnd_, id));
        ProcessMessages();
        ASSERT_TRUE(asked.has_value());
        EXPECT_EQ(xSheet, 190);
        EXPECT_GT(asked->maxPage, asked->minPage);
    }
    platform::testing::RemoveRecordingPrinter("Corridor printer");
}

} // namespace
