// The test driver's state, kept by the testing backend: it answers message boxes from a
// queue and records them, counts beeps, and runs modal dialogs by the scripts queued.
#pragma once

#include "platform/core/backend.h"
#include "platform/testing/print_preview.h"
#include "platform/testing/testing.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::testing {

struct MessageBoxAnswer {
    int16_t result = 0; // returned without showing the box, when key is 0
    WPARAM key = 0;     // else: the box is shown and this key is pressed in it
};

class Driver final {
  public:
    // The box's answer. show(key) shows the box for real, presses key in it when key is
    // not 0, and returns what it makes of that.
    int16_t answer(const MessageBoxCall& box, const std::function<int16_t(WPARAM key)>& show);
    // Runs the loop of the modal dialog hDlg (made from templateName) until it ends.
    void run(HWND hDlg, const std::string& templateName);
    // True when this GlobalAlloc is to fail.
    bool refuseAllocation();
    // The print (or printer set-up) and font dialogs' answers: nullopt for Cancel. show()
    // shows the real dialog and returns what the user chose there.
    std::optional<PrintDialogAnswer>
    printDialog(const PrintDialogRequest& request,
                const std::function<std::optional<PrintDialogAnswer>()>& show);
    std::optional<FontDialogAnswer>
    fontDialog(const FontDialogRequest& request,
               const std::function<std::optional<FontDialogAnswer>()>& show);
    // The folder the user chooses in the chooser titled title; nullopt for Cancel.
    std::optional<std::string> chooseFolder(const std::string& title);
    // The answer queued for the save-file dialog; nullopt for Cancel.
    std::optional<SaveFileAnswer> saveFileDialog(const SaveFileRequest& request);
    // The preview's answer: true for Print. show(key) shows the real preview, presses key
    // in it when key is not 0, and returns what it makes of that.
    bool printPreview(const PrintPreviewRequest& request,
                      const std::function<bool(WPARAM key)>& show);

    std::deque<MessageBoxAnswer> answers;
    std::vector<MessageBoxRecord> boxes;
    int beeps = 0;
    std::deque<std::pair<std::string, DialogScript>> dialogScripts;
    std::vector<std::string> dialogsLeftOpen;
    int refusedAllocations = 0;
    std::deque<PrintDialogScript> printScripts;
    std::deque<FontDialogScript> fontScripts;
    std::vector<PrintDialogRequest> printRequests;
    std::vector<FontDialogRequest> fontRequests;
    std::deque<std::optional<std::string>> folderChoices;
    std::vector<std::string> folderChoosers; // their titles
    std::deque<std::optional<SaveFileAnswer>> saveFileAnswers;
    std::vector<SaveFileRequest> saveFileDialogs;
    struct PreviewAnswer {
        PrintPreviewScript script; // else the preview is shown and key pressed
        WPARAM key;
    };
    std::deque<PreviewAnswer> previewAnswers;
    std::vector<PrintPreviewRecord> previews;

  private:
    DialogScript takeScript(const std::string& templateName);
    void endLeftOpen(HWND hDlg, const std::string& templateName);
};

// The driver installed by InstallDriver; stops the program if there is none.
Driver& TheDriver();

} // namespace platform::testing
