// Reads a resource script into a Script: the statements
//
//   NAME MENU       BEGIN POPUP "text" [, options] BEGIN ... END
//                         MENUITEM "text", id [, options]   MENUITEM SEPARATOR  END
//                   options: CHECKED GRAYED INACTIVE HELP (HELP: at the right end of the bar)
//   NAME DIALOG x, y, cx, cy   [STYLE style] [CAPTION "text"] [FONT points, "face"]
//                   BEGIN control statements END
//   NAME CURSOR "file"         NAME ICON "file"     (text images, see image.h)
//
// Control statements, with the default styles that the short forms have always had:
//   CONTROL "text", id, class, style, x, y, cx, cy
//   LTEXT | CTEXT | RTEXT "text", id, x, y, cx, cy [, style]   SS_LEFT/CENTER/RIGHT | WS_GROUP
//   PUSHBUTTON "text", ...      BS_PUSHBUTTON | WS_TABSTOP
//   DEFPUSHBUTTON "text", ...   BS_DEFPUSHBUTTON | WS_TABSTOP
//   GROUPBOX "text", ...        BS_GROUPBOX
//   EDITTEXT id, x, y, cx, cy [, style]   ES_LEFT | WS_BORDER | WS_TABSTOP
//   LISTBOX id, ...             LBS_NOTIFY | WS_BORDER
//   COMBOBOX id, ...            CBS_SIMPLE | WS_TABSTOP
//   SCROLLBAR id, ...           SBS_HORZ
// Every control also starts with WS_CHILD | WS_VISIBLE. A style given after a short form
// replaces the default's class style (the low word) and adds to its window styles (the high
// word); NOT takes bits away ("EDITTEXT ..., ES_AUTOHSCROLL | NOT WS_BORDER"). BEGIN/END may be
// written { }. Keywords ignore case; resource names are stored in upper case and looked up
// regardless of case.
#pragma once

#include "tools/rc/expression.h"
#include "tools/rc/preprocessor.h"
#include "tools/rc/script.h"

#include <string>

namespace rc {

// `symbols` names the styles and flags (from the platform's header, see constants.h).
Script ParseScript(const std::string& path, const Symbols& symbols, const FileLoader& loader);

} // namespace rc
