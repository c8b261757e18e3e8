// The blocks of a printer as PRINTDLG keeps them, made from names and settings.
#include "platform/commdlg.h"
#include "platform/printer_blocks.h"
#include "platform/winbase.h"

#include "services_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using PrinterBlocks = CoreTest;

std::string At(const DEVNAMES* names, WORD offset) {
    return reinterpret_cast<const char*>(names) + offset;
}

// The names follow the four fields, each after the other's terminator, in the order
// driver, device, port.
TEST_F(PrinterBlocks, DevNamesHoldTheNamesAfterTheirOffsets) {
    for (bool isDefault : {false, true}) {
        SCOPED_TRACE(isDefault);
        const HGLOBAL block =
            platform::MakeDevNames("CUPS", "Hall printer", "ipp://hall", isDefault);
        ASSERT_NE(block, 0);
        EXPECT_EQ(GlobalSize(block), 8u + 5 + 13 + 11);
        auto* names = static_cast<const DEVNAMES*>(GlobalLock(block));
        EXPECT_EQ(names->wDriverOffset, 8);
        EXPECT_EQ(names->wDeviceOffset, 13);
        EXPECT_EQ(names->wOutputOffset, 26);
        EXPECT_EQ(names->wDefault, isDefault ? DN_DEFAULTPRN : 0);
        EXPECT_EQ(At(names, names->wDriverOffset), "CUPS");
        EXPECT_EQ(At(names, names->wDeviceOffset), "Hall printer");
        EXPECT_EQ(At(names, names->wOutputOffset), "ipp://hall");
        GlobalUnlock(block);
        GlobalFree(block);
    }
}

// 16-bit offsets reach 65,535 bytes: names of more make no block.
TEST_F(PrinterBlocks, DevNamesBeyondSixteenBitOffsetsAreRefused) {
    const std::string fits(0xFFFF - 8 - 3, 'p'); // three terminators
    const HGLOBAL block = platform::MakeDevNames("", "", fits);
    EXPECT_NE(block, 0);
    GlobalFree(block);
    EXPECT_EQ(platform::MakeDevNames("", "", fits + "p"), 0);
}

// A DEVMODE flags what it sets: the orientation always, the paper when given. The
// device's name is cut to what the field holds with its terminator.
TEST_F(PrinterBlocks, DevModeFlagsTheOrientationAndThePaperWhenGiven) {
    const std::string longName(40, 'n');
    const HGLOBAL bare = platform::MakeDevMode(longName, DMORIENT_LANDSCAPE);
    const HGLOBAL papered = platform::MakeDevMode("Hall printer", DMORIENT_PORTRAIT,
                                                  platform::DevModePaper{DMPAPER_USER, 2000, 2870});
    ASSERT_NE(bare, 0);
    ASSERT_NE(papered, 0);
    auto* mode = static_cast<const DEVMODE*>(GlobalLock(bare));
    EXPECT_EQ(std::string(mode->dmDeviceName), std::string(CCHDEVICENAME - 1, 'n'));
    EXPECT_EQ(mode->dmSpecVersion, DM_SPECVERSION);
    EXPECT_EQ(mode->dmSize, sizeof(DEVMODE));
    EXPECT_EQ(mode->dmFields, DM_ORIENTATION);
    EXPECT_EQ(mode->dmOrientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(mode->dmPaperSize, 0);
    EXPECT_EQ(mode->dmScale, 100);
    EXPECT_EQ(mode->dmCopies, 1);
    GlobalUnlock(bare);
    mode = static_cast<const DEVMODE*>(GlobalLock(papered));
    EXPECT_STREQ(mode->dmDeviceName, "Hall printer");
    EXPECT_EQ(mode->dmFields, DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH);
    EXPECT_EQ(mode->dmOrientation, DMORIENT_PORTRAIT);
    EXPECT_EQ(mode->dmPaperSize, DMPAPER_USER);
    EXPECT_EQ(mode->dmPaperWidth, 2000);
    EXPECT_EQ(mode->dmPaperLength, 2870);
    GlobalUnlock(papered);
    GlobalFree(bare);
    GlobalFree(papered);
}

} // namespace
