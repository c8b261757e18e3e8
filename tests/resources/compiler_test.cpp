// The resource compiler: statements, default styles, expressions, text, images, and the
// messages with file and line that a mistake in a script gives.
#include "tools/rc/compiler.h"
#include "tools/rc/emitter.h"

#include "platform/winuser.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <sys/wait.h>

namespace {

// Scripts and images come from memory; the style names from the platform's real header.
class Files {
  public:
    // A path added a second time takes the new text, which is how ConstantsComeFromTheHeader swaps
    // its script between two compiles. The returned reference lets calls be chained.
    Files& Add(const std::string& path, const std::string& text) {
        files_[path] = text;
        return *this;
    }
    // The returned function keeps a pointer to this object, so the Files must outlive the use of
    // the loader. A path in the map wins over the same path on disk.
    rc::FileLoader Loader() const {
        return [this](const std::string& path) -> std::optional<std::string> {
            auto file = files_.find(path);
            if (file != files_.end()) {
                return file->second;
            }
            // The header behind RC_TEST_CONSTANTS is not in the map, so it is read from disk here.
            // A path that no test added, such as res/missing.h, also ends up here, and a real file
            // of that name would spoil the "cannot open" case.
            return rc::DiskLoader()(path);
        };
    }
    // The script path is also the name that errors carry and the base for what the script names:
    // "ids.h" in res/test.rc is read as res/ids.h.
    rc::Script Compile(const std::string& path = "res/test.rc") const {
        return rc::CompileScript(path, {RC_TEST_CONSTANTS}, Loader());
    }

  private:
    std::map<std::string, std::string> files_;
};

// The temporary Files lives to the end of the return statement, so the loader that points to it
// stays valid through the whole compile. A mistake in the script leaves here as rc::CompileError,
// which the error tests catch.
rc::Script CompileText(const std::string& script) {
    return Files().Add("res/test.rc", script).Compile();
}

rc::Control OnlyControl(const std::string& statement) {
    const rc::Script script =
        CompileText("D DIALOG 0, 0, 100, 100\nBEGIN\n" + statement + "\nEND\n");
    EXPECT_EQ(script.dialogs.size(), 1u);
    EXPECT_EQ(script.dialogs[0].controls.size(), 1u);
    return script.dialogs[0].controls.at(0);
}

// The two window styles that the short forms and CONTROL start from. A script can still take one
// away with NOT, as the CONTROL row with NOT WS_VISIBLE shows.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

TEST(ResourceCompiler, ShortFormsCarryTheirDefaultStyles) {
    struct Case {
        const char* statement;
        const char* className;
        DWORD style;
    };
    // In these rows the style is the last operand of a short form but comes before the place in
    // CONTROL. Given LBS_SORT, a LISTBOX loses its default LBS_NOTIFY yet keeps WS_BORDER; a
    // window style goes only when NOT names it. With NOT WS_TABSTOP a push button is left with
    // kChild alone, since BS_PUSHBUTTON is 0.
    const Case cases[] = {
        {"LTEXT \"a\", 1, 1, 2, 3, 4", "STATIC", kChild | SS_LEFT | WS_GROUP},
        {"CTEXT \"a\", 1, 1, 2, 3, 4", "STATIC", kChild | SS_CENTER | WS_GROUP},
        {"RTEXT \"a\", 1, 1, 2, 3, 4", "STATIC", kChild | SS_RIGHT | WS_GROUP},
        {"PUSHBUTTON \"a\", 1, 1, 2, 3, 4", "BUTTON", kChild | BS_PUSHBUTTON | WS_TABSTOP},
        {"DEFPUSHBUTTON \"a\", 1, 1, 2, 3, 4", "BUTTON", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP},
        {"GROUPBOX \"a\", 1, 1, 2, 3, 4", "BUTTON", kChild | BS_GROUPBOX},
        {"EDITTEXT 1, 1, 2, 3, 4", "EDIT", kChild | ES_LEFT | WS_BORDER | WS_TABSTOP},
        {"LISTBOX 1, 1, 2, 3, 4", "LISTBOX", kChild | LBS_NOTIFY | WS_BORDER},
        {"COMBOBOX 1, 1, 2, 3, 4", "COMBOBOX", kChild | CBS_SIMPLE | WS_TABSTOP},
        {"SCROLLBAR 1, 1, 2, 3, 4", "SCROLLBAR", kChild | SBS_HORZ},
        // A style given replaces the class style of the default and adds window styles.
        {"COMBOBOX 1, 1, 2, 3, 4, CBS_DROPDOWN | WS_VSCROLL", "COMBOBOX",
         kChild | CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP},
        {"LISTBOX 1, 1, 2, 3, 4, LBS_SORT", "LISTBOX", kChild | LBS_SORT | WS_BORDER},
        {"EDITTEXT 1, 1, 2, 3, 4, ES_AUTOHSCROLL | NOT WS_BORDER", "EDIT",
         kChild | ES_AUTOHSCROLL | WS_TABSTOP},
        {"PUSHBUTTON \"a\", 1, 1, 2, 3, 4, NOT WS_TABSTOP", "BUTTON", kChild},
        {"SCROLLBAR 1, 1, 2, 3, 4, SBS_VERT | WS_TABSTOP", "SCROLLBAR",
         kChild | SBS_VERT | WS_TABSTOP},
        // CONTROL starts from WS_CHILD | WS_VISIBLE only; the class may be a word or a string.
        {"CONTROL \"a\", 1, \"edit\", ES_LEFT | WS_TABSTOP, 1, 2, 3, 4", "EDIT",
         kChild | WS_TABSTOP},
        {"CONTROL \"a\", 1, BUTTON, BS_GROUPBOX, 1, 2, 3, 4", "BUTTON", kChild | BS_GROUPBOX},
        {"CONTROL \"a\", 1, \"STATIC\", SS_CENTER | NOT WS_VISIBLE, 1, 2, 3, 4", "STATIC",
         WS_CHILD | SS_CENTER},
        // The list view keeps its class name's spelling, whatever the script's.
        {"CONTROL \"\", 1, \"syslistview32\", 0x0005 | WS_BORDER, 1, 2, 3, 4", "SysListView32",
         kChild | 0x0005 | WS_BORDER},
    };
    for (const Case& c : cases) {
        // OnlyControl and the checks below don't say which row they work on, so the trace adds the
        // statement to a failure.
        SCOPED_TRACE(c.statement);
        const rc::Control control = OnlyControl(c.statement);
        EXPECT_EQ(control.className, c.className);
        // The whole style word is compared, so a stray extra bit fails as much as a missing one.
        EXPECT_EQ(control.style, c.style);
        // The rows share the place 1, 2, 3, 4, four different numbers, so operands read in the
        // wrong order show up here.
        EXPECT_EQ(control.x, 1);
        EXPECT_EQ(control.y, 2);
        EXPECT_EQ(control.cx, 3);
        EXPECT_EQ(control.cy, 4);
    }
}

// The first dialog is written in lower case and on one line, the second with braces in place of
// BEGIN and END, so keywords, layout and both kinds of bracket are covered by one script.
TEST(ResourceCompiler, DialogStatements) {
    const rc::Script script = CompileText("plain dialog 1, 2, 3, 4 begin end\n"
                                          "Framed DIALOG DISCARDABLE -5, -(2 + 1), 0x10, 4 + 5\n"
                                          "STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION\n"
                                          "CAPTION \"Say \"\"hi\"\"\"\n"
                                          "FONT 8, \"Helv\"\n"
                                          "{\n"
                                          "  LTEXT \"x\", -1, 0, 0, 1, 1\n"
                                          "  LTEXT \"y\", 65535, 0, 0, 1, 1\n"
                                          "}\n");
    ASSERT_EQ(script.dialogs.size(), 2u);
    const rc::Dialog& plain = script.dialogs[0];
    EXPECT_EQ(plain.name, "PLAIN");
    // Without a STYLE line a dialog gets this default. A STYLE line replaces it: the framed dialog
    // below has no WS_SYSMENU.
    EXPECT_EQ(plain.style, WS_POPUP | WS_BORDER | WS_SYSMENU);
    EXPECT_EQ(plain.caption, "");
    EXPECT_TRUE(plain.controls.empty());
    const rc::Dialog& framed = script.dialogs[1];
    EXPECT_EQ(framed.name, "FRAMED");
    // The numbers come from expressions: -(2 + 1) gives -3, 0x10 gives 16 and 4 + 5 gives 9.
    EXPECT_EQ(framed.x, -5);
    EXPECT_EQ(framed.y, -3);
    EXPECT_EQ(framed.cx, 16);
    EXPECT_EQ(framed.cy, 9);
    // DS_SETFONT is not in the script's STYLE line; the FONT statement adds it.
    EXPECT_EQ(framed.style, DS_MODALFRAME | WS_POPUP | WS_CAPTION | DS_SETFONT);
    // Inside a script string a doubled quote is one quote character.
    EXPECT_EQ(framed.caption, "Say \"hi\"");
    EXPECT_EQ(framed.fontName, "Helv");
    EXPECT_EQ(framed.fontPointSize, 8);
    ASSERT_EQ(framed.controls.size(), 2u);
    // Two controls with id -1 are accepted in one dialog, while a repeated id such as 7 is an
    // error in ScriptErrorsNameTheirLine.
    EXPECT_EQ(framed.controls[0].id, -1);
    EXPECT_EQ(framed.controls[1].id, -1); // 65535 is the same word
}

TEST(ResourceCompiler, TextEscapesAndWindows1252) {
    // C++ takes away one level of escapes first: \\n reaches the resource compiler as a backslash
    // and an n, while \xC3\xA9 reaches it as the two UTF-8 bytes of one letter.
    const rc::Script script =
        CompileText("D DIALOG 0, 0, 1, 1 BEGIN\n"
                    "  LTEXT \"a\\nb\\tc\\\\d\\\"e\", 1, 0, 0, 1, 1\n"
                    "  LTEXT \"\xC3\xA9t\xC3\xA9 \xE2\x82\xAC\\x81\", 2, 0, 0, 1, 1\n"
                    "END\n");
    const auto& controls = script.dialogs.at(0).controls;
    EXPECT_EQ(controls.at(0).text, "a\nb\tc\\d\"e");
    // Stored text has one byte per character: UTF-8 C3 A9 becomes E9 and E2 82 AC, the euro sign,
    // becomes 80. The script's own \x81 gives that byte directly, with no conversion.
    EXPECT_EQ(controls.at(1).text, "\xE9t\xE9 \x80\x81");
}

TEST(ResourceCompiler, MacrosAndIncludes) {
    Files files;
    files.Add("res/ids.h", "#pragma once\n#define IDC_NAME 101\n#define IDC_NEXT (IDC_NAME + 1)\n");
    files.Add("res/sub/more.rc", "#include \"../ids.h\"\n#define WIDE IDC_NEXT * 1\n");
    files.Add("res/test.rc", "#include \"ids.h\"\n"
                             "#include \"sub/more.rc\"\n"
                             "#define FIELD ES_LEFT | WS_TABSTOP\n"
                             "D DIALOG 0, 0, 1, 1\n"
                             "BEGIN\n"
                             "  CONTROL \"\", IDC_NEXT, \"EDIT\", FIELD, 0, 0, IDC_NAME, 1\n"
                             "END\n");
    const rc::Script script = files.Compile();
    const rc::Control& control = script.dialogs.at(0).controls.at(0);
    // IDC_NEXT is a macro built on another macro: (101 + 1) = 102.
    EXPECT_EQ(control.id, 102);
    EXPECT_EQ(control.cx, 101);
    // FIELD expands to a whole style expression, not just one number. ES_LEFT is 0, so WS_TABSTOP
    // is what it adds.
    EXPECT_EQ(control.style, kChild | WS_TABSTOP);
    // The list keeps the order of first reading, with the constants header last. Paths are in
    // their shortened form, and res/ids.h appears once although two files include it.
    EXPECT_EQ(script.filesRead, (std::vector<std::string>{"res/test.rc", "res/ids.h",
                                                          "res/sub/more.rc", RC_TEST_CONSTANTS}));
}

TEST(ResourceCompiler, Menus) {
    // The script mixes the forms an option may take: after a comma, after a space, in lower case,
    // and with braces or BEGIN and END around the items.
    const rc::Script script =
        CompileText("Main MENU\n"
                    "BEGIN\n"
                    "  POPUP \"&File\"\n"
                    "  BEGIN\n"
                    "    MENUITEM \"&Open\", 1, CHECKED GRAYED\n"
                    "    MENUITEM SEPARATOR\n"
                    "    POPUP \"More\" BEGIN MENUITEM \"Deep\", 7, INACTIVE END\n"
                    "  END\n"
                    "  MENUITEM \"&Go\", 2\n"
                    "  popup \"&Help\", help { menuitem \"&About\", 3, checked }\n"
                    "END\n");
    ASSERT_EQ(script.menus.size(), 1u);
    const rc::Menu& menu = script.menus[0];
    EXPECT_EQ(menu.name, "MAIN");
    ASSERT_EQ(menu.items.size(), 3u);
    const rc::MenuItem& file = menu.items[0];
    // A popup carries MF_POPUP alone here, because HELP is the one option given to a popup in this
    // script.
    EXPECT_EQ(file.flags, MF_POPUP);
    ASSERT_EQ(file.children.size(), 3u);
    EXPECT_EQ(file.children[0].id, 1);
    // Options separated by a space are joined into one flag word.
    EXPECT_EQ(file.children[0].flags, MF_CHECKED | MF_GRAYED);
    EXPECT_EQ(file.children[1].flags, MF_SEPARATOR);
    EXPECT_EQ(file.children[1].text, "");
    EXPECT_EQ(file.children[2].flags, MF_POPUP);
    // INACTIVE gives MF_DISABLED, which is a different flag from the MF_GRAYED that GRAYED gives.
    // at(0) throws if the nested popup lost its item.
    EXPECT_EQ(file.children[2].children.at(0).flags, MF_DISABLED);
    EXPECT_EQ(menu.items[1].id, 2);
    EXPECT_EQ(menu.items[1].flags, 0);
    // The help option is added to MF_POPUP, not put in its place.
    EXPECT_EQ(menu.items[2].flags, MF_POPUP | MF_HELP);
    EXPECT_EQ(menu.items[2].children.at(0).flags, MF_CHECKED);
}

// Each color line ties one character to a color, and the rows after "pixels" are drawn with those
// characters. The row #### starts with the sign that opens a comment line in the icon of the
// Images test, yet after "pixels" it has to be read as pixels.
const char* kCursor = "size 4 3\n"
                      "hotspot 1 2\n"
                      "color . transparent\n"
                      "color # black\n"
                      "color o white\n"
                      "pixels\n"
                      ".#o.\n"
                      "####\n"
                      "....\n";

TEST(ResourceCompiler, Accelerators) {
    const rc::Script script = CompileText("Keys ACCELERATORS\nBEGIN\n"
                                          "  \"S\", 140, VIRTKEY, CONTROL\n"
                                          "  \"7\", 141, VIRTKEY, SHIFT, CONTROL\n"
                                          "  VK_F1, 402, VIRTKEY\n"
                                          "  VK_DELETE, 150, VIRTKEY, ALT\n"
                                          "END\n");
    ASSERT_EQ(script.accelerators.size(), 1u);
    EXPECT_EQ(script.accelerators[0].name, "KEYS");
    // Key, id and flags as the compiled script holds them; the emitted table below has them in the
    // order flags, key, id.
    struct Expected {
        uint16_t key, id;
        uint8_t flags;
    };
    const Expected expected[] = {{'S', 140, FVIRTKEY | FCONTROL},
                                 {'7', 141, FVIRTKEY | FSHIFT | FCONTROL},
                                 {VK_F1, 402, FVIRTKEY},
                                 {VK_DELETE, 150, FVIRTKEY | FALT}};
    const auto& entries = script.accelerators[0].entries;
    // ASSERT stops the test here, so the loop can't run past the expected array when the counts
    // differ.
    ASSERT_EQ(entries.size(), std::size(expected));
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries[i].key, expected[i].key);
        EXPECT_EQ(entries[i].id, expected[i].id);
        EXPECT_EQ(entries[i].flags, expected[i].flags);
    }
    const std::string source = rc::EmitCpp(script, {"test.rc", "resource.h", "Table"});
    // The second entry in decimal: FVIRTKEY 1 + FSHIFT 4 + FCONTROL 8 = 13, the character '7' is
    // 55, and the command is 141.
    EXPECT_NE(source.find("{13, 55, 141},"), std::string::npos) << source;
    EXPECT_NE(source.find("{\"KEYS\", kAccelerators"), std::string::npos) << source;
}

TEST(ResourceCompiler, Images) {
    Files files;
    files.Add("res/img/c.cursor", kCursor);
    // The leading comment line and the blank line after the last row are both allowed and don't
    // count as rows.
    files.Add("res/img/i.icon",
              "# an icon\nsize 2 1\ncolor r red\ncolor x #00FFFF\npixels\nrx\n\n");
    files.Add("res/test.rc", "Arrow CURSOR \"img/c.cursor\"\nApp ICON \"img/i.icon\"\n");
    const rc::Script script = files.Compile();
    ASSERT_EQ(script.cursors.size(), 1u);
    const rc::Image& cursor = script.cursors[0];
    EXPECT_EQ(cursor.name, "ARROW");
    EXPECT_EQ(cursor.width, 4);
    EXPECT_EQ(cursor.height, 3);
    EXPECT_EQ(cursor.hotX, 1);
    EXPECT_EQ(cursor.hotY, 2);
    // Pixels run row by row from the top as 0xAARRGGBB, with 0 for transparent. The first row .#o.
    // becomes 0, opaque black, opaque white, 0.
    EXPECT_EQ(cursor.pixels,
              (std::vector<uint32_t>{0, 0xFF000000u, 0xFFFFFFFFu, 0, 0xFF000000u, 0xFF000000u,
                                     0xFF000000u, 0xFF000000u, 0, 0, 0, 0}));
    ASSERT_EQ(script.icons.size(), 1u);
    EXPECT_EQ(script.icons[0].pixels, (std::vector<uint32_t>{0xFFFF0000u, 0xFF00FFFFu}));
    // Images are listed among the files read, after the script that names them.
    EXPECT_EQ(script.filesRead.at(1), "res/img/c.cursor");
}

// Each mistake fails with the file and line where it stands and a message that names it.
TEST(ResourceCompiler, ScriptErrorsNameTheirLine) {
    // The message is a part of the expected text, so a case can leave out what follows, as the one
    // for the dialog's width does.
    struct Case {
        const char* script;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"D DIALOG 0, 0, 1, 1\nBEGIN\n  LTEXT \"a\", 1, 0, 0, 1, 1, WS_BOGUS\nEND\n", 3,
         "unknown name 'WS_BOGUS'"},
        {"D DIALOG 0, 0, 1, 1\nBEGIN\n  PUSHBUTTON \"a\" 1, 0, 0, 1, 1\nEND\n", 3,
         "expected ',' but found number 1"},
        {"D DIALOG 0, 0, 1, 1\nCAPTION \"open\nBEGIN\nEND\n", 2, "unterminated string"},
        {"D DIALOG 0, 0, 1, 1\nBEGIN\n  LTEXT \"a\\q\", 1, 0, 0, 1, 1\nEND\n", 3,
         "unknown escape \\q"},
        {"D DIALOG 0, 0, 1, 1\nBEGIN\n  LTEXT \"\xCE\xA9\", 1, 0, 0, 1, 1\nEND\n", 3,
         "Windows-1252"},
        {"D DIALOG 0, 0, 1, 1\nBEGIN\n\n  CONTROL \"a\", 1, \"RICHEDIT\", 0, 0, 0, 1, 1\nEND\n", 4,
         "unknown control class \"RICHEDIT\""},
        {"D DIALOG 0, 0, 1, 1\nBEGIN\n  EDITTEXT 7, 0, 0, 1, 1\n  EDITTEXT 7, 0, 0, 1, 1\nEND\n", 4,
         "control id 7 is already used at res/test.rc:3"},
        {"Zoom DIALOG 0, 0, 1, 1 BEGIN END\n\nZOOM DIALOG 0, 0, 1, 1 BEGIN END\n", 3,
         "a dialog named ZOOM is already defined at res/test.rc:1"},
        {"D DIALOG 0, 0, 1, 1\nBEGIN\n  EDITTEXT 70000, 0, 0, 1, 1\nEND\n", 3,
         "a control id must lie from -1 to 65535, not 70000"},
        {"D DIALOG 0, 0, 40000, 1\nBEGIN\nEND\n", 1, "the dialog's width must lie from -32768"},
        {"D DIALOG 0, 0, 1, 1\nBEGIN\n  EDITTEXT NOT 1, 0, 0, 1, 1\nEND\n", 3,
         "NOT may only stand before a term of a style"},
        {"D DIALOG 0, 0, 1, 1\nBEGIN\n  EDITTEXT 1, 0, 0, 1, 1, (WS_BORDER\nEND\n", 4,
         "expected ')' but found 'END'"},
        {"D DIALOG 0, 0, 1, 1\nBEGIN\n  EDITTEXT 1, 0, 0, 1, 1, 12abc\nEND\n", 3,
         "'12abc' is not a number"},
        {"D DIALOG 0, 0, 1, 1\nBEGIN\n  BUTTONX \"a\", 1, 0, 0, 1, 1\nEND\n", 3,
         "expected a control statement or END but found 'BUTTONX'"},
        {"D DIALOG 0, 0, 1, 1\nMENU Main\nBEGIN\nEND\n", 2,
         "expected STYLE, CAPTION, FONT or BEGIN but found 'MENU'"},
        {"D DIALOG 0, 0, 1, 1\nBEGIN\n  LTEXT \"a\", 1, 0, 0, 1, 1\n", 3,
         "expected a control statement or END but found end of file"},
        {"S STRINGTABLE BEGIN END\n", 1, "unknown resource type 'STRINGTABLE'"},
        {"M MENU\nBEGIN\n  POPUP \"a\"\n  BEGIN\n    MENUITEM \"b\", 1, HELP\n  END\nEND\n", 5,
         "HELP belongs to an entry of the menu bar"},
        {"M MENU\nBEGIN\n  POPUP \"a\"\n  BEGIN\n  END\nEND\n", 5,
         "a menu needs at least one item"},
        {"M MENU\nBEGIN\n  MENUITEM \"b\", 1, BOLD\nEND\n", 3,
         "expected CHECKED, GRAYED, INACTIVE or HELP but found 'BOLD'"},
        {"M MENU\nBEGIN\n  MENUITEM \"b\" 1\nEND\n", 3, "expected ','"},
        {"#include \"missing.h\"\n", 1, "cannot open 'res/missing.h'"},
        {"\n#if 1\n", 2, "unsupported directive #if"},
        {"#define A 1\n#define A 2\n", 2, "A is defined differently at res/test.rc:1"},
        {"#define F(x) x\n", 1, "macros with parameters are not supported"},
        {"C CURSOR \"nowhere.cursor\"\n", 1, "cannot open 'res/nowhere.cursor'"},
        {"C CURSOR nowhere\n", 1, "expected the image's file name in quotes"},
        {"K ACCELERATORS\nBEGIN\n  \"s\", 1, VIRTKEY\nEND\n", 3,
         "an accelerator key is one letter A to Z or digit"},
        {"K ACCELERATORS\nBEGIN\n  \"S\", 1\nEND\n", 3, "an accelerator needs VIRTKEY"},
        {"K ACCELERATORS\nBEGIN\n  \"S\", 1, VIRTKEY, META\nEND\n", 3,
         "expected VIRTKEY, SHIFT, CONTROL or ALT but found 'META'"},
        {"K ACCELERATORS\nBEGIN\n  \"S\", 1, VIRTKEY, CONTROL\n  \"S\", 2, CONTROL, VIRTKEY\nEND\n",
         4, "this key is already taken at res/test.rc:3"},
        {"K ACCELERATORS\nBEGIN\n  0, 1, VIRTKEY\nEND\n", 3,
         "a virtual-key value must lie from 1 to 255, not 0"},
        {"K ACCELERATORS\nBEGIN\nEND\n", 1, "an accelerator table needs at least one key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        try {
            CompileText(c.script);
            // Reached only when nothing was thrown; without it a script that wrongly compiles
            // would pass unseen.
            ADD_FAILURE() << "compiled without an error";
        } catch (const rc::CompileError& error) {
            // The file is the script even when an include or an image can't be opened, since the
            // mistake is the line that names it.
            EXPECT_EQ(error.where().file, "res/test.rc");
            EXPECT_EQ(error.where().line, c.line);
            EXPECT_NE(error.message().find(c.message), std::string::npos) << error.what();
            // what() is the full line for the user, file:line: message, while message() holds the
            // text alone.
            EXPECT_EQ(std::string(error.what()),
                      "res/test.rc:" + std::to_string(c.line) + ": " + error.message());
        }
    }
}

// A mistake in an image names the image file and its line.
TEST(ResourceCompiler, ImageErrorsNameTheImageLine) {
    struct Case {
        const char* kind; // CURSOR or ICON
        std::string image;
        int line;
        const char* message;
    };
    const std::string head = "size 2 2\nhotspot 0 0\ncolor . transparent\ncolor # black\npixels\n";
    const Case cases[] = {
        {"CURSOR", head + "..\n...\n", 7, "row 2 has 3 pixels, not 2"},
        {"CURSOR", head + ".x\n..\n", 6, "pixel 'x' has no color line"},
        {"CURSOR", head + "..\n", 6, "only 1 of 2 rows"},
        {"CURSOR", head + "..\n..\n#.\n", 8, "more rows than the size gives (2)"},
        {"CURSOR", "size 2 2\nhotspot 0 0\ncolor r red\npixels\nrr\nrr\n", 3,
         "a cursor takes only black, white and transparent"},
        {"CURSOR", "size 2 2\nhotspot 2 0\ncolor . black\npixels\n..\n..\n", 2,
         "a cursor needs a hotspot inside the image"},
        {"CURSOR", "size 2 2\ncolor . black\npixels\n..\n..\n", 1,
         "a cursor needs a hotspot inside the image"},
        {"ICON", "size 1 1\ncolor . #123456\npixels\n.\n", 2,
         "an icon takes only the 16 standard colors"},
        {"ICON", "size 1 1\nhotspot 0 0\ncolor . red\npixels\n.\n", 2, "an icon has no hotspot"},
        {"ICON", "size 1 1\ncolor . red\ncolor . blue\npixels\n.\n", 3, "color '.' is given twice"},
        {"ICON", "size 1 1\ncolor . reddish\npixels\n.\n", 2, "unknown color 'reddish'"},
        {"ICON", "size 1 1\ncolor . red\n", 2, "no pixels"},
        {"ICON", "colour . red\n", 1, "unknown line 'colour'"},
        {"ICON", "pixels\n", 1, "the size must come before the pixels"},
        {"ICON", "size 0 1\n", 1, "size needs a width and a height from 1 to 256"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image);
        Files files;
        files.Add("res/pic.img", c.image);
        // The script itself is correct and names the image relative to its own folder, so an error
        // can come only from res/pic.img.
        files.Add("res/test.rc", std::string("P ") + c.kind + " \"pic.img\"\n");
        try {
            files.Compile();
            ADD_FAILURE() << "compiled without an error";
        } catch (const rc::CompileError& error) {
            EXPECT_EQ(error.where().file, "res/pic.img");
            EXPECT_EQ(error.where().line, c.line);
            EXPECT_NE(error.message().find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST(ResourceCompiler, ConstantsComeFromTheHeader) {
    Files files;
    // Constants are read from plain C++ declarations, and one may use those before it: A_ONE is 1,
    // A_TWO is 1 + 1 = 2 and A_BOTH is 1 | 2 = 3. The cast, the text and the function are not
    // constants of this kind, but their lines must not stop the header from being read.
    files.Add("res/names.h", "#pragma once\n"
                             "// comment\n"
                             "inline constexpr DWORD A_ONE = 0x0001;\n"
                             "inline constexpr UINT A_TWO = A_ONE + 1u; /* sum */\n"
                             "inline constexpr DWORD A_BOTH = A_ONE | A_TWO;\n"
                             "inline constexpr int16_t A_CAST = static_cast<int16_t>(0x8000);\n"
                             "inline const LPCSTR A_TEXT = \"x\";\n"
                             "constexpr WORD A_FUNC(DWORD l) { return 0; }\n");
    files.Add("res/test.rc", "D DIALOG A_ONE, A_TWO, A_BOTH, 0 BEGIN END\n"
                             "E DIALOG A_CAST, 0, 0, 0 BEGIN END\n");
    try {
        rc::CompileScript("res/test.rc", {RC_TEST_CONSTANTS, "res/names.h"}, files.Loader());
        ADD_FAILURE() << "A_CAST is not a plain constant";
    } catch (const rc::CompileError& error) {
        EXPECT_EQ(error.where().line, 2);
        EXPECT_EQ(error.message(), "unknown name 'A_CAST'");
    }
    // The same header without the use of A_CAST now compiles: a declaration that can't be read
    // does harm only when a script needs it.
    files.Add("res/test.rc", "D DIALOG A_ONE, A_TWO, A_BOTH, 0 BEGIN END\n");
    const rc::Script script =
        rc::CompileScript("res/test.rc", {RC_TEST_CONSTANTS, "res/names.h"}, files.Loader());
    EXPECT_EQ(script.dialogs.at(0).x, 1);
    EXPECT_EQ(script.dialogs.at(0).y, 2);
    EXPECT_EQ(script.dialogs.at(0).cx, 3);
}

TEST(ResourceCompiler, EmittedSourceQuotesEveryByte) {
    rc::Script script;
    rc::Dialog dialog;
    dialog.name = "D";
    rc::Control control;
    control.className = "STATIC";
    // One character for each way of writing: a quote and a backslash that need an escape, a byte
    // above 127, a line break, and a question mark that stays as it is.
    control.text = "a\"b\\c\xE9\n?";
    dialog.controls.push_back(control);
    script.dialogs.push_back(dialog);
    const std::string source = rc::EmitCpp(script, {"test.rc", "resources/resources.h", "Table"});
    // Bytes that can't be written plainly come out as three octal digits: E9 is 351 and a line
    // feed is 012. C++ ends an octal escape after three digits, so a digit that follows in the
    // text can't be drawn into it.
    EXPECT_NE(source.find(R"("a\"b\\c\351\012?")"), std::string::npos) << source;
    EXPECT_NE(source.find("const platform::ResourceTable& Table()"), std::string::npos);
}

// The command reports a mistake as file:line: message and fails; a good script gives source.
TEST(ResourceCompiler, CommandLine) {
    // The folder has a fixed name and may still hold files from a run that broke off, which is why
    // create_directories accepts an existing one and the output is removed before the first run.
    const auto dir = std::filesystem::temp_directory_path() / "zenorama-rc-test";
    std::filesystem::create_directories(dir);
    const std::string bad = (dir / "bad.rc").string();
    const std::string good = (dir / "good.rc").string();
    const std::string out = (dir / "out.cpp").string();
    const std::string log = (dir / "log.txt").string();
    std::ofstream(bad) << "D DIALOG 0, 0, 1, 1\nBEGIN\n  EDITTEXT 1, 0, 0, 1, 1, WS_NOPE\nEND\n";
    std::ofstream(good) << "D DIALOG 0, 0, 1, 1\nBEGIN\n  EDITTEXT 1, 0, 0, 1, 1\nEND\n";
    // Runs the real program with its error output sent to the log and returns its exit code, or -1
    // if it did not end by itself. The redirect empties the log at the start of a run, so a log
    // holds the messages of the latest run alone.
    auto run = [&](const std::string& script) {
        const std::string command = std::string(RC_EXECUTABLE) + " --constants " +
                                    RC_TEST_CONSTANTS + " -o " + out + " --depfile " + out + ".d " +
                                    script + " 2> " + log;
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    // A file that can't be opened reads as empty text.
    auto read = [](const std::string& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    // Without this an old out.cpp would make the check below, that a failed run writes no output,
    // fail for no reason.
    std::filesystem::remove(out);
    EXPECT_EQ(run(bad), 1);
    EXPECT_EQ(read(log), bad + ":3: unknown name 'WS_NOPE'\n");
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_EQ(run(good), 0);
    EXPECT_EQ(read(log), "");
    // The style is WS_CHILD 0x40000000 + WS_VISIBLE 0x10000000 + WS_BORDER 0x00800000 + WS_TABSTOP
    // 0x00010000 = 0x50810000; ES_LEFT adds 0.
    EXPECT_NE(read(out).find("{1, \"EDIT\", \"\", 0x50810000u, 0, 0, 1, 1}"), std::string::npos);
    // rfind with position 0 can match only at the start, so the dependency file must begin with
    // the output's name and a colon, the form of a make rule.
    EXPECT_EQ(read(out + ".d").rfind(out + ":", 0), 0u);
    // Called with no arguments, the program exits with 2, which sets a wrong call apart from a
    // mistake in a script, which gives 1.
    const int usage = std::system((std::string(RC_EXECUTABLE) + " 2> " + log).c_str());
    EXPECT_EQ(WEXITSTATUS(usage), 2);
    std::filesystem::remove_all(dir);
}

} // namespace
