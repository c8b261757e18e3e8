/*
 * Builds the main window's title from a folder path and the unsaved-changes flag, and sets it on
 * the window only when the text shown differs.
 */
#include "app/main_window_parts.h"
#include "model/modified.h"
#include "resources/ids.h"

#include <filesystem>
#include <string>

std::string GalaxyTitle(const std::string& folder, bool bModified) {
    std::string path = folder;
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    // The length test keeps the root folder's name: "/" stays "/" instead of becoming empty, while
    // "/maps/home/" has been trimmed to "/maps/home" and gives "home".
    const size_t slash = path.size() > 1 ? path.rfind('/') : std::string::npos;
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return std::string(bModified ? "*" : "") + szAppDescr + " - " + name;
}

void KeepTitleInStep(HWND hwnd) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    if (error || !IsWindow(hwnd)) {
        return;
    }
    const std::string title = GalaxyTitle(folder.string(), bGalaxyModified);
    // The extra character holds the terminating null, which the resize cuts off again before the
    // comparison.
    std::string shown(static_cast<size_t>(GetWindowTextLength(hwnd)) + 1, '\0');
    shown.resize(
        static_cast<size_t>(GetWindowText(hwnd, shown.data(), static_cast<int16_t>(shown.size()))));
    if (shown != title) {
        SetWindowText(hwnd, title.c_str());
    }
}
