// Message boxes as QMessageBox: the caption, text (with its line breaks), icon and buttons
// asked for; Escape gives Cancel or No.
#include "platform/core/message_box.h"
#include "platform/gdi/text.h"
#include "platform/qt/keys.h"
#include "platform/qt/peer.h"
#include "platform/qt/qt_backend.h"

#include <QMessageBox>
#include <QPushButton>

#include <map>

namespace platform::backend {

namespace {

QMessageBox::StandardButton StandardButtonFor(int16_t id) {
    switch (id) {
    case IDCANCEL:
        return QMessageBox::Cancel;
    case IDABORT:
        return QMessageBox::Abort;
    case IDRETRY:
        return QMessageBox::Retry;
    case IDIGNORE:
        return QMessageBox::Ignore;
    case IDYES:
        return QMessageBox::Yes;
    case IDNO:
        return QMessageBox::No;
    default:
        return QMessageBox::Ok;
    }
}

// The mask keeps only the icon bits, so button and default bits do not disturb the match: a
// question icon with Yes and No is 0x0024, and 0x0024 & 0x00F0 leaves 0x0020, MB_ICONQUESTION.
QMessageBox::Icon IconFor(UINT type) {
    switch (type & 0x00F0) {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONASTERISK:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

int16_t ShowMessageBox(HWND owner, const std::string& text, const std::string& caption, UINT type,
                       WPARAM pressKey) {
    QtPeer* ownerPeer = QtPeerOf(owner);
    QWidget* parent = ownerPeer ? ownerPeer->frame()->window() : nullptr;
    QMessageBox box(IconFor(type), ToQString(caption), ToQString(text), QMessageBox::NoButton,
                    parent);
    std::map<QAbstractButton*, int16_t> results;
    int16_t defaultId = MessageBoxDefaultButton(type);
    int16_t escapeId = MessageBoxEscapeResult(type);
    for (int16_t id : MessageBoxButtons(type)) {
        QPushButton* button = box.addButton(StandardButtonFor(id));
        results[button] = id;
        if (id == defaultId) {
            box.setDefaultButton(button);
        }
        if (id == escapeId) {
            box.setEscapeButton(button);
        }
    }
    box.setTextFormat(Qt::PlainText); // "\n" breaks lines; nothing is read as markup
    box.setWindowModality(Qt::ApplicationModal);
    PressKeyOnceUp(&box, pressKey);
    box.exec();
    auto found = results.find(box.clickedButton());
    // Closing a box that has no Cancel leaves its escape answer, or the default one.
    if (found == results.end()) {
        return escapeId ? escapeId : defaultId;
    }
    return found->second;
}

} // namespace platform::backend
