#include "printer/label_font.h"

#include "model/modified.h"
#include "platform/core/gdi_objects.h"
#include "printer/printer_dc.h"
#include "tests/print/print_fixture.h"

#include <cstring>

namespace t = platform::testing;

namespace {

using LabelFontTest = PrintTest;

// What the font dialog hands back when the user picks this size and colour.
void AnswerFontDialog(int16_t lfHeight, COLORREF color) {
    t::QueueFontDialog([=](const platform::FontDialogRequest& asked) {
        platform::FontDialogAnswer answer;
        answer.font = asked.font;
        answer.font.lfHeight = lfHeight;
        answer.font.lfUnderline = 1;
        std::strcpy(answer.font.lfFaceName, "Nimbus Mono PS");
        answer.color = color;
        return std::optional(answer);
    });
}

LOGFONT FontOf(HFONT hFont) {
    return platform::DescribeObject(hFont).font.log;
}

// Size 16 in the dialog makes a font 320 twips high, the dialog sees -16 again next time,
// and the colour goes to the labels. The dialog lists the printer's fonts with the flags
// of the label font.
TEST_F(LabelFontTest, ChosenSizeIsTwentyTwipsAPoint) {
    UsePrinter(210, 297);
    CMUFont(hwndMain); // the start font
    EXPECT_EQ(FontOf(hfFont).lfHeight, -260);
    EXPECT_EQ(lfTemp.lfHeight, -13);

    AnswerFontDialog(-16, RGB(128, 0, 0));
    xSheet = ySheet = 0;
    CMUFont(hwndMain);
    ASSERT_EQ(t::FontDialogRequests().size(), 1u);
    const platform::FontDialogRequest& asked = t::FontDialogRequests()[0];
    EXPECT_EQ(asked.font.lfHeight, -13);
    EXPECT_STREQ(asked.font.lfFaceName, "Courier");
    EXPECT_EQ(asked.flags, 0x10143u);
    EXPECT_TRUE(asked.printerFonts);
    EXPECT_EQ(xSheet, 210); // GetPrinterDC2 learned the sheet again
    EXPECT_EQ(FontOf(hfFont).lfHeight, -320);
    EXPECT_EQ(FontOf(hfFont).lfUnderline, 1);
    EXPECT_STREQ(FontOf(hfFont).lfFaceName, "Nimbus Mono PS");
    EXPECT_EQ(lfTemp.lfHeight, -16);
    EXPECT_EQ(crColor, RGB(128, 0, 0));
    EXPECT_FALSE(bGalaxyModified); // saving writes nothing of the font

    t::QueueFontDialog([](const platform::FontDialogRequest& again) {
        EXPECT_EQ(again.font.lfHeight, -16);
        EXPECT_EQ(again.color, RGB(128, 0, 0));
        return std::optional<platform::FontDialogAnswer>();
    });
    CMUFont(hwndMain);
}

// Cancel keeps the font and the colour; with no printer the dialog still opens, without
// printer fonts.
TEST_F(LabelFontTest, CancelKeepsFontAndColour) {
    CMUFont(hwndMain);
    HFONT hStart = hfFont;
    crColor = RGB(0, 0, 128);
    t::QueueFontDialog([](const platform::FontDialogRequest&) {
        return std::optional<platform::FontDialogAnswer>();
    });
    CMUFont(hwndMain);
    EXPECT_FALSE(t::FontDialogRequests()[0].printerFonts);
    EXPECT_EQ(hfFont, hStart);
    EXPECT_EQ(crColor, RGB(0, 0, 128));
}

} // namespace
