// Files dragged from the desktop onto a frame window: taken when the window accepts
// dropped files, and handed to it as the paths in the file system's own bytes.
#include "platform/core/drop_files.h"
#include "platform/qt/frame_window.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>

namespace platform {

namespace {

std::vector<std::string> LocalPaths(const QMimeData* data) {
    std::vector<std::string> paths;
    if (data == nullptr || !data->hasUrls()) {
        return paths;
    }
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) {
            paths.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
        }
    }
    return paths;
}

} // namespace

void FrameWidget::dragEnterEvent(QDragEnterEvent* event) {
    if (AcceptsDroppedFiles(hwnd_) && !LocalPaths(event->mimeData()).empty()) {
        event->acceptProposedAction();
    }
}

void FrameWidget::dropEvent(QDropEvent* event) {
    if (DropFiles(hwnd_, LocalPaths(event->mimeData()))) {
        event->acceptProposedAction();
    }
}

} // namespace platform
