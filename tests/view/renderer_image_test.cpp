// XYMap onto a real image: labels stand on the side their alignment names.
#include "map_fixture.h"

#include "platform/gdi/surfaces.h"
#include "printer/label_font.h"
#include "view/map_renderer.h"

#include <QImage>

namespace {

class RendererImage : public MapTest {};

TEST_F(RendererImage, LabelsStandOnTheChosenSide) {
    MakeLabelFont();
    options.bGrid = 0;
    struct Case {
        UINT align;
        bool right, up;
    };
    for (Case k : {Case{TA_LEFT | TA_BOTTOM, true, true}, Case{TA_RIGHT | TA_TOP, false, false},
                   Case{TA_RIGHT | TA_BOTTOM, false, true}, Case{TA_LEFT | TA_TOP, true, false}}) {
        // The planet lands on pixel (200, 150) of a 400 x 300 image at 96 dpi.
        Place(1, "Tessil", 1120, 1090, uint16_t(k.align));
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        HDC dc = platform::CreateImageDC(&image, 96);
        SetMapMode(dc, MM_TWIPS);
        SetViewportOrg(dc, 0, 300);
        XYMap(dc, hPlanets, &options, 6000, 4500);
        DeleteDC(dc);
        // Ink in each quadrant around the point, the square left out.
        int ink[2][2] = {{0, 0}, {0, 0}};
        for (int y = 0; y < 300; ++y) {
            for (int x = 0; x < 400; ++x) {
                if (image.pixel(x, y) != 0xFFFFFFFF &&
                    (std::abs(x - 200) > 3 || std::abs(y - 150) > 3)) {
                    ++ink[x > 200][y < 150];
                }
            }
        }
        EXPECT_GT(ink[k.right][k.up], 100) << k.align;
        EXPECT_EQ(ink[!k.right][k.up] + ink[k.right][!k.up] + ink[!k.right][!k.up], 0) << k.align;
    }
    DeleteObject(hfFont);
    hfFont = 0;
}

} // namespace
