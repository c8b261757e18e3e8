#include "platform/gdi/text.h"
#include "platform/qt/peer.h"
#include "platform/qt/qt_backend.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QStringList>

namespace platform {

namespace {

// Qt's filter for a commdlg pair, whose patterns ";" separates: the description with its
// patterns in brackets, which Qt reads them from, unless it ends in them already.
QString QtFilter(const std::pair<std::string, std::string>& filter) {
    const QString description = ToQString(filter.first);
    const QString patterns = "(" + ToQString(filter.second).replace(';', ' ') + ")";
    return description.endsWith(patterns) ? description : description + " " + patterns;
}

} // namespace

// Qt's own dialog, as the folder chooser's. The path is handed back in the file system's
// own bytes.
std::optional<SaveFileAnswer> QtBackend::saveFileDialog(const SaveFileRequest& request) {
    if (isOffscreen()) {
        return std::nullopt; // no one can answer it
    }
    QtPeer* peer = QtPeerOf(request.owner);
    const QString folder =
        request.folder.empty() ? QDir::currentPath() : QFile::decodeName(request.folder.c_str());
    QFileDialog dialog(peer ? peer->frame() : nullptr, ToQString(request.title), folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QFileDialog::Options options = QFileDialog::DontUseNativeDialog;
    if (!request.overwritePrompt) {
        options |= QFileDialog::DontConfirmOverwrite;
    }
    dialog.setOptions(options);
    QStringList filters;
    for (const auto& filter : request.filters) {
        filters << QtFilter(filter);
    }
    dialog.setNameFilters(filters);
    if (request.filter < size_t(filters.size())) {
        dialog.selectNameFilter(filters[qsizetype(request.filter)]);
    }
    if (!request.name.empty()) {
        dialog.selectFile(ToQString(request.name));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const qsizetype chosen = filters.indexOf(dialog.selectedNameFilter());
    return SaveFileAnswer{QFile::encodeName(dialog.selectedFiles().front()).toStdString(),
                          size_t(chosen < 0 ? 0 : chosen)};
}

} // namespace platform
