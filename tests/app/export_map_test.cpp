// File > Export map: the file the user names holds what zenorama-galaxy render and print
// write for the same galaxy and the window's display options; Cancel writes nothing and a
// file that cannot be written is a message box that leaves nothing behind.
#include "tests/app/main_window_fixture.h"

#include "platform/testing/testing.h"
#include "printer/printer_dc.h"
#include "resources/ids.h"
#include "tests/support/child_process.h"
#include "view/display_options.h"

#include <QFile>
#include <QRegularExpression>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace t = platform::testing;
namespace fs = std::filesystem;

// Runs a program to its end and gives what it wrote to standard output; fails the test
// when it does not end with 0.
std::string RunToEnd(std::vector<std::string> command) {
    std::string out, err;
    const int code = RunChild(command, out, err, 60000);
    EXPECT_EQ(code, 0) << command[0] << " " << command[1] << ": " << err;
    return out;
}

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> FilesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The window's switches as the menu sets them, and the tool's for the same view.
struct View {
    const char* label;
    int16_t zoom;
    bool names, numbers, grid, ships;
};

std::vector<std::string> Switches(const View& view, bool withZoom) {
    std::vector<std::string> switches;
    if (withZoom) {
        switches.push_back("--zoom=" + std::to_string(view.zoom));
    }
    if (!view.names) {
        switches.emplace_back("--no-names");
    }
    if (!view.numbers) {
        switches.emplace_back("--no-numbers");
    }
    if (!view.grid) {
        switches.emplace_back("--no-grid");
    }
    if (view.ships) {
        switches.emplace_back("--ships");
    }
    return switches;
}

class ExportMapTest : public OpenWindowTest {
  protected:
    void SetUp() override {
        OpenWindowTest::SetUp();
        out_ = dir_ / "out";
        fs::create_directory(out_);
    }
    void Show(const View& view) {
        const std::pair<UINT, bool> items[] = {{IDM_NAMES, view.names},
                                               {IDM_IDS, view.numbers},
                                               {IDM_GRID, view.grid},
                                               {IDM_SHOW_SHIPS, view.ships}};
        for (const auto& [id, on] : items) {
            const bool checked = (GetMenuState(GetMenu(hwnd_), id, MF_BYCOMMAND) & MF_CHECKED);
            if (checked != on) {
                ASSERT_TRUE(t::ChooseMenuItem(hwnd_, id));
            }
        }
        DisplayOptions.iZoom = view.zoom;
    }
    // Chooses Export map with the dialog answering path (nothing: Cancel).
    void Export(const std::optional<std::string>& path, size_t filter = 0) {
        t::ClearRecords();
        if (path) {
            t::QueueSaveFileChoice(*path, filter);
        } else {
            t::QueueSaveFileCancel();
        }
        ASSERT_TRUE(t::ChooseMenuItem(hwnd_, IDM_EXPORT_MAP));
        t::ProcessMessages();
        EXPECT_EQ(t::PendingSaveFileChoices(), 0u);
    }
    std::string Tool(const std::string& command, const View& view, bool withZoom,
                     const std::string& out, const std::vector<std::string>& more = {}) {
        std::vector<std::string> line = {ZENORAMA_GALAXY, command};
        line.insert(line.end(), more.begin(), more.end());
        for (std::string& s : Switches(view, withZoom)) {
            line.push_back(std::move(s));
        }
        line.push_back(dir_.string());
        line.push_back(out);
        RunToEnd(line);
        return Contents(out);
    }
    fs::path out_;
};

const View kViews[] = {
    {"the start view", 8, true, true, true, false},
    {"bare at zoom 3", 3, false, false, false, false},
    {"ships, no grid, at zoom 12", 12, true, false, false, true},
};

// PNG and SVG: the whole range at the window's zoom; WMF: Copy to clipboard's picture.
TEST_F(ExportMapTest, PicturesAreTheToolsForTheSameView) {
    for (const View& view : kViews) {
        for (const char* ext : {"png", "svg", "wmf"}) {
            SCOPED_TRACE(std::string(view.label) + ", " + ext);
            Show(view);
            const fs::path mine = out_ / (std::string("map.") + ext);
            Export(mine.string());
            EXPECT_TRUE(t::MessageBoxes().empty())
                << (t::MessageBoxes().empty() ? "" : t::MessageBoxes()[0].text);
            const std::string exported = Contents(mine);
            ASSERT_FALSE(exported.empty());
            const std::string tool = Tool("render", view, std::string(ext) != "wmf",
                                          (out_ / (std::string("tool.") + ext)).string());
            EXPECT_TRUE(exported == tool)
                << exported.size() << " bytes, the tool's " << tool.size();
        }
    }
}

int PageCount(const std::string& pdf) {
    const std::string info = RunToEnd({"/usr/bin/pdfinfo", pdf});
    const QRegularExpressionMatch m =
        QRegularExpression("Pages:\\s+(\\d+)").match(QString::fromStdString(info));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Without a printer the sheets are A4's, as print's default paper: every page and its
// caption, as the tool prints them at the window's zoom.
TEST_F(ExportMapTest, PdfHasEverySheetThatPrintPrints) {
    const View views[] = {{"zoom 25", 25, true, true, true, false},
                          {"zoom 12, no names", 12, false, true, true, false}};
    for (const View& view : views) {
        SCOPED_TRACE(view.label);
        Show(view);
        const std::string mine = (out_ / "map.pdf").string();
        const std::string tool = (out_ / "tool.pdf").string();
        Export(mine);
        EXPECT_TRUE(t::MessageBoxes().empty());
        Tool("print", view, true, tool);
        const int pages = PageCount(tool);
        EXPECT_GT(pages, 1);
        EXPECT_EQ(PageCount(mine), pages);
        const std::string text = RunToEnd({"/usr/bin/pdftotext", mine, "-"});
        EXPECT_TRUE(text == RunToEnd({"/usr/bin/pdftotext", tool, "-"}))
            << "the pages' text differs from the tool's";
        EXPECT_NE(text.find("Page (1,1)"), std::string::npos);
    }
}

// A printer chosen whose printable area is 300 x 400 mm: the PDF's pages are that area
// inside print's margins, the sheets as the tool prints them on such paper, and the
// printer's sheet size is the window's again afterwards.
TEST_F(ExportMapTest, PdfSheetsAreThoseOfTheChosenPrinter) {
    const uint16_t saved[] = {xSheet, ySheet};
    const bool savedKnown = bSheetSizeKnown;
    bSheetSizeKnown = true;
    xSheet = 300;
    ySheet = 400;
    const View view = {"zoom 12", 12, true, true, true, false};
    Show(view);
    const std::string mine = (out_ / "map.pdf").string();
    Export(mine);
    EXPECT_TRUE(t::MessageBoxes().empty());
    EXPECT_EQ(xSheet, 300);
    EXPECT_EQ(ySheet, 400);
    const std::string a4 = (out_ / "a4.pdf").string();
    const std::string tall = (out_ / "tall.pdf").string();
    Tool("print", view, true, a4);
    Tool("print", view, true, tall, {"--paper=313x413mm"});
    EXPECT_NE(PageCount(tall), PageCount(a4));
    EXPECT_EQ(PageCount(mine), PageCount(tall));
    EXPECT_TRUE(RunToEnd({"/usr/bin/pdftotext", mine, "-"}) ==
                RunToEnd({"/usr/bin/pdftotext", tall, "-"}))
        << "the pages' text differs from the tool's";
    xSheet = saved[0];
    ySheet = saved[1];
    bSheetSizeKnown = savedKnown;
}

// The dialog asks before replacing a file, offers the four types, and a name typed
// without an extension takes that of the type chosen.
TEST_F(ExportMapTest, TheDialogOffersTheFourTypesAndTheChosenTypeNamesTheFile) {
    Show(kViews[0]);
    Export((out_ / "typed").string(), 1);
    ASSERT_EQ(t::SaveFileDialogs().size(), 1u);
    const platform::SaveFileRequest& request = t::SaveFileDialogs()[0];
    EXPECT_EQ(request.title, "Export map");
    EXPECT_TRUE(request.overwritePrompt);
    ASSERT_EQ(request.filters.size(), 4u);
    EXPECT_EQ(request.filters[2].second, "*.pdf");
    EXPECT_EQ(FilesIn(out_), std::vector<std::string>{"typed.svg"});
    EXPECT_EQ(Contents(out_ / "typed.svg").rfind("<?xml", 0), 0u);
}

TEST_F(ExportMapTest, CancelWritesNothing) {
    const std::vector<std::string> before = FilesIn(dir_);
    Export(std::nullopt);
    EXPECT_EQ(t::SaveFileDialogs().size(), 1u);
    EXPECT_TRUE(t::MessageBoxes().empty());
    EXPECT_EQ(FilesIn(dir_), before);
    EXPECT_TRUE(FilesIn(out_).empty());
}

// A folder that is a file: the reason in a box, and no file or part of one anywhere.
TEST_F(ExportMapTest, AFileThatCannotBeWrittenIsToldAndLeavesNothing) {
    std::ofstream(out_ / "plain") << "not a folder";
    Show(kViews[0]);
    for (const char* ext : {"png", "svg", "pdf", "wmf"}) {
        SCOPED_TRACE(ext);
        const std::string path = (out_ / "plain" / (std::string("map.") + ext)).string();
        Export(path);
        ASSERT_EQ(t::MessageBoxes().size(), 1u);
        EXPECT_EQ(t::MessageBoxes()[0].text.rfind("Cannot write " + path + ": ", 0), 0u)
            << t::MessageBoxes()[0].text;
        EXPECT_EQ(FilesIn(out_), std::vector<std::string>{"plain"});
        EXPECT_EQ(Contents(out_ / "plain"), "not a folder");
    }
}

// A zoom at which the range passes what drawing coordinates hold, and a type not offered.
// A picture cannot hold the default range at the start zoom of 25 (50,000 twips a side):
// the export draws it at the largest level that fits, 16, as render --zoom 16 does.
TEST_F(ExportMapTest, AMapTooLargeAtTheWindowsZoomIsDrawnAtTheLargestZoomThatFits) {
    for (const char* ext : {"png", "svg"}) {
        SCOPED_TRACE(ext);
        Show({"zoom 25", 25, true, true, true, false});
        const fs::path mine = out_ / (std::string("map.") + ext);
        Export(mine.string());
        EXPECT_TRUE(t::MessageBoxes().empty())
            << (t::MessageBoxes().empty() ? "" : t::MessageBoxes()[0].text);
        const std::string tool = Tool("render", {"zoom 16", 16, true, true, true, false}, true,
                                      (out_ / (std::string("tool.") + ext)).string());
        EXPECT_TRUE(Contents(mine) == tool) << Contents(mine).size() << " against " << tool.size();
    }
}

TEST_F(ExportMapTest, AnUnknownTypeIsToldAndWritesNothing) {
    Show({"zoom 25", 25, true, true, true, false});
    Export((out_ / "map.txt").string());
    ASSERT_EQ(t::MessageBoxes().size(), 1u);
    EXPECT_NE(t::MessageBoxes()[0].text.find(".png, .svg, .pdf or .wmf"), std::string::npos);
    EXPECT_TRUE(FilesIn(out_).empty());
}

} // namespace
