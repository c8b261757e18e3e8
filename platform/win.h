// The Windows-style services the program is written against.
#pragma once

#include "platform/commctrl.h"
#include "platform/shellapi.h"
#include "platform/winbase.h"
#include "platform/winclipboard.h"
#include "platform/wingdi.h"
#include "platform/wintypes.h"
#include "platform/winuser.h"
