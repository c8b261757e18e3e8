/*
 * Answers save-file dialogs from a queue that tests fill, first in, first out, and keeps each
 * request for them to look at. No real dialog is shown.
 */
#include "platform/testing/save_file_dialog.h"

#include "platform/testing/driver.h"

namespace platform::testing {

std::optional<SaveFileAnswer> Driver::saveFileDialog(const SaveFileRequest& request) {
    saveFileDialogs.push_back(request);
    if (saveFileAnswers.empty()) {
        return std::nullopt; // as Cancel
    }
    std::optional<SaveFileAnswer> answer = std::move(saveFileAnswers.front());
    saveFileAnswers.pop_front();
    return answer;
}

void QueueSaveFileChoice(const std::string& path, size_t filter) {
    TheDriver().saveFileAnswers.push_back(SaveFileAnswer{path, filter});
}

void QueueSaveFileCancel() {
    // Queues an empty answer, which counts as pending and cancels exactly one dialog.
    TheDriver().saveFileAnswers.emplace_back(std::nullopt);
}

const std::vector<SaveFileRequest>& SaveFileDialogs() {
    return TheDriver().saveFileDialogs;
}

size_t PendingSaveFileChoices() {
    return TheDriver().saveFileAnswers.size();
}

} // namespace platform::testing
