// The test driver's records and queues (the input half is in the Qt backend).
#include "platform/core/services.h"
#include "platform/testing.h"

namespace platform::testing {

// Answers and keys share one queue, so they keep the order in which they were added. The key half
// is 0 here.
void QueueMessageBoxAnswer(int16_t answer) {
    TheServices().driver.answers.push_back({answer, 0});
}

void QueueMessageBoxKey(WPARAM virtualKey) {
    TheServices().driver.answers.push_back({0, virtualKey});
}

// Refers to the live state, so copy the records to keep them past ClearRecords.
const std::vector<MessageBoxRecord>& MessageBoxes() {
    return TheServices().driver.boxes;
}

size_t PendingMessageBoxAnswers() {
    return TheServices().driver.answers.size();
}

int BeepCount() {
    return TheServices().driver.beeps;
}

void QueueDialogScript(const std::string& templateName, DialogScript script) {
    TheServices().driver.dialogScripts.emplace_back(templateName, std::move(script));
}

size_t PendingDialogScripts() {
    return TheServices().driver.dialogScripts.size();
}

const std::vector<std::string>& DialogsLeftOpen() {
    return TheServices().driver.dialogsLeftOpen;
}

// Replaces the whole state at once: answers and scripts still pending are dropped along with the
// records.
void ClearRecords() {
    TheServices().driver = DriverState{};
}

} // namespace platform::testing
