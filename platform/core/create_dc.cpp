// Contexts for devices named by driver, device and port. The layer has no printer
// surfaces yet, so it knows no device: every request fails, as for a printer that is
// not installed, and callers carry on without a printer.
#include "platform/wingdi.h"

HDC CreateDC(LPCSTR /*driver*/, LPCSTR /*device*/, LPCSTR /*output*/, const void* /*initData*/) {
    return 0;
}
