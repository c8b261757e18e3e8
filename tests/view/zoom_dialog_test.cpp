#include "view/zoom_dialog.h"

#include "platform/testing/testing.h"
#include "printer/printer_dc.h"
#include "resources/ids.h"
#include "tests/support/stand_in_main.h"
#include "view/display_options.h"

#include <functional>
#include <string>

namespace {

namespace t = platform::testing;

class ZoomDialogTest : public StandInMainTest {
  protected:
    // Opens the dialog on options and runs script inside it.
    void Open(std::function<void(HWND)> script) {
        t::QueueDialogScript("ZoomDlgBox", std::move(script));
        DialogBoxParam(hTestInstance, "ZoomDlgBox", hwndMain, ZOOMDLGPROC,
                       reinterpret_cast<LPARAM>(&options));
    }
    static std::string Text(HWND hDlg, int16_t id) {
        char text[64];
        GetDlgItemText(hDlg, id, text, sizeof text);
        return text;
    }
    DISPLAY_OPTIONS options = DisplayOptions;
};

// The map's printed size, the page size and the pages across and down, for the default
// 2000-unit galaxy.
TEST_F(ZoomDialogTest, LabelsForLevelAndPrinter) {
    struct Case {
        int16_t iZoom;
        uint16_t xSheetMm, ySheetMm;
        const char *map, *page, *pages;
    } const cases[] = {
        {25, 0, 0, "Galaxy map 34 x 34", "- x -", "- x -"},
        {1, 0, 0, "Galaxy map 1 x 1", "- x -", "- x -"},
        {36, 0, 0, "Galaxy map 50 x 50", "- x -", "- x -"},
        {25, 210, 297, "Galaxy map 34 x 34", "8.3 x 11.7", "5 x 4"},
        {25, 197, 284, "Galaxy map 34 x 34", "7.8 x 11.2", "6 x 4"},
        {25, 25, 297, "Galaxy map 34 x 34", "1.0 x 11.7", "- x -"}, // 1.0 inch: too narrow
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map + std::string(" ") + c.page);
        options.iZoom = c.iZoom;
        xSheet = c.xSheetMm;
        ySheet = c.ySheetMm;
        Open([&](HWND hDlg) {
            EXPECT_EQ(Text(hDlg, IDC_ZOOM_MAP_GROUP), c.map);
            EXPECT_EQ(Text(hDlg, IDC_ZOOM_PAGE_SIZE), c.page);
            EXPECT_EQ(Text(hDlg, IDC_ZOOM_PAGES), c.pages);
            EXPECT_EQ(GetScrollPos(GetDlgItem(hDlg, IDC_ZOOM_LEVEL), SB_CTL), c.iZoom);
            EndDialog(hDlg, TRUE);
        });
    }
}

// Arrows step one level, the page area four, the thumb sets the level where it is let
// go; the level stays within 1..36 and the labels follow each change.
TEST_F(ZoomDialogTest, ScrollingStepsAndClamps) {
    xSheet = 210;
    ySheet = 297;
    options.iZoom = 25;
    Open([&](HWND hDlg) {
        HWND hwndBar = GetDlgItem(hDlg, IDC_ZOOM_LEVEL);
        struct Step {
            WPARAM code;
            int16_t position;
            int16_t expected;
        } const steps[] = {{SB_LINEDOWN, 0, 26}, {SB_PAGEDOWN, 0, 30},       {SB_PAGEUP, 0, 26},
                           {SB_LINEUP, 0, 25},   {SB_THUMBPOSITION, 34, 34}, {SB_PAGEDOWN, 0, 36},
                           {SB_LINEDOWN, 0, 36}, {SB_THUMBPOSITION, 2, 2},   {SB_PAGEUP, 0, 1},
                           {SB_LINEUP, 0, 1}};
        for (const Step& s : steps) {
            t::Scroll(hwndBar, SB_CTL, s.code, s.position);
            EXPECT_EQ(int16_t{options.iZoom}, s.expected) << "code " << s.code;
            EXPECT_EQ(GetScrollPos(hwndBar, SB_CTL), s.expected);
        }
        EXPECT_EQ(Text(hDlg, IDC_ZOOM_MAP_GROUP), "Galaxy map 1 x 1");
        EXPECT_EQ(Text(hDlg, IDC_ZOOM_PAGES), "1 x 1");
        t::ClickButton(GetDlgItem(hDlg, IDOK));
    });
    EXPECT_EQ(int16_t{options.iZoom}, 1); // closing keeps the level (copied: packed)
}

} // namespace
