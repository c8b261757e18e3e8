#include "platform/qt/qt_backend.h"

#include "platform/gdi/text.h"
#include "platform/qt/peer.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>

namespace platform {

// Qt's own dialog, not the desktop's: it behaves the same on every desktop and under a
// bare X server. The path is handed back in the file system's own bytes.
std::optional<std::string> QtBackend::chooseFolder(HWND owner, const std::string& title) {
    if (isOffscreen()) {
        return std::nullopt; // no one can answer it
    }
    QtPeer* peer = QtPeerOf(owner);
    QFileDialog dialog(peer ? peer->frame() : nullptr, ToQString(title), QDir::currentPath());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return QFile::encodeName(dialog.selectedFiles().front()).toStdString();
}

} // namespace platform
