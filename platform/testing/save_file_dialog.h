// The test driver's side of the save-file dialog: answers queued by the test in place of
// the user, and what each dialog asked.
#pragma once

#include "platform/core/save_file_dialog.h"

#include <string>
#include <vector>

namespace platform::testing {

// The next dialog chooses this path with that filter (from 0), or is cancelled; one with
// nothing queued is cancelled.
void QueueSaveFileChoice(const std::string& path, size_t filter = 0);
void QueueSaveFileCancel();
// The dialogs shown since the last ClearRecords, oldest first.
const std::vector<SaveFileRequest>& SaveFileDialogs();
size_t PendingSaveFileChoices();

} // namespace platform::testing
