// zenorama-dialog-preview: opens every dialog template of the program's resources, the menu
// bar with its popups, the cursor and the icon, and saves each as a PNG, so that a person
// can look at what the user will see. Each dialog is saved twice: as the template has it
// (NAME.png) and filled with the longest texts the program puts into it (NAME-filled.png).
//
//   QT_QPA_PLATFORM=offscreen zenorama-dialog-preview [OUTPUT_DIR]   (default dialog-previews)
//
// The offscreen platform draws no window frames, so the caption of each dialog is drawn
// above it as a plain title strip, to show whether it fits.
#include "resources/ids.h"
#include "resources/resources.h"
#include "tools/galaxy/sample_races.h"

#include "platform/application.h"
#include "platform/qt/window_bridge.h"
#include "platform/wingdi.h"
#include "platform/winuser.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Handles nothing: WM_INITDIALOG answers FALSE, so no control takes the focus.
BOOL PreviewProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

// A do-nothing window procedure. The frame window needs one to be registered, but it exists just
// to carry the menu bar and to be the parent of child dialogs.
LRESULT FrameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// One pass over the event queue can post further events, such as layout and repaint requests, so
// several passes run before a picture is taken. The count is fixed so that the wait ends even when
// events keep coming.
void Settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
    }
}

// Gives a null pixmap when the window has no widget. Otherwise it takes the whole top-level window
// around the client widget, which is why it does not suit a child dialog: that would bring its
// parent into the picture.
QPixmap Grab(HWND hwnd) {
    QWidget* widget = platform::WindowClientWidget(hwnd);
    if (!widget) {
        return {};
    }
    Settle();
    return widget->window()->grab();
}

// The dialog's picture under a title strip with its caption, as a frame would show it.
QImage WithCaption(const QPixmap& body, const char* caption) {
    const QFont font = QApplication::font();
    const QFontMetrics metrics(font);
    // All of the frame's measures follow from the font. With a font height of 16 the strip is 24
    // high, the system menu square is 18 by 18 and the caption starts at x 28.
    const int strip = metrics.height() + 8;
    // The caption starts at strip + 4, so adding strip + 16 to its width leaves 12 pixels free
    // after its last letter.
    const int captionWidth = metrics.horizontalAdvance(QString::fromLatin1(caption)) + strip + 16;
    // The two extra pixels each way hold the one-pixel border, so the body starts at x 1 and not
    // at 0.
    QImage image(std::max(body.width(), captionWidth) + 2, body.height() + strip + 2,
                 QImage::Format_ARGB32);
    image.fill(QColor(255, 0, 255)); // shows where the caption is wider than the dialog
    QPainter painter(&image);
    // The strip is as wide as the body, not as the image, so a caption that is too long runs out
    // onto the magenta ground.
    painter.fillRect(1, 1, body.width(), strip, QColor(0, 0, 128));
    painter.fillRect(4, 4, strip - 6, strip - 6, QColor(192, 192, 192)); // system menu
    painter.setPen(Qt::white);
    painter.setFont(font);
    painter.drawText(QRect(strip + 4, 1, image.width(), strip), Qt::AlignVCenter,
                     QString::fromLatin1(caption));
    painter.drawPixmap(1, strip + 1, body);
    painter.setPen(Qt::black);
    // A one-pixel pen draws the right and bottom sides at x + width and y + height, so these sizes
    // put them just outside the body: for a body 300 wide, in column 301.
    painter.drawRect(0, 0, body.width() + 1, body.height() + strip + 1);
    return image;
}

// ---- the longest texts the program writes into the dialogs ----

void AddStrings(HWND hDlg, int16_t id, UINT message, const std::vector<const char*>& items) {
    // The caller chooses the message, so list boxes and combo boxes share this loop. The index
    // returned for each item is dropped; a later selection by number counts in the box's own
    // order.
    for (const char* item : items) {
        SendDlgItemMessage(hDlg, id, message, 0, reinterpret_cast<LPARAM>(item));
    }
}

std::vector<const char*> RaceLongNames() {
    std::vector<const char*> names;
    // The loop takes each race by reference because the result holds pointers to the names in
    // kSampleRaces, not copies of them.
    for (const SampleRace& race : kSampleRaces) {
        names.push_back(race.longName);
    }
    return names;
}

// Picks the texts by the template's exact, upper-case name. A name without a branch leaves the
// dialog as it is, so a new template needs a branch here or its filled picture will equal its
// plain one.
void Fill(HWND hDlg, const std::string& name) {
    if (name == "ZOOMDLGBOX") {
        SetDlgItemText(hDlg, IDC_ZOOM_MAP_GROUP, "Galaxy map 249 x 249");
        SetDlgItemText(hDlg, IDC_ZOOM_PAGE_SIZE, "11.7 x 16.5");
        SetDlgItemText(hDlg, IDC_ZOOM_PAGES, "34 x 22");
    } else if (name == "FINDDLGBOX") {
        AddStrings(hDlg, IDC_FIND_LIST, LB_ADDSTRING,
                   {"Dalambe Prime Minor", "Fenuria's Reach", "Hesondo 4417",
                    "Mwmwmwmwmwmwmwmwmwmw", "Orskel", "Orskel I", "Tiradrie Outer III"});
        // The selection goes by index and so has to follow the adding. It marks the entry whose
        // name is also shown in the name field below.
        SendDlgItemMessage(hDlg, IDC_FIND_LIST, LB_SETCURSEL, 0, 0);
        SetDlgItemText(hDlg, IDC_FIND_COORDS, "(9990,9990)");
        SetDlgItemText(hDlg, IDC_FIND_NUMBER, "500");
        SetDlgItemText(hDlg, IDC_FIND_NAME, "Dalambe Prime Minor");
    } else if (name == "INFODLGBOX") {
        SetDlgItemText(hDlg, IDC_BAR_NAME, "Dalambe Prime Minor");
        SetDlgItemText(hDlg, IDC_BAR_X, "9990");
        SetDlgItemText(hDlg, IDC_BAR_Y, "9990");
        SetDlgItemText(hDlg, IDC_BAR_CHECKSUM, "dChecksum -31999");
        SetDlgItemText(hDlg, IDC_BAR_GALAXYNAME, "Standard galaxy created by HOST.EXE.");
        SetDlgItemText(hDlg, IDC_BAR_PLACED, "Placed 500 of 500");
    } else if (name == "ABORTDLG") {
        SetDlgItemText(hDlg, IDC_ABORT_TEXT, "Printing page 81 of 81.");
    } else if (name == "SPIRALDLGBOX" || name == "ELLIPSEDLGBOX" || name == "RECTDLGBOX" ||
               name == "BARDLGBOX") {
        // Four generator dialogs share this list of fields, and not every template needs to have
        // them all, so each is looked up first. 32767 is the largest signed 16-bit number.
        for (int16_t id :
             {IDC_GEN_START_ANGLE, IDC_GEN_ROTATION, IDC_GEN_COUNT, IDC_GEN_START_RADIUS,
              IDC_GEN_END_RADIUS, IDC_GEN_X_CENTRE, IDC_GEN_Y_CENTRE, IDC_GEN_RANDOM}) {
            if (GetDlgItem(hDlg, id)) {
                SetDlgItemText(hDlg, id, "32767");
            }
        }
        SetDlgItemText(hDlg, IDC_GEN_AXIS_DX, "100");
        SetDlgItemText(hDlg, IDC_GEN_AXIS_DY, "100");
    } else if (name == "GALAXYRANGEBOX") {
        for (int16_t id : {IDC_RANGE_X_FROM, IDC_RANGE_X_TO, IDC_RANGE_Y_FROM, IDC_RANGE_Y_TO}) {
            SetDlgItemText(hDlg, id, "9990");
        }
    } else if (name == "RACEDLGBOX") {
        // Relies on the ids of each of the three columns being consecutive for 11 rows, and on
        // kSampleRaces having at least 11 entries.
        for (int16_t race = 0; race < 11; ++race) {
            SetDlgItemText(hDlg, static_cast<int16_t>(IDC_RACE_LONG + race),
                           kSampleRaces[race].longName);
            SetDlgItemText(hDlg, static_cast<int16_t>(IDC_RACE_PLURAL + race),
                           kSampleRaces[race].plural);
            SetDlgItemText(hDlg, static_cast<int16_t>(IDC_RACE_ADJECTIVE + race),
                           kSampleRaces[race].adjective);
        }
        // The first row is overwritten with texts of the lengths noted here. This has to come
        // after the loop, which would otherwise put the sample race back.
        SetDlgItemText(hDlg, IDC_RACE_LONG, "The Free Colonies of Thessar W"); // 30 characters
        SetDlgItemText(hDlg, IDC_RACE_PLURAL, "Mmmmmmmmmmmmmmmmmmmm");         // 20
        SetDlgItemText(hDlg, IDC_RACE_ADJECTIVE, "Mmmmmmmmmmmm");              // 12
    } else if (name == "VIEWSHIPDLGBOX") {
        AddStrings(hDlg, IDC_SHIP_NAME, CB_ADDSTRING,
                   {"No name 1           ", "Mwmwmwmwmwmwmwmwmwmw"});
        // Index 1 is the second name: as long as the first at 20 characters, but made of wide
        // letters instead of trailing spaces.
        SendDlgItemMessage(hDlg, IDC_SHIP_NAME, CB_SETCURSEL, 1, 0);
        AddStrings(hDlg, IDC_SHIP_OWNER, CB_ADDSTRING, RaceLongNames());
        // Indexes start at 0, so 10 selects the eleventh entry.
        SendDlgItemMessage(hDlg, IDC_SHIP_OWNER, CB_SETCURSEL, 10, 0);
        AddStrings(hDlg, IDC_SHIP_DRIVE, CB_ADDSTRING, {"HeavyNove Drive 6", "Transwarp Drive"});
        SendDlgItemMessage(hDlg, IDC_SHIP_DRIVE, CB_SETCURSEL, 0, 0);
        AddStrings(hDlg, IDC_SHIP_BEAM, CB_ADDSTRING, {"Heavy Disruptor"});
        SendDlgItemMessage(hDlg, IDC_SHIP_BEAM, CB_SETCURSEL, 0, 0);
        AddStrings(hDlg, IDC_SHIP_TORP, CB_ADDSTRING, {"Mark 8 Phoont"});
        SendDlgItemMessage(hDlg, IDC_SHIP_TORP, CB_SETCURSEL, 0, 0);
        // 65535 is the largest unsigned 16-bit number, five digits in each field.
        for (int16_t id :
             {IDC_SHIP_X, IDC_SHIP_Y, IDC_SHIP_ID, IDC_SHIP_FUEL, IDC_SHIP_CREW, IDC_SHIP_COLONISTS,
              IDC_SHIP_SUPPLIES, IDC_SHIP_TRI, IDC_SHIP_DUR, IDC_SHIP_MOL, IDC_SHIP_MONEY,
              IDC_SHIP_TYPE, IDC_SHIP_BEAMS, IDC_SHIP_BAYS, IDC_SHIP_LAUNCHERS, IDC_SHIP_TORPS}) {
            SetDlgItemText(hDlg, id, "65535");
        }
        SetDlgItemText(hDlg, IDC_SHIP_CODE, "WWW");
    }
}

bool HasFilledTexts(const std::string& name) {
    return name != "ABOUTBOX";
}

// ---- the menu ----

// The bar, and below it every popup in a row from left to right, each as near below its
// entry as the popups before it allow, with the Library submenu beside its popup.
QImage MenuPicture(HWND frame) {
    // The menu bar is looked up from the top-level window, as it lies outside the client widget.
    // Without one the result is a null image, which the caller's save counts as a failure.
    QWidget* client = platform::WindowClientWidget(frame);
    QMenuBar* bar = client ? client->window()->findChild<QMenuBar*>() : nullptr;
    if (!bar) {
        return {};
    }
    Settle();
    const QPixmap barPixmap = bar->grab();
    // A grabbed popup and its place in the picture. They are collected first because the size of
    // the image is known only when the last popup has been measured.
    struct Placed {
        QPixmap pixmap;
        QPoint at;
    };
    std::vector<Placed> popups;
    int width = barPixmap.width();
    int height = barPixmap.height();
    // The first x not yet taken by a popup. If one popup is 100 wide at x 0, this becomes 108, and
    // the next popup goes there even when its entry starts at 40.
    int nextFree = 0;
    for (QAction* action : bar->actions()) {
        QMenu* menu = action->menu();
        if (!menu) {
            continue;
        }
        const QRect entry = bar->actionGeometry(action);
        // The popup has to be really shown to get its final size and row positions. popup()
        // returns at once, where exec() would wait for a choice.
        menu->popup(bar->mapToGlobal(entry.bottomLeft()));
        Settle();
        // This is a position in the picture, not on the screen, so it does not matter if Qt moves
        // the popup to keep it on the screen.
        const QPoint at(std::max(entry.left(), nextFree), barPixmap.height());
        popups.push_back({menu->grab(), at});
        nextFree = at.x() + menu->width() + 8;
        for (QAction* item : menu->actions()) {
            if (QMenu* sub = item->menu()) {
                const QRect row = menu->actionGeometry(item);
                sub->popup(menu->mapToGlobal(row.topRight()));
                Settle();
                popups.push_back({sub->grab(), at + QPoint(menu->width(), row.top())});
                // Moves the free position past the submenu too, so that the next popup does not
                // cover it.
                nextFree = at.x() + menu->width() + sub->width() + 8;
                sub->hide();
            }
        }
        menu->hide();
    }
    for (const Placed& p : popups) {
        width = std::max(width, p.at.x() + p.pixmap.width());
        height = std::max(height, p.at.y() + p.pixmap.height());
    }
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawPixmap(0, 0, barPixmap);
    for (const Placed& p : popups) {
        painter.drawPixmap(p.at, p.pixmap);
    }
    return image;
}

// ---- cursor and icon ----

void SaveImageResource(const platform::ImageResource& resource, const QString& path) {
    // Pixels are stored row by row without padding, as 32-bit values with alpha in the top byte.
    // In an image 32 wide, pixel (3, 2) is at index 2 * 32 + 3 = 67.
    QImage image(resource.width, resource.height, QImage::Format_ARGB32);
    for (int y = 0; y < resource.height; ++y) {
        for (int x = 0; x < resource.width; ++x) {
            image.setPixel(x, y, resource.pixels[y * resource.width + x]);
        }
    }
    image.save(path + ".png");
    // Eight times as large, on a chequered ground that shows the transparent pixels.
    QImage large(resource.width * 8, resource.height * 8, QImage::Format_ARGB32);
    QPainter painter(&large);
    // Each square covers exactly one enlarged pixel. The parity of (x + y) / 8 alternates the
    // shades: (8, 0) gives 1, the darker one, and (8, 8) gives 2, the lighter.
    for (int y = 0; y < large.height(); y += 8) {
        for (int x = 0; x < large.width(); x += 8) {
            painter.fillRect(x, y, 8, 8,
                             ((x + y) / 8) % 2 ? QColor(200, 200, 200) : QColor(240, 240, 240));
        }
    }
    // Scales the image up to the full rectangle. Without the smooth transform hint the pixels stay
    // sharp squares, and transparent ones let the ground show.
    painter.drawImage(large.rect(), image);
    painter.end();
    large.save(path + "-x8.png");
}

} // namespace

int main(int argc, char** argv) {
    // Comes first because Qt's widgets, fonts and pixmaps need the application object.
    platform::Application application(argc, argv);
    const QString out =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("dialog-previews");
    QDir().mkpath(out);
    const platform::ResourceTable& table = ZenoramaResources();
    const HINSTANCE instance = platform::CreateInstance(&table);

    WNDCLASS wc{};
    wc.lpfnWndProc = FrameProc;
    wc.hInstance = instance;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    // Gives the frame the menu bar that MenuPicture looks for.
    wc.lpszMenuName = szAppName;
    wc.lpszClassName = "ZenoramaPreview";
    RegisterClass(&wc);
    const HWND frame = CreateWindow("ZenoramaPreview", szAppDescr, WS_OVERLAPPEDWINDOW, 0, 0, 640,
                                    160, 0, 0, instance, nullptr);
    ShowWindow(frame, SW_SHOWNORMAL);
    UpdateWindow(frame);

    int failures = 0;
    // Reports a picture that is missing or cannot be written and carries on, so that one run shows
    // more than the first failure.
    auto save = [&](const QImage& image, const QString& file) {
        if (image.isNull() || !image.save(out + "/" + file)) {
            std::fprintf(stderr, "zenorama-dialog-preview: cannot make %s\n", qPrintable(file));
            ++failures;
        }
    };

    save(MenuPicture(frame), "MENU.png");

    for (size_t i = 0; i < table.dialogCount; ++i) {
        const platform::DialogTemplate& dialog = table.dialogs[i];
        const std::string name = dialog.name;
        // A child dialog cannot stand without a parent, so it is put into the frame; the others
        // are opened without an owner.
        const bool child = dialog.style & WS_CHILD;
        // A modeless dialog returns control at once, so the code below can fill and grab it
        // without a dialog loop.
        const HWND hDlg =
            CreateDialogParam(instance, dialog.name, child ? frame : 0, PreviewProc, 0);
        if (!hDlg) {
            std::fprintf(stderr, "zenorama-dialog-preview: %s does not open\n", dialog.name);
            ++failures;
            continue;
        }
        ShowWindow(hDlg, SW_SHOWNORMAL);
        // Takes the dialog as it is at the moment of the call, so the same lambda serves before
        // and after filling.
        auto picture = [&]() {
            if (!child) {
                return WithCaption(Grab(hDlg), dialog.caption);
            }
            // The info bar spans any window width; the picture keeps its controls.
            Settle();
            // Grabs the child's own widget, since its top-level window is the frame.
            QWidget* bar = platform::WindowClientWidget(hDlg);
            const QPixmap all = bar->grab();
            return all.copy(0, 0, std::min(all.width(), 700), all.height()).toImage();
        };
        // The plain picture has to be saved before Fill changes the controls.
        save(picture(), QString::fromStdString(name) + ".png");
        if (HasFilledTexts(name)) {
            Fill(hDlg, name);
            save(picture(), QString::fromStdString(name) + "-filled.png");
        }
        DestroyWindow(hDlg);
    }

    for (size_t i = 0; i < table.cursorCount; ++i) {
        SaveImageResource(table.cursors[i], out + "/CURSOR-" + table.cursors[i].name);
    }
    for (size_t i = 0; i < table.iconCount; ++i) {
        SaveImageResource(table.icons[i], out + "/ICON-" + table.icons[i].name);
    }
    // The frame goes last, as it is the parent of the child dialogs opened in the loop.
    DestroyWindow(frame);
    return failures == 0 ? 0 : 1;
}
