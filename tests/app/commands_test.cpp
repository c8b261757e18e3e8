/*
 * Chooses the main window's menu commands as a user would and checks what each changes: display
 * flags, planet records, the bar's fields, the scroll bars or the dialog it opens. A modal dialog
 * or message box runs to its end inside ChooseMenuItem, so its script or answer has to be queued
 * before the command is chosen. Repaints come later, through the message queue, which is why
 * ProcessMessages runs before paints are counted. The commands share global state such as BarInfo,
 * DisplayOptions and the planet table, so a test sets up the part it depends on.
 */
#include "tests/app/main_window_fixture.h"

#include "edit/info_bar.h"
#include "model/galaxy.h"
#include "model/modified.h"
#include "platform/testing/testing.h"
#include "printer/label_font.h"
#include "resources/ids.h"
#include "view/display_options.h"

namespace {

using platform::testing::ChooseMenuItem;
using platform::testing::MenuItemChecked;
using platform::testing::MessageBoxes;

using CommandsTest = OpenWindowTest;

// Each option is chosen twice, so its flag flips and comes back before the next case. The expected
// values follow from the start value: bMarkSheets starts at 0 and unchecked, is 1 - 0 = 1 and
// checked after the first choice, and 0 again after the second.
TEST_F(CommandsTest, OptionsToggleTheirFlagAndCheckMark) {
    struct Case {
        UINT id;
        int16_t DISPLAY_OPTIONS::*flag;
        int16_t start;
    } const cases[] = {{IDM_NAMES, &DISPLAY_OPTIONS::bNames, 1},
                       {IDM_IDS, &DISPLAY_OPTIONS::bIDs, 1},
                       {IDM_GRID, &DISPLAY_OPTIONS::bGrid, 1},
                       {IDM_MARK_SHEETS, &DISPLAY_OPTIONS::bMarkSheets, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(DisplayOptions.*c.flag, c.start);
        EXPECT_EQ(MenuItemChecked(hwnd_, c.id), c.start != 0);
        // Paints from before the choice must not count, or a command that never repaints would
        // pass.
        ResetPaints();
        ASSERT_TRUE(ChooseMenuItem(hwnd_, c.id));
        platform::testing::ProcessMessages();
        EXPECT_EQ(DisplayOptions.*c.flag, 1 - c.start);
        EXPECT_EQ(MenuItemChecked(hwnd_, c.id), c.start == 0);
        EXPECT_GE(Paints(), 1);
        ASSERT_TRUE(ChooseMenuItem(hwnd_, c.id));
        EXPECT_EQ(DisplayOptions.*c.flag, c.start);
        EXPECT_EQ(MenuItemChecked(hwnd_, c.id), c.start != 0);
    }
    // Only the chosen flags changed.
    EXPECT_EQ(DisplayOptions.bXNumbers, 1);
    EXPECT_EQ(DisplayOptions.bYNumbers, 1);
}

// The vectors are compared item by item, so the order of the menus is tested along with their
// titles.
TEST_F(CommandsTest, MenuBarHasTheProgramsMenusWithHelpLast) {
    EXPECT_EQ(platform::testing::MenuBarTitles(hwnd_),
              (std::vector<std::string>{"&File", "&Options", "&Edit galaxy", "&Ships", "&Help"}));
}

TEST_F(CommandsTest, BarSpiralIsNotImplementedYet) {
    ASSERT_TRUE(ChooseMenuItem(hwnd_, IDM_BAR_SPIRAL));
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_EQ(MessageBoxes()[0].text, "Not implemented");
    EXPECT_EQ(MessageBoxes()[0].caption, "Zenorama");
    EXPECT_EQ(MessageBoxes()[0].flags, MB_OK);
    EXPECT_EQ(MessageBoxes()[0].owner, hwnd_);
    EXPECT_TRUE(platform::testing::DialogsLeftOpen().empty());
}

// Any command ends the About box with 1: OK (Enter) as well as Cancel (Escape).
TEST_F(CommandsTest, AboutBoxEndsWithOneOnAnyCommand) {
    // Both keys must give the same result, 1; a dialog that returned the id of the button pressed
    // would give different values for OK and Cancel.
    for (WPARAM key : {VK_RETURN, VK_ESCAPE}) {
        SCOPED_TRACE(key);
        std::string title;
        platform::testing::QueueDialogScript("AboutBox", [&](HWND hDlg) {
            char text[200];
            GetWindowText(hDlg, text, sizeof text);
            title = text;
            platform::testing::PressKey(key, false, hDlg);
        });
        // DialogBox is called directly, with ABOUT as the dialog procedure, because its return
        // value is what is tested and the menu command does not hand it back.
        EXPECT_EQ(DialogBox(hInstance_, "AboutBox", hwnd_, ABOUT), 1);
        EXPECT_EQ(title, "About");
        EXPECT_TRUE(platform::testing::DialogsLeftOpen().empty());
    }
}

TEST_F(CommandsTest, AboutCommandOpensTheAboutBox) {
    // Without this flag a command that opened nothing would pass too, since no dialog would be
    // left open either way.
    bool shown = false;
    platform::testing::QueueDialogScript("AboutBox", [&](HWND hDlg) {
        shown = true;
        platform::testing::PressKey(VK_RETURN, false, hDlg);
    });
    ASSERT_TRUE(ChooseMenuItem(hwnd_, IDM_ABOUT));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(platform::testing::DialogsLeftOpen().empty());
}

// Nothing in the galaxy is changed before Exit is chosen. Once the window has gone both global
// handles must read 0, so that no later code takes them for live tables.
TEST_F(CommandsTest, ExitDestroysTheWindowWithoutAQuestion) {
    ASSERT_TRUE(ChooseMenuItem(hwnd_, IDM_EXIT));
    platform::testing::ProcessMessages();
    EXPECT_FALSE(IsWindow(hwnd_));
    EXPECT_TRUE(MessageBoxes().empty());
    EXPECT_EQ(hPlanets, 0);
    EXPECT_EQ(hShips, 0);
}

TEST_F(CommandsTest, CorrectChecksumAsksFirstAndCorrectsOnOk) {
    PLANET* pPlanets = static_cast<PLANET*>(GlobalLock(hPlanets));
    pPlanets[10].xCoord = static_cast<uint16_t>(pPlanets[10].xCoord + 30);
    GlobalUnlock(hPlanets);
    // The planet's move of 30 is entered by hand, as the bar would have counted it: dx holds how
    // far x-coordinates have been shifted in all, and the command has to bring it back to 0.
    BarInfo.dx = 30;

    // Cancel comes first: dx must still be 30 afterwards, which also leaves the second run,
    // answered with OK, something to correct.
    platform::testing::QueueMessageBoxAnswer(IDCANCEL);
    ASSERT_TRUE(ChooseMenuItem(hwnd_, IDM_CORRECT_CHECKSUM));
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_EQ(MessageBoxes()[0].text,
              "The x-coordinates of the planets\nwill change a bit! Continue?");
    EXPECT_EQ(MessageBoxes()[0].caption, "Correct checksum");
    EXPECT_EQ(MessageBoxes()[0].flags, MB_OKCANCEL | MB_ICONEXCLAMATION);
    EXPECT_EQ(BarInfo.dx, 30);

    platform::testing::QueueMessageBoxAnswer(IDOK);
    ResetPaints();
    ASSERT_TRUE(ChooseMenuItem(hwnd_, IDM_CORRECT_CHECKSUM));
    platform::testing::ProcessMessages();
    EXPECT_EQ(BarInfo.dx, 0);
    EXPECT_GE(Paints(), 1);
}

// The dialog is ended with Cancel, so bOK going from 0 to 1 cannot be the result of a planet
// having been found.
TEST_F(CommandsTest, FindDialogMakesTheBarLiveHoweverItEnds) {
    EXPECT_EQ(BarInfo.bOK, 0);
    bool shown = false;
    platform::testing::QueueDialogScript("FindDlgBox", [&](HWND hDlg) {
        shown = true;
        platform::testing::ClickButton(GetDlgItem(hDlg, IDCANCEL));
    });
    ASSERT_TRUE(ChooseMenuItem(hwnd_, IDM_FIND));
    EXPECT_TRUE(shown);
    EXPECT_EQ(BarInfo.bOK, 1);
    EXPECT_TRUE(platform::testing::DialogsLeftOpen().empty());
}

TEST_F(CommandsTest, PlacePlanetPressesTheBarsPlaceButton) {
    // Place acts on the current planet, so planet 7 has to be current before the command is
    // chosen.
    MakeCurrent(7);
    SetDlgItemInt(hDlgInfo, IDC_BAR_X, 2222, FALSE);
    SetDlgItemInt(hDlgInfo, IDC_BAR_Y, 1333, FALSE);
    ASSERT_TRUE(ChooseMenuItem(hwnd_, IDM_PLACE_PLANET));
    EXPECT_EQ(TablePlanet(7).xCoord, 2222);
    EXPECT_EQ(TablePlanet(7).yCoord, 1333);
    // The bar counts the change in x, new minus old. This is the same dx that Correct checksum
    // takes back to 0.
    EXPECT_EQ(BarInfo.dx, 2222 - TestPlanetX(7));
}

// The font dialog is not there yet: the command keeps the label font and repaints with it.
// The font dialog cancelled: the label font stays and the map is repainted all the same.
TEST_F(CommandsTest, FontCommandRepaintsWithTheLabelFont) {
    const HFONT hfBefore = hfFont;
    ASSERT_NE(hfBefore, 0);
    platform::testing::QueueFontDialog([](const platform::FontDialogRequest&) {
        // An empty optional stands for Cancel. The label font must then be the very same handle,
        // not an equal font created again.
        return std::optional<platform::FontDialogAnswer>();
    });
    ASSERT_TRUE(ChooseMenuItem(hwnd_, IDM_FONT));
    platform::testing::ProcessMessages();
    EXPECT_EQ(platform::testing::FontDialogRequests().size(), 1u);
    EXPECT_EQ(hfFont, hfBefore);
    EXPECT_GE(Paints(), 1);
    EXPECT_TRUE(MessageBoxes().empty());
}

// Print galaxy and Print preview show the print dialog, Printer setup the set-up dialog
// (all cancelled here), Zoom the zoom dialog on the screen's view.
TEST_F(CommandsTest, PrintCommandsOpenTheirDialogs) {
    // The kinds of dialog are gathered in the order they open, so {false, true, false} shows that
    // only the middle command, Printer setup, asks for the set-up form.
    std::vector<bool> setup;
    for (int i = 0; i < 3; ++i) {
        platform::testing::QueuePrintDialog([&](const platform::PrintDialogRequest& asked) {
            setup.push_back(asked.setup);
            return std::optional<platform::PrintDialogAnswer>();
        });
    }
    EXPECT_TRUE(ChooseMenuItem(hwnd_, IDM_PRINT));
    EXPECT_TRUE(ChooseMenuItem(hwnd_, IDM_PRINTER_SETUP));
    EXPECT_TRUE(ChooseMenuItem(hwnd_, IDM_PRINT_PREVIEW));
    EXPECT_EQ(setup, (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(platform::testing::PrintPreviews().empty()); // no sheets were chosen
    bool zoomShown = false;
    platform::testing::QueueDialogScript("ZoomDlgBox", [&](HWND hDlg) {
        zoomShown = true;
        // Ended from the script with TRUE, without any button being pressed.
        EndDialog(hDlg, TRUE);
    });
    EXPECT_TRUE(ChooseMenuItem(hwnd_, IDM_ZOOM));
    EXPECT_TRUE(zoomShown);
    EXPECT_TRUE(MessageBoxes().empty());
}

TEST_F(CommandsTest, CommandsOfLaterDialogsAreInTheMenuAndDoNothingYet) {
    for (UINT id : {IDM_COPY}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(ChooseMenuItem(hwnd_, id));
    }
    EXPECT_TRUE(MessageBoxes().empty());
    EXPECT_TRUE(platform::testing::DialogsLeftOpen().empty());
    EXPECT_TRUE(IsWindow(hwnd_));
}

// View ships and Race names open their dialogs on the galaxy loaded: ship 7 of race 1,
// "The Testers".
TEST_F(CommandsTest, ShipAndRaceCommandsOpenTheirDialogsOnTheGalaxy) {
    // The scripts copy the fields into these strings while the dialogs are open; the controls are
    // gone by the time ChooseMenuItem returns.
    std::string shipId, owner, raceName;
    platform::testing::QueueDialogScript("ViewShipDlgBox", [&](HWND hDlg) {
        char text[64];
        GetDlgItemText(hDlg, IDC_SHIP_ID, text, sizeof text);
        shipId = text;
        GetDlgItemText(hDlg, IDC_SHIP_OWNER, text, sizeof text);
        owner = text;
        platform::testing::PressKey(VK_ESCAPE, false, hDlg);
    });
    EXPECT_TRUE(ChooseMenuItem(hwnd_, IDM_VIEW_SHIPS));
    platform::testing::QueueDialogScript("RaceDlgBox", [&](HWND hDlg) {
        char text[64];
        GetDlgItemText(hDlg, IDC_RACE_LONG, text, sizeof text);
        raceName = text;
        // The offset from IDC_RACE_PLURAL is the race's index in the table: offset 1 must turn up
        // in szRaceNames[1] after OK, and the change must mark the galaxy as modified.
        platform::testing::ReplaceText(GetDlgItem(hDlg, IDC_RACE_PLURAL + 1), "Ombrines");
        platform::testing::ClickButton(GetDlgItem(hDlg, IDOK));
    });
    EXPECT_TRUE(ChooseMenuItem(hwnd_, IDM_RACES));
    EXPECT_EQ(shipId, "7");
    EXPECT_EQ(owner, "The Testers");
    EXPECT_EQ(raceName, "The Testers");
    EXPECT_STREQ(szRaceNames[1][RACE_PLURAL], "Ombrines");
    EXPECT_TRUE(bGalaxyModified);
    EXPECT_TRUE(MessageBoxes().empty());
}

TEST_F(CommandsTest, LibraryCommandsOpenTheirGeneratorsOwnedByTheWindow) {
    const struct {
        UINT id;
        const char* dialog;
        const char* caption;
    } cases[] = {{IDM_SPIRAL, "SpiralDlgBox", "Generate spiral galaxy"},
                 {IDM_ELLIPSE, "EllipseDlgBox", "Generate elliptical galaxy"},
                 {IDM_RECTANGLE, "RectDlgBox", "Generate rectangular galaxy"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        std::string caption;
        HWND owner = 0;
        platform::testing::QueueDialogScript(c.dialog, [&](HWND hDlg) {
            char text[64];
            GetWindowText(hDlg, text, sizeof text);
            caption = text;
            // For a dialog GetParent gives the owner window, which is how the test sees that the
            // generator belongs to the main window.
            owner = GetParent(hDlg);
            platform::testing::ClickButton(GetDlgItem(hDlg, IDCANCEL));
        });
        ResetPaints();
        ASSERT_TRUE(ChooseMenuItem(hwnd_, c.id));
        platform::testing::ProcessMessages();
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(owner, hwnd_);
        EXPECT_GE(Paints(), 1); // Cancel repaints the map too
        EXPECT_TRUE(platform::testing::DialogsLeftOpen().empty());
    }
}

// Gives a field of the bar as text, so that numbers and names are compared in the same way and a
// blank field does not pass for 0. Text longer than 63 characters would be cut.
std::string BarField(int16_t id) {
    char text[64];
    GetDlgItemText(hDlgInfo, id, text, sizeof text);
    return text;
}

// After a command that moves or changes the current planet, the bar shows the planet as
// its record now is, so that Place keeps it there instead of moving it back.
TEST_F(CommandsTest, AfterACommandThatMovesTheCurrentPlanetPlaceKeepsItThere) {
    constexpr int k = 12;
    struct Case {
        UINT id;
        const char* dialog; // a generator, finished with OK; nullptr for none
    } const cases[] = {{IDM_SPIRAL, "SpiralDlgBox"},
                       {IDM_ELLIPSE, "EllipseDlgBox"},
                       {IDM_RECTANGLE, "RectDlgBox"},
                       {IDM_CORRECT_CHECKSUM, nullptr},
                       {IDM_RESTORE_ALL, nullptr}};
    // Each command needs its own preparation to have something to do: a generator is finished with
    // OK, the checksum needs a dx other than 0 and a yes to its question, and Restore all needs a
    // planet that is not placed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        MakeCurrent(k);
        if (c.dialog) {
            platform::testing::QueueDialogScript(c.dialog, [](HWND hDlg) {
                platform::testing::ClickButton(GetDlgItem(hDlg, IDOK));
            });
        } else if (c.id == IDM_CORRECT_CHECKSUM) {
            BarInfo.dx = 37;
            platform::testing::QueueMessageBoxAnswer(IDOK);
        } else {
            SetUnplaced(k, 1);
        }
        ASSERT_TRUE(ChooseMenuItem(hwnd_, c.id));
        platform::testing::ProcessMessages();
        // A copy taken before Place is pressed; the checks after it need the coordinates that the
        // command itself left in the table.
        const PLANET moved = TablePlanet(k);
        EXPECT_EQ(BarField(IDC_BAR_X), std::to_string(moved.xCoord));
        EXPECT_EQ(BarField(IDC_BAR_Y), std::to_string(moved.yCoord));
        EXPECT_EQ(BarField(IDC_BAR_NAME), moved.szPlanetName);
        // Place writes the bar's fields into the record. If the command had moved the planet from
        // x 1500 to 1540 but the bar still showed 1500, this would put it back at 1500 and the
        // next checks would fail.
        SendMessage(hDlgInfo, WM_COMMAND, IDM_BAR_PLACE, 0);
        EXPECT_EQ(TablePlanet(k).xCoord, moved.xCoord);
        EXPECT_EQ(TablePlanet(k).yCoord, moved.yCoord);
        EXPECT_TRUE(platform::testing::DialogsLeftOpen().empty());
        // An answer left in the queue would mean that the question was never asked, and it would
        // answer some later box instead.
        EXPECT_EQ(platform::testing::PendingMessageBoxAnswers(), 0u);
        platform::testing::ClearRecords();
    }
}

// However the galaxy size dialog ends, the scroll bars are set from the range again.
TEST_F(CommandsTest, GalaxySizeSetsTheScrollBarsAgainAfterEitherButton) {
    // The expected values are worked out from the globals at each call, so the same checks serve
    // before and after the range changes. With x from 1000 to 3000 the horizontal bar runs from
    // 990 to 3000.
    const auto expectBarsFromRange = [&] {
        int16_t lo = 0, hi = 0;
        GetScrollRange(hwnd_, SB_HORZ, &lo, &hi);
        EXPECT_EQ(lo, wGalaxyXFrom - 10);
        EXPECT_EQ(hi, wGalaxyXTo);
        GetScrollRange(hwnd_, SB_VERT, &lo, &hi);
        EXPECT_EQ(lo, wGalaxyYFrom - 10);
        EXPECT_EQ(hi, wGalaxyYTo);
        // Copies of the packed offsets: EXPECT_EQ would bind a misaligned reference.
        const int32_t xOffset = DisplayOptions.xOffset, yOffset = DisplayOptions.yOffset;
        EXPECT_EQ(GetScrollPos(hwnd_, SB_HORZ), xOffset);
        // Galaxy y grows upwards but a vertical scroll bar counts downwards, so the position is
        // mirrored within the range: from 1000 to 3000, a yOffset of 3000 gives 1000 and one of
        // 2400 gives 1600.
        EXPECT_EQ(GetScrollPos(hwnd_, SB_VERT), wGalaxyYTo + wGalaxyYFrom - yOffset);
    };
    // Ranges that the galaxy cannot produce here, so bars the command left alone would fail the
    // checks.
    SetScrollRange(hwnd_, SB_HORZ, 0, 50, FALSE);
    SetScrollRange(hwnd_, SB_VERT, 0, 50, FALSE);
    platform::testing::QueueDialogScript("GalaxyRangeBox", [](HWND hDlg) {
        platform::testing::ClickButton(GetDlgItem(hDlg, IDCANCEL));
    });
    ASSERT_TRUE(ChooseMenuItem(hwnd_, IDM_GALAXY_SIZE));
    EXPECT_EQ(wGalaxyXFrom, 1000);
    expectBarsFromRange();

    // One end is changed on each axis, a different end each time, so mixing up x with y or from
    // with to would show. The bars should then run from 990 to 6000 and from 490 to 3000.
    platform::testing::QueueDialogScript("GalaxyRangeBox", [](HWND hDlg) {
        platform::testing::ReplaceText(GetDlgItem(hDlg, IDC_RANGE_X_TO), "6000");
        platform::testing::ReplaceText(GetDlgItem(hDlg, IDC_RANGE_Y_FROM), "500");
        platform::testing::ClickButton(GetDlgItem(hDlg, IDOK));
    });
    ASSERT_TRUE(ChooseMenuItem(hwnd_, IDM_GALAXY_SIZE));
    EXPECT_EQ(wGalaxyXTo, 6000);
    EXPECT_EQ(wGalaxyYFrom, 500);
    expectBarsFromRange();
    EXPECT_TRUE(platform::testing::DialogsLeftOpen().empty());
}

} // namespace
