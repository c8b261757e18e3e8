// The test driver's records and queues (the input half is in input.cpp).
#include "platform/testing/driver.h"

#include "platform/core/backend.h"
#include "platform/core/dialog.h"
#include "platform/core/names.h"
#include "platform/testing/testing_backend.h"

namespace platform::testing {

// A queued answer with a key of 0 gives its result without the box being shown; one with a key
// shows the box and takes what the key makes of it. With nothing queued the box is shown and no
// key is pressed.
int16_t Driver::answer(const MessageBoxCall& box, const std::function<int16_t(WPARAM key)>& show) {
    int16_t result;
    if (!answers.empty()) {
        MessageBoxAnswer queued = answers.front();
        // Taken off the queue before show runs, so that a second box opened meanwhile gets the
        // next answer, not this one again.
        answers.pop_front();
        result = queued.key ? show(queued.key) : queued.result;
    } else {
        result = show(0);
    }
    // Recorded once the result is known: a box opened while this one is up and answered first
    // stands before it in the list.
    boxes.push_back({box.owner, box.text, box.caption, box.type, result});
    return result;
}

// The first match in queue order wins, and an empty name matches any dialog. With "" queued before
// "ZOOMDLGBOX", the zoom dialog takes the script queued under "".
DialogScript Driver::takeScript(const std::string& templateName) {
    for (auto it = dialogScripts.begin(); it != dialogScripts.end(); ++it) {
        if (it->first.empty() || EqualNoCase(it->first, templateName)) {
            // Moved out first, as erase destroys the entry. It is gone before the script runs, so
            // a dialog the script opens cannot take it again.
            DialogScript script = std::move(it->second);
            dialogScripts.erase(it);
            return script;
        }
    }
    return nullptr;
}

// A dialog that no one will close: the driver ends it and says so.
void Driver::endLeftOpen(HWND hDlg, const std::string& templateName) {
    dialogsLeftOpen.push_back(templateName);
    EndDialog(hDlg, -1);
}

void Driver::run(HWND hDlg, const std::string& templateName) {
    if (DialogScript script = takeScript(templateName)) {
        // Delivers what is already waiting, so the script meets a settled dialog. A message
        // handled here may end the dialog, hence the check before the script is called.
        TheBackend().processEvents();
        DispatchQueuedMessages();
        if (DialogIsOpen(hDlg)) {
            script(hDlg);
        }
        // What the script posted is handled before the dialog is judged: one closed by a posted
        // message does not count as left open.
        TheBackend().processEvents();
        DispatchQueuedMessages();
        if (DialogIsOpen(hDlg)) {
            endLeftOpen(hDlg, templateName);
        }
        return;
    }
    // With no script and no user to act, the loop below would have nothing to end it.
    if (TheBackend().isOffscreen()) {
        endLeftOpen(hDlg, templateName);
        return;
    }
    RunDialogLoop(hDlg);
}

// Counts down one refusal per call: after RefuseMemory(2) the next two calls return true and the
// third false.
bool Driver::refuseAllocation() {
    if (refusedAllocations == 0) {
        return false;
    }
    --refusedAllocations;
    return true;
}

namespace {

// A common dialog answered by the next script queued, or else shown (which on the
// offscreen platform cancels it and is recorded as left open).
template <typename Answer, typename Request, typename Script>
std::optional<Answer> AnswerCommonDialog(Driver& driver, std::deque<Script>& scripts,
                                         const Request& request, const char* name,
                                         const std::function<std::optional<Answer>()>& show) {
    if (!scripts.empty()) {
        Script script = std::move(scripts.front());
        // Popped before it runs, so a script that opens another dialog of the same kind leaves
        // that one the next script.
        scripts.pop_front();
        return script(request);
    }
    if (TheBackend().isOffscreen()) {
        driver.dialogsLeftOpen.push_back(name);
        return std::nullopt;
    }
    return show();
}

} // namespace

std::optional<PrintDialogAnswer>
Driver::printDialog(const PrintDialogRequest& request,
                    const std::function<std::optional<PrintDialogAnswer>()>& show) {
    // Recorded before the answer, so cancelled requests are listed too and a script can already
    // see its own.
    printRequests.push_back(request);
    return AnswerCommonDialog(*this, printScripts, request, "PrintDlg", show);
}

std::optional<FontDialogAnswer>
Driver::fontDialog(const FontDialogRequest& request,
                   const std::function<std::optional<FontDialogAnswer>()>& show) {
    fontRequests.push_back(request);
    return AnswerCommonDialog(*this, fontScripts, request, "ChooseFont", show);
}

// Never shows a chooser. A queued nullopt is used up as a Cancel; an empty queue gives the same
// answer.
std::optional<std::string> Driver::chooseFolder(const std::string& title) {
    folderChoosers.push_back(title);
    if (folderChoices.empty()) {
        return std::nullopt; // as Cancel
    }
    std::optional<std::string> choice = std::move(folderChoices.front());
    folderChoices.pop_front();
    return choice;
}

Driver& TheDriver() {
    return TheTestingBackend().driver;
}

void QueueMessageBoxAnswer(int16_t answer) {
    TheDriver().answers.push_back({answer, 0});
}

void QueueMessageBoxKey(WPARAM virtualKey) {
    // The 0 result is not used: a key other than 0 makes the answer come from the box itself.
    TheDriver().answers.push_back({0, virtualKey});
}

// The driver's own list, not a copy: it grows with later boxes and ClearRecords empties it.
const std::vector<MessageBoxRecord>& MessageBoxes() {
    return TheDriver().boxes;
}

size_t PendingMessageBoxAnswers() {
    return TheDriver().answers.size();
}

int BeepCount() {
    return TheDriver().beeps;
}

void QueueDialogScript(const std::string& templateName, DialogScript script) {
    TheDriver().dialogScripts.emplace_back(templateName, std::move(script));
}

size_t PendingDialogScripts() {
    return TheDriver().dialogScripts.size();
}

const std::vector<std::string>& DialogsLeftOpen() {
    return TheDriver().dialogsLeftOpen;
}

void QueuePrintDialog(PrintDialogScript script) {
    TheDriver().printScripts.push_back(std::move(script));
}

void QueueFontDialog(FontDialogScript script) {
    TheDriver().fontScripts.push_back(std::move(script));
}

const std::vector<PrintDialogRequest>& PrintDialogRequests() {
    return TheDriver().printRequests;
}

const std::vector<FontDialogRequest>& FontDialogRequests() {
    return TheDriver().fontRequests;
}

size_t PendingCommonDialogScripts() {
    return TheDriver().printScripts.size() + TheDriver().fontScripts.size();
}

// Drops pending answers and scripts as well as records, so nothing queued by one test reaches the
// next. A queue or record added to Driver needs its line here.
void ClearRecords() {
    Driver& driver = TheDriver();
    driver.printScripts.clear();
    driver.fontScripts.clear();
    driver.printRequests.clear();
    driver.fontRequests.clear();
    driver.answers.clear();
    driver.boxes.clear();
    driver.beeps = 0;
    driver.dialogScripts.clear();
    driver.dialogsLeftOpen.clear();
    driver.refusedAllocations = 0;
    driver.folderChoices.clear();
    driver.folderChoosers.clear();
    driver.saveFileAnswers.clear();
    driver.saveFileDialogs.clear();
    driver.previewAnswers.clear();
    driver.previews.clear();
}

void QueueFolderChoice(const std::string& folder) {
    TheDriver().folderChoices.emplace_back(folder);
}

void QueueFolderCancel() {
    // Queues an entry that holds no folder, which PendingFolderChoices counts until a chooser
    // takes it.
    TheDriver().folderChoices.emplace_back(std::nullopt);
}

const std::vector<std::string>& FolderChoosers() {
    return TheDriver().folderChoosers;
}

size_t PendingFolderChoices() {
    return TheDriver().folderChoices.size();
}

void RefuseMemory(int allocations) {
    // Replaces the count rather than adding to it; 0 ends the refusals.
    TheDriver().refusedAllocations = allocations;
}

} // namespace platform::testing
