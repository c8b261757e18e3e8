// Each template font is measured once and its base units kept with it: the units must
// stay those of the font the controls draw with, for every name and size.
#include "platform/qt/dialog_font.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

TEST(DialogFont, BaseUnitsAreThoseOfTheFontOfEachNameAndSize) {
    struct Case {
        const char* name;
        int pointSize;
    };
    const Case cases[] = {{"", 0}, {"Helv", 8}, {"Helv", 14}, {"Courier", 8}, {"Courier", 20}};
    // Twice over: the second round reads what the first kept.
    for (int round = 0; round < 2; ++round) {
        for (Case k : cases) {
            QFontMetrics metrics(platform::DialogFont(k.name, k.pointSize));
            int letters = metrics.horizontalAdvance(
                QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
            POINT base = platform::DialogFontBaseUnits(k.name, k.pointSize);
            EXPECT_EQ(base.x, (letters + 26) / 52) << k.name << " " << k.pointSize;
            EXPECT_EQ(base.y, metrics.height()) << k.name << " " << k.pointSize;
        }
    }
    EXPECT_GT(platform::DialogFontBaseUnits("Helv", 14).y,
              platform::DialogFontBaseUnits("Helv", 8).y);
    EXPECT_GT(platform::DialogFontBaseUnits("Courier", 20).x,
              platform::DialogFontBaseUnits("Courier", 8).x);
}

} // namespace
