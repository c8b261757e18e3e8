// The services that core code takes from a backend: window peers, the event loop, message
// boxes, the cursor, system metrics and the surfaces that windows and metafiles draw on.
// The Application installs the Qt backend; core tests and the command-line companion run
// on the null backend (platform/null), which has no screen at all.
#pragma once

#include "platform/core/common_dialogs.h"
#include "platform/core/print_preview.h"
#include "platform/core/save_file_dialog.h"
#include "platform/core/window_peer.h"
#include "platform/picture.h"
#include "platform/wintypes.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

class Surface;
struct SurfaceCaps;
struct Window;

// A message box as MessageBox shows it.
struct MessageBoxCall {
    HWND owner;
    const std::string& text;
    const std::string& caption; // as shown: "Error" when none was given
    UINT type;
};

// Where CreateWindow asks a window to be. CW_USEDEFAULT leaves the choice to the backend;
// cascade counts the top-level windows placed by default before this one, for the backend to set
// each new one a little apart from the last.
struct Placement {
    int16_t x, y, width, height;
    int cascade = 0;
};

class Backend {
  public:
    virtual ~Backend() = default;

    // Builds the widgets of a window that core has just set up (class, styles, family).
    virtual std::unique_ptr<WindowPeer> createPeer(Window& window, const std::string& text,
                                                   const Placement& placement) = 0;

    // The event loop: wait for at least one event (or a wakeUp) and handle what is there;
    // handle what is there without waiting; make a waiting loop return.
    virtual void waitForEvents() = 0;
    virtual void processEvents() = 0;
    virtual void wakeUp() = 0;

    // Shows a message box and returns the button chosen (IDOK ...). pressKey, when not 0,
    // is a virtual key pressed in the box as soon as it is up.
    virtual int16_t showMessageBox(HWND owner, const std::string& text, const std::string& caption,
                                   UINT type, WPARAM pressKey) = 0;
    virtual void beep() = 0;
    // The answer to MessageBox: where no one can see or answer the box, its default
    // button; else the box shown (ShowMessageBox) and the button the user chose.
    virtual int16_t messageBox(const MessageBoxCall& box);

    // Runs the loop of the modal dialog hDlg (made from templateName) until it ends.
    virtual void runModalLoop(HWND hDlg, const std::string& templateName);

    // True when this GlobalAlloc is to fail as when memory has run out; never, as a rule.
    virtual bool refusesAllocation();

    // Shows a folder chooser with this title, starting in the current folder; the chosen
    // folder, or nullopt for Cancel (and where no one can answer it).
    virtual std::optional<std::string> chooseFolder(HWND owner, const std::string& title) = 0;

    // Shows a save-file dialog for the request; the path chosen and the filter it was
    // chosen with, or nullopt for Cancel (and where no one can answer it, as here).
    virtual std::optional<SaveFileAnswer> saveFileDialog(const SaveFileRequest& request);

    // The window whose widget holds the mouse (pressed and not yet let go) or has a list
    // dropped down, or 0: where a modal loop about to start sends WM_CANCELMODE. A backend
    // without a mouse has none.
    virtual HWND mouseHolder() { return 0; }

    // The cursor that SetCursor chose, for every window that has no class cursor.
    virtual void applyCursor(HCURSOR cursor) = 0;
    virtual POINT cursorPos() = 0;
    virtual void moveCursor(POINT screen) = 0;

    // Average character width and height of the dialog font in pixels. An empty font name
    // means the layer's own dialog font.
    virtual POINT dialogBaseUnits(const std::string& fontName, int16_t pointSize) = 0;

    virtual DWORD systemColor(int16_t index) = 0;

    // The size of the screen's area for windows, in pixels (a screen of 640 x 480 where
    // there is none).
    virtual POINT screenSize() { return {640, 480}; }

    // The system clipboard: from now on it offers the picture to other programs, or
    // nothing; whether it still holds what this program put there last.
    virtual void publishClipboard(const std::optional<TwipsPicture>& picture) = 0;
    virtual bool ownsClipboard() = 0;

    // True where no one can see or answer a box (Qt's offscreen platform, no screen).
    virtual bool isOffscreen() = 0;

    // Surfaces for window contexts: one for a window's client area, which draws only
    // between beginPaint and endPaint, and one with the caps of the whole screen.
    virtual std::unique_ptr<Surface> windowSurface(HWND hwnd) = 0;
    virtual std::unique_ptr<Surface> screenSurface() = 0;
    // True while the window's WM_PAINT is being delivered, the only time its surface may
    // draw.
    virtual bool isPainting(HWND hwnd) = 0;

    // A surface that draws nothing but measures text as the backend draws it, for
    // contexts that have no pixels of their own (metafiles).
    virtual std::unique_ptr<Surface> measuringSurface(const SurfaceCaps& caps) = 0;

    // Printing. A backend without printers knows no default, makes no printer surface
    // and shows no dialog (each dialog then reads as cancelled).
    // The profile's "windows"/"device" value for the system's default printer
    // ("device,driver,port"), or "" when there is none.
    virtual std::string defaultPrinterEntry();
    virtual std::unique_ptr<Surface> printerSurface(const PrinterChoice& printer);
    virtual std::optional<PrintDialogAnswer> printDialog(const PrintDialogRequest& request);
    virtual std::optional<FontDialogAnswer> fontDialog(const FontDialogRequest& request);
    // The print preview, pressing pressKey in it when not 0: true when the user chose Print.
    virtual bool printPreview(const PrintPreviewRequest& request, WPARAM pressKey);
};

// The backend of the running services.
Backend& TheBackend();

} // namespace platform
