// The save-file dialog, as the backend shows it.
#include "platform/core/save_file_dialog.h"

#include "platform/commdlg.h"
#include "platform/core/backend.h"
#include "platform/core/cancel_mode.h"

#include <cstring>

using namespace platform;

namespace {

// Where the file's name starts in path: after the last '/'.
size_t NameStart(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? 0 : slash + 1;
}

} // namespace

namespace platform {

std::optional<SaveFileAnswer> Backend::saveFileDialog(const SaveFileRequest&) {
    return std::nullopt;
}

std::string WithDefaultExtension(const std::string& path, const std::string& defaultExtension) {
    const size_t nameStart = NameStart(path);
    if (defaultExtension.empty() || path.size() == nameStart ||
        path.find('.', nameStart) != std::string::npos) {
        return path;
    }
    return path + "." + defaultExtension;
}

} // namespace platform

namespace {

// The pairs of a commdlg filter: description, patterns, ..., ended by an empty string.
std::vector<std::pair<std::string, std::string>> FilterPairs(LPCSTR filter) {
    std::vector<std::pair<std::string, std::string>> pairs;
    while (filter && *filter) {
        std::string description = filter;
        filter += description.size() + 1;
        std::string patterns = filter;
        filter += patterns.size() + 1;
        pairs.emplace_back(std::move(description), std::move(patterns));
    }
    return pairs;
}

// A name typed without an extension gets that of the filter chosen, when it names one
// ("*.png"), as the dialog shows the files of that type; else the default extension.
std::string ExtensionOf(const SaveFileRequest& request, size_t filter) {
    if (filter < request.filters.size()) {
        const std::string& patterns = request.filters[filter].second;
        if (patterns.size() > 2 && patterns.compare(0, 2, "*.") == 0 &&
            patterns.find_first_of(";*?", 2) == std::string::npos) {
            return patterns.substr(2);
        }
    }
    return request.defaultExtension;
}

} // namespace

BOOL GetSaveFileName(OPENFILENAME* ofn) {
    if (!ofn || !ofn->lpstrFile || ofn->nMaxFile == 0) {
        return FALSE;
    }
    CancelModeBeforeModalLoop();
    SaveFileRequest request;
    request.owner = ofn->hwndOwner;
    request.title = ofn->lpstrTitle ? ofn->lpstrTitle : "";
    request.folder = ofn->lpstrInitialDir ? ofn->lpstrInitialDir : "";
    request.name = ofn->lpstrFile;
    request.filters = FilterPairs(ofn->lpstrFilter);
    request.filter = ofn->nFilterIndex > 0 ? ofn->nFilterIndex - 1 : 0;
    request.defaultExtension = ofn->lpstrDefExt ? ofn->lpstrDefExt : "";
    request.overwritePrompt = (ofn->Flags & OFN_OVERWRITEPROMPT) != 0;
    const std::optional<SaveFileAnswer> answer = TheBackend().saveFileDialog(request);
    if (!answer) {
        return FALSE;
    }
    const std::string path =
        WithDefaultExtension(answer->path, ExtensionOf(request, answer->filter));
    if (path.size() >= ofn->nMaxFile) {
        return FALSE;
    }
    std::memcpy(ofn->lpstrFile, path.c_str(), path.size() + 1);
    ofn->nFilterIndex = DWORD(answer->filter + 1);
    const size_t nameStart = NameStart(path);
    const size_t dot = path.rfind('.');
    ofn->nFileOffset = WORD(nameStart);
    ofn->nFileExtension = WORD(dot == std::string::npos || dot < nameStart ? path.size() : dot + 1);
    return TRUE;
}
