#include "printer/printer_dc.h"

#include "platform/null/headless.h"
#include "platform/winbase.h"

#include <gtest/gtest.h>

namespace {

// Without a usable default printer there is no context and no sheet size, whatever
// sheet size an earlier printer left.
TEST(GetPrinterDC2, NoUsableDefaultPrinterGivesNoContextAndNoSheet) {
    platform::HeadlessServices services;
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
    WriteProfileString("windows", "device", "Nowhere,NoDriver,nul:,extra");
    xSheet = 210;
    EXPECT_EQ(GetPrinterDC2(), 0);
    EXPECT_EQ(xSheet, 0);
    EXPECT_EQ(ySheet, 0);
}

} // namespace
