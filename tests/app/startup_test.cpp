#include "tests/app/main_window_fixture.h"

#include "app/main_window_parts.h"
#include "edit/info_bar.h"
#include "model/galaxy.h"
#include "platform/testing/testing.h"
#include "printer/printer_dc.h"

#include <filesystem>

namespace {

using platform::testing::MessageBoxes;

using StartupTest = MainWindowTest;

TEST_F(StartupTest, CreationLoadsTheGalaxyAndPreparesTheRun) {
    WriteTestGalaxy(dir_);
    BarInfo.dx = 77;
    BarInfo.bOK = 1;
    ASSERT_TRUE(OpenMainWindow());
    EXPECT_TRUE(MessageBoxes().empty());
    EXPECT_TRUE(IsWindowVisible(hwnd_));
    char title[80];
    GetWindowText(hwnd_, title, sizeof title);
    EXPECT_EQ(std::string(title), "Galaxy map of QUORVEX v3.0 - " + dir_.filename().string());

    EXPECT_STREQ(TablePlanet(499).szPlanetName, "Planet 500");
    EXPECT_EQ(TablePlanet(499).xCoord, TestPlanetX(499));
    EXPECT_EQ(iShipCount, 1);
    // Name placement ran: a planet with a neighbour 80 units to its right at the same
    // height puts its label on the left, above.
    EXPECT_EQ(TablePlanet(0).uiAlign, 10);

    EXPECT_EQ(pd.lStructSize, 52u);
    EXPECT_EQ(pd.hwndOwner, hwnd_);
    EXPECT_EQ(pd.hDevMode, 0);
    EXPECT_EQ(pd.hDevNames, 0);
    EXPECT_EQ(pd.Flags, PD_RETURNDC);
    EXPECT_EQ(pd.nCopies, 1);
    EXPECT_EQ(BarInfo.dx, 0);
    EXPECT_EQ(BarInfo.bOK, 0);
    // No default printer in the profile: no sheet size.
    EXPECT_EQ(xSheet, 0);
    EXPECT_EQ(ySheet, 0);

    EXPECT_NE(hDlgInfo, 0);
    EXPECT_EQ(GetParent(hDlgInfo), hwnd_);
    EXPECT_NE(hCircleCursor, 0);
    EXPECT_EQ(platform::testing::ClientCursor(hwnd_), hCircleCursor);
}

TEST_F(StartupTest, MissingGalaxyFileIsReportedAndNoWindowIsLeft) {
    for (const char* missing : {"PLANET.NM", "XYPLAN.DAT", "RACE.NM", "SHIP.HST"}) {
        SCOPED_TRACE(missing);
        WriteTestGalaxy(dir_);
        std::filesystem::remove(dir_ / missing);
        platform::testing::ClearRecords();
        EXPECT_FALSE(OpenMainWindow());
        ASSERT_EQ(MessageBoxes().size(), 1u);
        // The first line as ever, then the folder and the file that failed and why; with
        // SHIP.HST alone missing, the second line says how to make one.
        const std::string hint = std::string(missing) == "SHIP.HST"
                                     ? "Only SHIP.HST is missing: \"zenorama-galaxy new FOLDER "
                                       "--ships-only\" writes an empty one.\n"
                                     : "";
        EXPECT_EQ(MessageBoxes()[0].text,
                  "Error reading PLANET.NM, XYPLAN.DAT, RACE.NM or SHIP.HST\n" + hint +
                      "Folder: " + std::filesystem::current_path().string() + "\n" + missing +
                      ": No such file or directory");
        EXPECT_EQ(MessageBoxes()[0].caption, "Galaxy map of QUORVEX v3.0");
        EXPECT_EQ(MessageBoxes()[0].flags, MB_SYSTEMMODAL | MB_ICONHAND);
        // The window closed itself and freed the tables.
        EXPECT_EQ(hPlanets, 0);
        EXPECT_EQ(hShips, 0);
        EXPECT_EQ(hDlgInfo, 0);
    }
}

TEST_F(StartupTest, WinMainEndsWithNonZeroStatusWhenTheGalaxyCannotBeRead) {
    WriteTestGalaxy(dir_);
    std::filesystem::remove(dir_ / "RACE.NM");
    char szCmdLine[] = "";
    EXPECT_NE(WINMAIN(hInstance_, hInstance_, szCmdLine, SW_SHOWNORMAL), 0);
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_EQ(MessageBoxes()[0].text.substr(0, 57),
              "Error reading PLANET.NM, XYPLAN.DAT, RACE.NM or SHIP.HST\n");
    EXPECT_TRUE(platform::testing::FolderChoosers().empty());
    EXPECT_EQ(hDlgInfo, 0);
}

// Started with no folder where there is no galaxy: the chooser; Cancel ends with 1.
TEST_F(StartupTest, WinMainInAFolderWithoutAGalaxyAsksForOneAndCancelEndsIt) {
    char szCmdLine[] = "";
    platform::testing::QueueFolderCancel();
    EXPECT_EQ(WINMAIN(hInstance_, hInstance_, szCmdLine, SW_SHOWNORMAL), 1);
    EXPECT_EQ(platform::testing::FolderChoosers(), std::vector<std::string>{"Open galaxy folder"});
    EXPECT_TRUE(MessageBoxes().empty());
}

// A chosen folder that does not load shows the load error and the chooser again; the
// next one opens.
TEST_F(StartupTest, AChosenFolderThatDoesNotLoadShowsTheErrorAndTheChooserAgain) {
    const std::filesystem::path empty = dir_ / "empty";
    const std::filesystem::path galaxy = dir_ / "galaxy";
    std::filesystem::create_directory(empty);
    std::filesystem::create_directory(galaxy);
    WriteTestGalaxy(galaxy);
    platform::testing::QueueFolderChoice(empty.string());
    platform::testing::QueueFolderChoice(galaxy.string());
    hwnd_ = OpenGalaxyWindow(hInstance_, hInstance_, "");
    ASSERT_NE(hwnd_, 0);
    EXPECT_EQ(platform::testing::FolderChoosers().size(), 2u);
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_NE(MessageBoxes()[0].text.find("\nFolder: " + empty.string() + "\n"), std::string::npos);
    EXPECT_EQ(std::filesystem::current_path(), galaxy);
    ShowMainWindow(hwnd_, SW_SHOWNORMAL);
    platform::testing::ProcessMessages();
    EXPECT_NE(hDlgInfo, 0);
}

// A folder named on the command line is opened without a chooser; one that is not there
// is reported with the reason.
TEST_F(StartupTest, TheFolderOnTheCommandLineIsOpened) {
    const std::filesystem::path galaxy = dir_ / "named";
    std::filesystem::create_directory(galaxy);
    WriteTestGalaxy(galaxy);
    hwnd_ = OpenGalaxyWindow(hInstance_, hInstance_, galaxy.c_str());
    ASSERT_NE(hwnd_, 0);
    EXPECT_EQ(std::filesystem::current_path(), galaxy);
    DestroyWindow(hwnd_);
    hwnd_ = 0;
    platform::testing::ProcessMessages();

    const std::string missing = (dir_ / "not-there").string();
    EXPECT_EQ(OpenGalaxyWindow(hInstance_, hInstance_, missing.c_str()), 0);
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_EQ(MessageBoxes()[0].text, "Error reading PLANET.NM, XYPLAN.DAT, RACE.NM or SHIP.HST\n"
                                      "Folder: " +
                                          missing + "\n" + missing + ": No such file or directory");
    EXPECT_TRUE(platform::testing::FolderChoosers().empty());
}

// A black pixel (a planet square's outline) within two pixels of pt, or {-1, -1}.
POINT BlackNear(const QImage& image, POINT pt) {
    for (int16_t dy = -2; dy <= 2; ++dy) {
        for (int16_t dx = -2; dx <= 2; ++dx) {
            const POINT p = {static_cast<int16_t>(pt.x + dx), static_cast<int16_t>(pt.y + dy)};
            if (image.valid(p.x, p.y) && (image.pixel(p.x, p.y) & 0xFFFFFF) == 0) {
                return p;
            }
        }
    }
    return {-1, -1};
}

TEST_F(StartupTest, ClientStaysWhiteUntilTheInfoBarExistsThenTheMapIsDrawnBelowIt) {
    WriteTestGalaxy(dir_);
    hwnd_ = CreateMainWindow(hInstance_, hInstance_);
    ASSERT_NE(hwnd_, 0);
    ShowWindow(hwnd_, SW_SHOWNORMAL);
    UpdateWindow(hwnd_);
    platform::testing::ProcessMessages();
    QImage image = ClientImage();
    RECT rc;
    GetClientRect(hwnd_, &rc);
    ASSERT_EQ(image.width(), rc.right);
    ASSERT_EQ(image.height(), rc.bottom);
    ASSERT_GT(rc.right, 100);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ASSERT_EQ(image.pixel(x, y) & 0xFFFFFF, 0xFFFFFFu) << x << "," << y;
        }
    }

    hDlgInfo = CreateDialog(hInstance_, "InfoDlgBox", hwnd_, INFODLGPROC);
    platform::testing::ProcessMessages();
    RECT rcBar;
    GetWindowRect(hDlgInfo, &rcBar);
    EXPECT_EQ(InfoBarHeight, rcBar.bottom - rcBar.top);
    // The planets of the second row (y 1150) stand where the mapping puts them, measured
    // from the bottom-left corner of the client area.
    image = ClientImage();
    int drawn = 0;
    POINT black = {-1, -1};
    for (int k = 25; k < 50; ++k) {
        const POINT pt = PixelOf(k);
        if (pt.x > 2 && pt.x < rc.right - 2 && pt.y > InfoBarHeight && pt.y < rc.bottom - 2) {
            black = BlackNear(image, pt);
            EXPECT_GE(black.x, 0) << "planet " << k + 1;
            ++drawn;
        }
    }
    EXPECT_GT(drawn, 3);
    // The picture is the client area: a black point of it is black for the driver too.
    ASSERT_GE(black.x, 0);
    EXPECT_EQ(platform::testing::ClientPixel(hwnd_, black), 0u);
}

} // namespace
