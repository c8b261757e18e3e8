/*
 * Turns the program's cursor and icon handles into Qt objects and passes cursor changes and
 * pointer positions between the two sides. CursorFor resolves a handle to a picture or a stock
 * shape, and ShowCursor puts the result on a widget. ApplyCursor hands a new cursor to the peers
 * of all windows in the services' list. Pictures are converted by ImageOf, which cursors and icons
 * share.
 */
#include "platform/qt/cursors.h"

#include "platform/core/cursor.h"
#include "platform/core/services.h"
#include "platform/qt/peer.h"
#include "platform/qt/qt_backend.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace platform {

namespace {

QImage ImageOf(const ImageResource& image) {
    QImage picture(image.width, image.height, QImage::Format_ARGB32);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Pixels are stored row by row from the top without padding: in a picture 32 wide,
            // column 3 of row 2 is at 2 * 32 + 3 = 67.
            picture.setPixel(x, y, image.pixels[y * image.width + x]);
        }
    }
    return picture;
}

// A number not listed gets the arrow.
Qt::CursorShape StockShape(WORD number) {
    switch (number) {
    case 32513:
        return Qt::IBeamCursor;
    case 32514:
        return Qt::WaitCursor;
    case 32515:
        return Qt::CrossCursor;
    case 32516:
        return Qt::UpArrowCursor;
    case 32642:
        return Qt::SizeFDiagCursor;
    case 32643:
        return Qt::SizeBDiagCursor;
    case 32644:
        return Qt::SizeHorCursor;
    case 32645:
        return Qt::SizeVerCursor;
    case 32646:
        return Qt::SizeAllCursor;
    case 32648:
        return Qt::ForbiddenCursor;
    case 32650:
        return Qt::BusyCursor;
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace

QCursor CursorFor(HCURSOR cursor) {
    // A zero handle hides the pointer, whereas a handle that names no cursor falls back to the
    // arrow.
    if (cursor == 0) {
        return QCursor(Qt::BlankCursor);
    }
    Cursor* object = Handles().get<Cursor>(cursor);
    if (!object) {
        return QCursor(Qt::ArrowCursor);
    }
    if (object->image) {
        // The program sets its cursor on every mouse move: each picture becomes a Qt
        // cursor once, so that the window system is not handed a new one each time. The
        // backend keeps them until the Application goes.
        auto [it, added] = TheQtBackend().cursors.try_emplace(object->image);
        if (added) {
            it->second = QCursor(QPixmap::fromImage(ImageOf(*object->image)), object->image->hotX,
                                 object->image->hotY);
        }
        return it->second;
    }
    return QCursor(StockShape(object->stock));
}

void ShowCursor(QWidget* widget, HCURSOR cursor) {
    widget->setCursor(CursorFor(cursor));
    // A QCursor does not tell which handle it came from, so the handle is recorded on the widget.
    widget->setProperty("zenoramaCursor", QVariant::fromValue(static_cast<uint>(cursor)));
}

QIcon IconFor(HICON icon) {
    Icon* object = Handles().get<Icon>(icon);
    if (!object) {
        return QIcon();
    }
    if (object->image) {
        return QIcon(QPixmap::fromImage(ImageOf(*object->image)));
    }
    // Every icon without a picture of its own shows the same standard icon, whatever its number.
    return QApplication::style()->standardIcon(QStyle::SP_DesktopIcon);
}

namespace backend {

void ApplyCursor(HCURSOR cursor) {
    // Every window that relies on SetCursor (no class cursor) shows the new one.
    for (HWND hwnd : TheServices().windows) {
        // A window in the list may have no Qt peer, and is then passed over.
        if (QtPeer* peer = QtPeerOf(hwnd)) {
            peer->cursorChanged(cursor);
        }
    }
}

POINT CursorPos() {
    QPoint point = QCursor::pos();
    // POINT holds 16-bit coordinates, so positions are exact only from -32768 to 32767.
    return {static_cast<int16_t>(point.x()), static_cast<int16_t>(point.y())};
}

void MoveCursor(POINT screen) {
    QCursor::setPos(screen.x, screen.y);
}

} // namespace backend
} // namespace platform
