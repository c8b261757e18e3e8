#include "printer/printer_dc.h"

#include "platform/null/headless.h"
#include "platform/surfaces.h"
#include "platform/testing/testing.h"
#include "platform/winbase.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A printer the services know, whose printable area is widthMm by heightMm.
void AddPrinter(const char* device, int32_t widthMm, int32_t heightMm) {
    platform::testing::RecordingPrinterOptions options;
    options.widthMm = widthMm;
    options.heightMm = heightMm;
    platform::testing::AddRecordingPrinter(device, options);
}

// Without a usable default printer there is no context and no sheet size, whatever
// sheet size an earlier printer left.
TEST(GetPrinterDC2, NoUsableDefaultPrinterGivesNoContextAndNoSheet) {
    platform::HeadlessServices services;
    platform::testing::DriverInstallation testing;
    struct Case {
        const char* entry; // nullptr: the key is missing
    } const cases[] = {{nullptr},       {""}, {",,,"}, {"Office,,lpt1"}, {"Office,CUPS"},
                       {",Office,CUPS"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry ? c.entry : "(missing)");
        WriteProfileString("windows", "device", c.entry);
        xSheet = 210;
        ySheet = 297;
        EXPECT_EQ(GetPrinterDC2(), 0);
        EXPECT_EQ(xSheet, 0);
        EXPECT_EQ(ySheet, 0);
    }
}

// A complete entry names a printer that the services do not know: no context either.
TEST(GetPrinterDC2, UnknownPrinterGivesNoContextAndNoSheet) {
    platform::HeadlessServices services;
    platform::testing::DriverInstallation testing;
    WriteProfileString("windows", "device", "Nowhere,NoDriver,nul:,extra");
    xSheet = 210;
    EXPECT_EQ(GetPrinterDC2(), 0);
    EXPECT_EQ(xSheet, 0);
    EXPECT_EQ(ySheet, 0);
}

// The profile's value read as device, driver and port: the context is made with the driver
// first, the device second and the port third, and anything after the third field is
// left out; the sheet size is the printer's printable area.
TEST(GetPrinterDC2, ProfileValueNamesThePrinter) {
    platform::HeadlessServices services;
    platform::testing::DriverInstallation testing;
    AddPrinter("Office", 210, 297); // A4
    struct Case {
        const char* entry;
        const char* driver;
        const char* port;
    } const cases[] = {{"Office,CUPS,cups:Office", "CUPS", "cups:Office"},
                       {",Office,,PSCRIPT,,LPT1:,more,fields", "PSCRIPT", "LPT1:"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        WriteProfileString("windows", "device", c.entry);
        HDC hdc = GetPrinterDC2();
        ASSERT_NE(hdc, 0);
        const platform::testing::RecordedCreation* made =
            platform::testing::RecordedPrinterCreation(hdc);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->driver, c.driver);
        EXPECT_EQ(made->device, "Office");
        EXPECT_EQ(made->port, c.port);
        EXPECT_FALSE(made->withDevMode);
        EXPECT_EQ(xSheet, 210);
        EXPECT_EQ(ySheet, 297);
        DeleteDC(hdc);
    }
}

// Once a dialog chose a printer, its names are used and the profile is not read; the
// settings chosen with it are not passed.
TEST(GetPrinterDC2, ChosenPrinterWinsOverTheProfile) {
    platform::HeadlessServices services;
    platform::testing::DriverInstallation testing;
    AddPrinter("Chosen", 216, 279); // Letter
    WriteProfileString("windows", "device", "Nowhere,NoDriver,nul:");
    // A DEVNAMES block as the dialog leaves it: offsets 8, 12, 19, then the names.
    const char names[] = "DRV\0Chosen\0port:1";
    pd = PRINTDLG{};
    pd.hDevNames = GlobalAlloc(GHND, 8 + sizeof names);
    auto* block = static_cast<uint8_t*>(GlobalLock(pd.hDevNames));
    const uint16_t head[4] = {8, 12, 19, 0};
    std::memcpy(block, head, sizeof head);
    std::memcpy(block + 8, names, sizeof names);
    GlobalUnlock(pd.hDevNames);
    pd.hDevMode = GlobalAlloc(GHND, sizeof(DEVMODE));

    HDC hdc = GetPrinterDC2();
    ASSERT_NE(hdc, 0);
    const platform::testing::RecordedCreation* made =
        platform::testing::RecordedPrinterCreation(hdc);
    EXPECT_EQ(made->driver, "DRV");
    EXPECT_EQ(made->device, "Chosen");
    EXPECT_EQ(made->port, "port:1");
    EXPECT_FALSE(made->withDevMode);
    EXPECT_EQ(xSheet, 216);
    EXPECT_EQ(ySheet, 279);
    DeleteDC(hdc);
    GlobalFree(pd.hDevNames);
    GlobalFree(pd.hDevMode);
    pd = PRINTDLG{};
}

} // namespace
