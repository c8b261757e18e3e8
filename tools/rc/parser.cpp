/*
 * Parses a resource script into a Script by recursive descent. Resource reads a name and a type
 * and passes on to the reader for that type, which takes its tokens from one shared preprocessor
 * and adds the finished resource to the script. Numbers and styles go through an ExpressionReader
 * on the same token stream, so each reader must leave the stream exactly at the token the next one
 * expects. Flag names are looked up in the symbols learned from the constants headers. The first
 * mistake throws a CompileError with its place, and no partial Script is returned.
 */
#include "tools/rc/parser.h"

#include "tools/rc/image.h"

#include <array>
#include <map>

namespace rc {
namespace {

// A control statement that stands for a fixed window class. Without hasText the statement starts
// with the id: EDITTEXT 101, 10, 10, 40, 12. Unused style slots are nullptr.
struct ShortForm {
    const char* keyword;
    const char* className;
    bool hasText;
    std::array<const char*, 3> defaultStyle; // names of the default style bits
};

// Styles are kept as names and looked up only when a statement uses them, so a header need not
// define the styles of forms that the script never mentions.
constexpr std::array<ShortForm, 10> kShortForms = {{
    {"LTEXT", "STATIC", true, {"SS_LEFT", "WS_GROUP", nullptr}},
    {"CTEXT", "STATIC", true, {"SS_CENTER", "WS_GROUP", nullptr}},
    {"RTEXT", "STATIC", true, {"SS_RIGHT", "WS_GROUP", nullptr}},
    {"PUSHBUTTON", "BUTTON", true, {"BS_PUSHBUTTON", "WS_TABSTOP", nullptr}},
    {"DEFPUSHBUTTON", "BUTTON", true, {"BS_DEFPUSHBUTTON", "WS_TABSTOP", nullptr}},
    {"GROUPBOX", "BUTTON", true, {"BS_GROUPBOX", nullptr, nullptr}},
    {"EDITTEXT", "EDIT", false, {"ES_LEFT", "WS_BORDER", "WS_TABSTOP"}},
    {"LISTBOX", "LISTBOX", false, {"LBS_NOTIFY", "WS_BORDER", nullptr}},
    {"COMBOBOX", "COMBOBOX", false, {"CBS_SIMPLE", "WS_TABSTOP", nullptr}},
    {"SCROLLBAR", "SCROLLBAR", false, {"SBS_HORZ", nullptr, nullptr}},
}};

// Matched regardless of case, but the spelling here is the one that ends up in the Script.
constexpr std::array<const char*, 7> kClasses = {"BUTTON",   "EDIT",      "STATIC",       "LISTBOX",
                                                 "COMBOBOX", "SCROLLBAR", "SysListView32"};

// Accepted after a resource type and dropped; they leave no trace in the Script.
constexpr std::array<const char*, 7> kMemoryOptions = {
    "PRELOAD", "LOADONCALL", "FIXED", "MOVEABLE", "DISCARDABLE", "PURE", "IMPURE"};

// An option keyword of a menu item or an accelerator, and the constant of its flag.
struct KeywordFlag {
    // The keyword is compared without regard to case, while the flag must match a symbol exactly.
    const char* keyword;
    const char* flag;
};
constexpr std::array<KeywordFlag, 4> kMenuOptions = {{
    {"CHECKED", "MF_CHECKED"},
    {"GRAYED", "MF_GRAYED"},
    {"INACTIVE", "MF_DISABLED"},
    {"HELP", "MF_HELP"},
}};

constexpr std::array<KeywordFlag, 4> kKeyOptions = {{
    {"VIRTKEY", "FVIRTKEY"},
    {"SHIFT", "FSHIFT"},
    {"CONTROL", "FCONTROL"},
    {"ALT", "FALT"},
}};

std::string Where(const Location& where) {
    return where.file + ":" + std::to_string(where.line);
}

// Serves a single script: Run moves the result out, so a second Run on the same object would not
// start from a clean state.
class Parser {
  public:
    Parser(const Symbols& symbols, const FileLoader& loader) : symbols_(symbols), pp_(loader) {}

    Script Run(const std::string& path) {
        pp_.Open(path);
        while (pp_.Peek().kind != TokenKind::End) {
            Resource();
        }
        // The script first, then its includes in the order they were read, then the images.
        script_.filesRead = pp_.filesRead();
        // Images are read through the loader directly, not by the preprocessor, so its own list
        // lacks them and they are added here.
        script_.filesRead.insert(script_.filesRead.end(), images_.begin(), images_.end());
        return std::move(script_);
    }

  private:
    // ---- tokens ----
    Token Next() {
        // The lexer reports a malformed number or string as an Invalid token whose text is the
        // message. Turning it into an error here spares the callers that test.
        Token token = pp_.Next();
        if (token.kind == TokenKind::Invalid) {
            throw CompileError(token.where, token.text);
        }
        return token;
    }
    // Leaves the token in the stream and does not test for Invalid. A caller that needs the token
    // after reading on takes a copy, as AcceleratorResource does.
    const Token& Peek() { return pp_.Peek(); }

    [[noreturn]] void Fail(const Token& token, const std::string& expected) {
        throw CompileError(token.where, "expected " + expected + " but found " + token.Describe());
    }
    void Comma() {
        const Token token = Next();
        if (!token.IsPunct(',')) {
            Fail(token, "','");
        }
    }
    std::string Text(const char* what) {
        const Token token = Next();
        if (token.kind != TokenKind::String) {
            Fail(token, what);
        }
        return token.text;
    }
    // BEGIN and { are interchangeable, as are END and }, and a block opened with one style may be
    // closed with the other.
    bool IsBegin(const Token& t) const { return t.IsKeyword("BEGIN") || t.IsPunct('{'); }
    bool IsEnd(const Token& t) const { return t.IsKeyword("END") || t.IsPunct('}'); }
    void Begin() {
        const Token token = Next();
        if (!IsBegin(token)) {
            Fail(token, "BEGIN");
        }
    }

    // The place is noted before reading, because the expression consumes its tokens; a value out
    // of range is then reported at its first token. Both bounds are allowed values.
    int64_t Value(int64_t low, int64_t high, const char* what) {
        const Location where = Peek().where;
        ExpressionReader reader(pp_, symbols_);
        return CheckRange(reader.Value(), low, high, what, where);
    }
    // The range is exactly that of int16_t, so the cast cannot change a value that passed.
    int16_t Coordinate(const char* what) {
        return static_cast<int16_t>(Value(-32768, 32767, what));
    }
    // The terms read are applied to initial, so its bits survive unless a NOT term clears them.
    uint32_t Style(uint32_t initial) {
        ExpressionReader reader(pp_, symbols_);
        return reader.Style(initial);
    }
    // A name missing from the symbols is reported at the place in the script that needed it, since
    // no other place is known here.
    uint32_t Named(const char* name, const Location& where) {
        auto symbol = symbols_.find(name);
        if (symbol == symbols_.end()) {
            throw CompileError(where, std::string("the constants header does not define ") + name);
        }
        return static_cast<uint32_t>(symbol->second);
    }

    // ---- resources ----
    void Resource() {
        const Token name = Next();
        if (name.kind != TokenKind::Name && name.kind != TokenKind::String) {
            Fail(name, "a resource name");
        }
        const Token type = Next();
        // Skipped before the type is examined, so the type's reader finds its own first token
        // next.
        SkipMemoryOptions();
        // Names are stored in upper case, so MainMenu and MAINMENU count as the same name and
        // clash in Unique.
        const std::string upper = ToUpper(name.text);
        if (type.IsKeyword("MENU")) {
            Unique("menu", upper, name.where);
            MenuResource(upper, name.where);
        } else if (type.IsKeyword("ACCELERATORS")) {
            Unique("accelerator table", upper, name.where);
            AcceleratorResource(upper, name.where);
        } else if (type.IsKeyword("DIALOG")) {
            Unique("dialog", upper, name.where);
            DialogResource(upper, name.where);
        } else if (type.IsKeyword("CURSOR")) {
            Unique("cursor", upper, name.where);
            script_.cursors.push_back(ImageResource(upper, ImageKind::Cursor));
        } else if (type.IsKeyword("ICON")) {
            Unique("icon", upper, name.where);
            script_.icons.push_back(ImageResource(upper, ImageKind::Icon));
        } else {
            throw CompileError(type.where, "unknown resource type " + type.Describe() +
                                               " (MENU, ACCELERATORS, DIALOG, CURSOR or ICON)");
        }
    }

    // Only peeks until a keyword matches, so the first token that is no option stays in the
    // stream.
    void SkipMemoryOptions() {
        for (;;) {
            bool option = false;
            for (const char* keyword : kMemoryOptions) {
                option = option || Peek().IsKeyword(keyword);
            }
            if (!option) {
                return;
            }
            Next();
        }
    }

    // The type is part of the key, so a menu and a dialog may share a name but two menus may not.
    // emplace keeps the first entry, which gives the message the earlier place.
    void Unique(const std::string& type, const std::string& name, const Location& where) {
        auto [it, inserted] = defined_.emplace(type + " " + name, where);
        if (!inserted) {
            throw CompileError(where, "a " + type + " named " + name + " is already defined at " +
                                          Where(it->second));
        }
    }

    // ---- menus ----
    void MenuResource(const std::string& name, const Location& where) {
        Menu menu;
        menu.name = name;
        menu.where = where;
        Begin();
        MenuItems(menu.items, true);
        script_.menus.push_back(std::move(menu));
    }

    // Reads items up to the END of the block.
    void MenuItems(std::vector<MenuItem>& items, bool onBar) {
        // Calls itself for the items of a popup, so the empty-block check covers popups as well as
        // the menu itself. onBar is true only for the outermost level.
        for (;;) {
            const Token token = Next();
            if (IsEnd(token)) {
                if (items.empty()) {
                    throw CompileError(token.where, "a menu needs at least one item");
                }
                return;
            }
            MenuItem item;
            if (token.IsKeyword("MENUITEM")) {
                if (Peek().IsKeyword("SEPARATOR")) {
                    Next();
                    // A separator takes no text, id or options; its other fields keep their
                    // defaults.
                    item.flags = static_cast<uint16_t>(Named("MF_SEPARATOR", token.where));
                } else {
                    item.text = Text("the item's text");
                    Comma();
                    item.id = static_cast<uint16_t>(Value(0, 65535, "a menu item id"));
                    item.flags = MenuOptions(onBar);
                }
            } else if (token.IsKeyword("POPUP")) {
                item.text = Text("the popup's text");
                // The popup's options stand before its own BEGIN and belong to the level that
                // holds it, so onBar is passed on unchanged. Named reads no tokens, so the
                // evaluation order of the two operands does not affect parsing.
                item.flags =
                    static_cast<uint16_t>(Named("MF_POPUP", token.where) | MenuOptions(onBar));
                Begin();
                // Everything inside a popup is below the bar, at whatever depth, which makes
                // MenuOptions refuse HELP there.
                MenuItems(item.children, false);
            } else {
                Fail(token, "MENUITEM, POPUP or END");
            }
            items.push_back(std::move(item));
        }
    }

    // The comma before an option may be left out, so both ", GRAYED, HELP" and "GRAYED HELP" are
    // read. A comma that is present must be followed by an option, because it has already been
    // consumed. With no options the result is 0.
    uint16_t MenuOptions(bool onBar) {
        uint32_t flags = 0;
        for (;;) {
            const bool comma = Peek().IsPunct(',');
            if (comma) {
                Next();
            }
            const KeywordFlag* found = nullptr;
            for (const KeywordFlag& option : kMenuOptions) {
                if (Peek().IsKeyword(option.keyword)) {
                    found = &option;
                }
            }
            if (!found) {
                if (comma) {
                    Fail(Peek(), "CHECKED, GRAYED, INACTIVE or HELP");
                }
                return static_cast<uint16_t>(flags);
            }
            const Token option = Next();
            if (option.IsKeyword("HELP") && !onBar) {
                throw CompileError(option.where, "HELP belongs to an entry of the menu bar");
            }
            flags |= Named(found->flag, option.where);
        }
    }

    // ---- accelerators ----
    // Entries "KEY", id, VIRTKEY[, SHIFT][, CONTROL][, ALT] or VK_NAME, id, VIRTKEY...: the
    // key a letter or digit, or a virtual-key value; only virtual keys are known.
    void AcceleratorResource(const std::string& name, const Location& where) {
        AcceleratorTable table;
        table.name = name;
        table.where = where;
        Begin();
        for (;;) {
            // Copied and left in the stream: a virtual-key value is an expression, and its reader
            // must still find this first token. The string and END branches take it themselves.
            const Token token = Peek();
            if (IsEnd(token)) {
                Next();
                break;
            }
            Accelerator entry;
            entry.where = token.where;
            if (token.kind == TokenKind::String) {
                Next();
                // Lower-case letters are refused. For A to Z and 0 to 9 the virtual-key code
                // equals the character code, so "A" is stored as 65 without a table.
                const bool letter =
                    token.text.size() == 1 && ((token.text[0] >= 'A' && token.text[0] <= 'Z') ||
                                               (token.text[0] >= '0' && token.text[0] <= '9'));
                if (!letter) {
                    throw CompileError(token.where,
                                       "an accelerator key is one letter A to Z or digit, or a "
                                       "virtual-key value");
                }
                entry.key = static_cast<uint8_t>(token.text[0]);
            } else {
                entry.key = static_cast<uint16_t>(Value(1, 255, "a virtual-key value"));
            }
            Comma();
            entry.id = static_cast<uint16_t>(Value(0, 65535, "an accelerator's command id"));
            entry.flags = KeyOptions();
            if (!(entry.flags & Named("FVIRTKEY", entry.where))) {
                throw CompileError(entry.where, "an accelerator needs VIRTKEY");
            }
            // Key and flags must both match to clash: "S" with CONTROL and "S" with CONTROL, SHIFT
            // can stand together. Because keys are compared as numbers, "A" and the value 65 do
            // clash when their flags agree.
            for (const Accelerator& other : table.entries) {
                if (other.key == entry.key && other.flags == entry.flags) {
                    throw CompileError(entry.where,
                                       "this key is already taken at " + Where(other.where));
                }
            }
            table.entries.push_back(entry);
        }
        if (table.entries.empty()) {
            throw CompileError(where, "an accelerator table needs at least one key");
        }
        script_.accelerators.push_back(std::move(table));
    }

    // Here each option needs its comma, unlike in MenuOptions. The order is free, and naming an
    // option twice changes nothing, since the flags are joined by |.
    uint8_t KeyOptions() {
        uint32_t flags = 0;
        while (Peek().IsPunct(',')) {
            Next();
            const Token option = Next();
            const KeywordFlag* found = nullptr;
            for (const KeywordFlag& known : kKeyOptions) {
                if (option.IsKeyword(known.keyword)) {
                    found = &known;
                }
            }
            if (!found) {
                Fail(option, "VIRTKEY, SHIFT, CONTROL or ALT");
            }
            flags |= Named(found->flag, option.where);
        }
        return static_cast<uint8_t>(flags);
    }

    // ---- dialogs ----
    void DialogResource(const std::string& name, const Location& where) {
        Dialog dialog;
        dialog.name = name;
        dialog.where = where;
        dialog.x = Coordinate("the dialog's x");
        Comma();
        dialog.y = Coordinate("the dialog's y");
        Comma();
        dialog.cx = Coordinate("the dialog's width");
        Comma();
        dialog.cy = Coordinate("the dialog's height");
        // This default holds only for a dialog without a STYLE line.
        dialog.style =
            Named("WS_POPUP", where) | Named("WS_BORDER", where) | Named("WS_SYSMENU", where);
        bool hasFont = false;
        // The lines before BEGIN may come in any order; when one is repeated, the later one wins.
        for (;;) {
            const Token token = Next();
            if (IsBegin(token)) {
                break;
            }
            if (token.IsKeyword("STYLE")) {
                // Starts from 0, so a given style replaces the default completely instead of
                // adding to it.
                dialog.style = Style(0);
            } else if (token.IsKeyword("CAPTION")) {
                dialog.caption = Text("the caption in quotes");
            } else if (token.IsKeyword("FONT")) {
                dialog.fontPointSize = static_cast<int16_t>(Value(1, 255, "a font size"));
                Comma();
                dialog.fontName = Text("the font's name in quotes");
                hasFont = true;
            } else {
                Fail(token, "STYLE, CAPTION, FONT or BEGIN");
            }
        }
        // Added after the loop because a STYLE line that follows FONT would otherwise wipe the bit
        // out.
        if (hasFont) {
            dialog.style |= Named("DS_SETFONT", where);
        }
        // Remembers where each id was first used in this dialog; another dialog may use the same
        // ids again.
        std::map<int16_t, Location> ids;
        while (!IsEnd(Peek())) {
            Control control = ControlStatement();
            // Controls with id -1 are exempt, so a dialog can hold several static texts that share
            // it.
            if (control.id != -1) {
                auto [it, inserted] = ids.emplace(control.id, control.where);
                if (!inserted) {
                    throw CompileError(control.where, "control id " + std::to_string(control.id) +
                                                          " is already used at " +
                                                          Where(it->second));
                }
            }
            dialog.controls.push_back(std::move(control));
        }
        Next(); // END
        script_.dialogs.push_back(std::move(dialog));
    }

    Control ControlStatement() {
        const Token keyword = Next();
        Control control;
        control.where = keyword.where;
        // The bits that both kinds of statement start from, before their own styles are applied.
        const uint32_t childVisible =
            Named("WS_CHILD", keyword.where) | Named("WS_VISIBLE", keyword.where);
        // The general form puts class and style before the rectangle; the short forms take the
        // rectangle first and an optional style last.
        if (keyword.IsKeyword("CONTROL")) {
            control.text = Text("the control's text in quotes");
            Comma();
            control.id = ControlId();
            Comma();
            control.className = ClassName();
            Comma();
            // Child and visible are starting bits rather than added afterwards, so NOT WS_VISIBLE
            // in the script can still hide the control.
            control.style = Style(childVisible);
            Comma();
            Rectangle(control);
            return control;
        }
        for (const ShortForm& form : kShortForms) {
            if (!keyword.IsKeyword(form.keyword)) {
                continue;
            }
            control.className = form.className;
            if (form.hasText) {
                control.text = Text("the control's text in quotes");
                Comma();
            }
            control.id = ControlId();
            Comma();
            Rectangle(control);
            control.style = childVisible;
            for (const char* bit : form.defaultStyle) {
                if (bit) {
                    control.style |= Named(bit, keyword.where);
                }
            }
            if (Peek().IsPunct(',')) {
                // A style given takes the place of the default's class style (the low word:
                // CBS_DROPDOWN must not mix with CBS_SIMPLE) and adds to its window styles.
                Next();
                // With the platform's usual values a COMBOBOX starts as 0x50010001. The mask drops
                // CBS_SIMPLE and leaves 0x50010000, and a given CBS_DROPDOWN makes it 0x50010002.
                // The window styles kept can still be cleared: NOT WS_BORDER removes the border of
                // an EDITTEXT.
                control.style = Style(control.style & 0xFFFF0000u);
            }
            return control;
        }
        // Fail always throws, so no return is needed after it.
        Fail(keyword, "a control statement or END");
    }

    // The 16 bits are kept and only read as signed: 40000 is stored as -25536. Different ids from
    // 0 to 65535 therefore stay different in the duplicate check.
    int16_t ControlId() {
        // Ids are 16-bit words; -1 (65535) marks a control that is never addressed.
        return static_cast<int16_t>(static_cast<uint16_t>(Value(-1, 65535, "a control id")));
    }

    // Takes the class quoted or bare and returns the spelling of kClasses, so "button" comes back
    // as BUTTON.
    std::string ClassName() {
        const Token token = Next();
        if (token.kind != TokenKind::Name && token.kind != TokenKind::String) {
            Fail(token, "a control class");
        }
        for (const char* known : kClasses) {
            if (EqualsIgnoringCase(token.text, known)) {
                return known;
            }
        }
        throw CompileError(token.where, "unknown control class \"" + token.text +
                                            "\" (BUTTON, EDIT, STATIC, LISTBOX, COMBOBOX, "
                                            "SCROLLBAR or SysListView32)");
    }

    // Reads no comma after the height, because what follows differs: a short form may go on with a
    // style, while CONTROL ends here.
    void Rectangle(Control& control) {
        control.x = Coordinate("a control's x");
        Comma();
        control.y = Coordinate("a control's y");
        Comma();
        control.cx = Coordinate("a control's width");
        Comma();
        control.cy = Coordinate("a control's height");
    }

    // ---- images ----
    Image ImageResource(const std::string& name, ImageKind kind) {
        const Token file = Next();
        if (file.kind != TokenKind::String) {
            Fail(file, "the image's file name in quotes");
        }
        // The path is relative to the file that holds the statement, which for an included script
        // is the include's directory and not the main script's.
        const std::string path = JoinPath(DirectoryOf(file.where.file), file.text);
        const std::optional<std::string> text = pp_.loader()(path);
        if (!text) {
            throw CompileError(file.where, "cannot open '" + path + "'");
        }
        // Recorded once the file could be loaded, for the list of files read that Run completes.
        images_.push_back(path);
        // Mistakes in the pixels are reported against the image file itself, so its path is passed
        // along with the text.
        Image image = ReadImage(*text, path, kind);
        image.name = name;
        image.where = file.where;
        return image;
    }

    // Only a reference is kept, so the symbols must outlive the parser.
    const Symbols& symbols_;
    Preprocessor pp_;
    Script script_;
    // Keys look like "menu MAINMENU"; the value is the place of the first definition.
    std::map<std::string, Location> defined_;
    std::vector<std::string> images_;
};

} // namespace

// Builds a fresh Parser for each script, so no names or images carry over from an earlier call.
Script ParseScript(const std::string& path, const Symbols& symbols, const FileLoader& loader) {
    Parser parser(symbols, loader);
    return parser.Run(path);
}

} // namespace rc
