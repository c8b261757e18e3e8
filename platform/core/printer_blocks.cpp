/*
 * Builds the two global memory blocks that describe a printer: one holds its names, the other its
 * settings. Both functions work alike and share no state: they allocate zeroed memory, lock it to
 * fill it in, and unlock it before returning the handle. Nothing here keeps that handle, so
 * freeing the block falls to whoever receives it.
 */
#include "platform/printer_blocks.h"

#include "platform/commdlg.h"
#include "platform/winbase.h"
#include "platform/wingdi.h"

#include <algorithm>
#include <cstring>

namespace platform {

// The strings follow the header one after another, each with its closing zero. With an 8-byte
// DEVNAMES, "PS", "Laser" and "LPT1" start at offsets 8, 11 and 17, and the block takes 22 bytes.
HGLOBAL MakeDevNames(const std::string& driver, const std::string& device, const std::string& port,
                     bool isDefault) {
    const std::string* strings[] = {&driver, &device, &port};
    DWORD size = sizeof(DEVNAMES);
    for (const std::string* s : strings) {
        size += DWORD(s->size() + 1);
    }
    if (size > 0xFFFF) {
        return 0; // offsets are 16-bit
    }
    HGLOBAL block = GlobalAlloc(GHND, size);
    auto* names = block ? static_cast<DEVNAMES*>(GlobalLock(block)) : nullptr;
    if (!names) {
        return block;
    }
    char* bytes = reinterpret_cast<char*>(names);
    WORD offset = sizeof(DEVNAMES);
    WORD* offsets[] = {&names->wDriverOffset, &names->wDeviceOffset, &names->wOutputOffset};
    for (int i = 0; i < 3; ++i) {
        *offsets[i] = offset;
        std::memcpy(bytes + offset, strings[i]->c_str(), strings[i]->size() + 1);
        offset = WORD(offset + strings[i]->size() + 1);
    }
    names->wDefault = isDefault ? DN_DEFAULTPRN : 0;
    GlobalUnlock(block);
    return block;
}

HGLOBAL MakeDevMode(const std::string& device, int16_t orientation,
                    const std::optional<DevModePaper>& paper) {
    HGLOBAL block = GlobalAlloc(GHND, sizeof(DEVMODE));
    auto* mode = block ? static_cast<DEVMODE*>(GlobalLock(block)) : nullptr;
    if (!mode) {
        return block;
    }
    // A longer name is cut to leave one byte, which the zeroed block already holds as the
    // terminator.
    size_t n = std::min<size_t>(device.size(), CCHDEVICENAME - 1);
    std::memcpy(mode->dmDeviceName, device.data(), n);
    mode->dmSpecVersion = DM_SPECVERSION;
    mode->dmSize = sizeof(DEVMODE);
    mode->dmFields = DM_ORIENTATION;
    mode->dmOrientation = orientation;
    if (paper) {
        // All three bits go in together, as ChoiceFromNames reads width and length only when both
        // are flagged.
        mode->dmFields |= DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH;
        mode->dmPaperSize = paper->size;
        mode->dmPaperWidth = paper->width;
        mode->dmPaperLength = paper->length;
    }
    mode->dmScale = 100;
    mode->dmCopies = 1;
    GlobalUnlock(block);
    return block;
}

} // namespace platform
