// What a stand-in for the user may install (the test driver, platform/testing): an
// answer to each message box, the running of each modal dialog's loop, and memory that
// runs out. A user's run installs none, and boxes and dialogs wait for the user.
#pragma once

#include "platform/core/common_dialogs.h"
#include "platform/wintypes.h"

#include <functional>
#include <optional>
#include <string>

namespace platform {

struct MessageBoxCall {
    HWND owner;
    const std::string& text;
    const std::string& caption; // as shown: "Error" when none was given
    UINT type;
};

class MessageBoxHook {
  public:
    virtual ~MessageBoxHook() = default;
    // Returns the box's answer. show(key) shows the box for real, presses key in it when
    // key is not 0, and returns what it makes of that.
    virtual int16_t answer(const MessageBoxCall& box,
                           const std::function<int16_t(WPARAM key)>& show) = 0;
    // MessageBeep rang the bell.
    virtual void beeped() = 0;
};

class ModalLoopHook {
  public:
    virtual ~ModalLoopHook() = default;
    // Runs the loop of the modal dialog hDlg (made from templateName) until it ends.
    virtual void run(HWND hDlg, const std::string& templateName) = 0;
};

class FolderChooserHook {
  public:
    virtual ~FolderChooserHook() = default;
    // The folder the user chooses in the chooser titled title; nullopt for Cancel.
    virtual std::optional<std::string> chooseFolder(const std::string& title) = 0;
};

class MemoryHook {
  public:
    virtual ~MemoryHook() = default;
    // True when this GlobalAlloc is to fail, as when memory has run out.
    virtual bool refuseAllocation() = 0;
};

class CommonDialogHook {
  public:
    virtual ~CommonDialogHook() = default;
    // Answers the print (or printer set-up) dialog: nullopt for Cancel. show() shows the
    // real dialog and returns what the user chose there.
    virtual std::optional<PrintDialogAnswer>
    printDialog(const PrintDialogRequest& request,
                const std::function<std::optional<PrintDialogAnswer>()>& show) = 0;
    virtual std::optional<FontDialogAnswer>
    fontDialog(const FontDialogRequest& request,
               const std::function<std::optional<FontDialogAnswer>()>& show) = 0;
};

} // namespace platform
