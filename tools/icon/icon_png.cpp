// zenorama-icon DIR SIZE...: writes the "Zenorama" icon of the program's resources as
// DIR/SIZE/zenorama.png for each SIZE, scaled up pixel for pixel (a multiple of the
// icon's own size keeps its pixels sharp).
#include "platform/resource.h"
#include "resources/resources.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <strings.h>

namespace {

// Compares names without regard to case and returns a pointer into the resource table itself, or
// nullptr when no icon matches.
const platform::ImageResource* FindIcon(const char* name) {
    const platform::ResourceTable& table = ZenoramaResources();
    for (size_t i = 0; i < table.iconCount; ++i) {
        if (strcasecmp(table.icons[i].name, name) == 0) {
            return &table.icons[i];
        }
    }
    return nullptr;
}

} // namespace

// Exits with 2 for wrong arguments and 1 for a failure. Sizes are handled one by one, so the
// pictures written before a bad size stay on disk.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: zenorama-icon DIR SIZE...\n");
        return 2;
    }
    const platform::ImageResource* icon = FindIcon("Zenorama");
    if (!icon) {
        std::fprintf(stderr, "zenorama-icon: the resources hold no icon \"Zenorama\"\n");
        return 1;
    }
    QImage image(icon->width, icon->height, QImage::Format_ARGB32);
    for (int y = 0; y < icon->height; ++y) {
        for (int x = 0; x < icon->width; ++x) {
            // The pixels are stored row after row: in an icon 32 wide, x = 3 and y = 2 is entry
            // 67.
            image.setPixel(x, y, icon->pixels[y * icon->width + x]);
        }
    }
    for (int i = 2; i < argc; ++i) {
        // atoi gives 0 for text that starts with no number, so such text is refused together with
        // zero and negative sizes.
        const int size = std::atoi(argv[i]);
        if (size <= 0) {
            std::fprintf(stderr, "zenorama-icon: invalid size \"%s\"\n", argv[i]);
            return 2;
        }
        const QString folder = QString("%1/%2").arg(QString::fromLocal8Bit(argv[1])).arg(size);
        const QString file = folder + "/zenorama.png";
        // The folder must exist first, as save does not create it; mkpath also succeeds when it is
        // already there.
        if (!QDir().mkpath(folder) ||
            !image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(file)) {
            std::fprintf(stderr, "zenorama-icon: cannot write %s\n",
                         file.toLocal8Bit().constData());
            return 1;
        }
    }
    return 0;
}
