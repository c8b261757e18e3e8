#include "app/main_window.h"
#include "app/main_window_parts.h"
#include "app/settings.h"
#include "edit/info_bar.h"
#include "model/name_placement.h"
#include "ships/ship_table.h"

HINSTANCE hInst;

HWND CreateMainWindow(HINSTANCE hInstance, HINSTANCE hPrevInstance) {
    hInst = hInstance;
    if (hPrevInstance == 0) {
        WNDCLASS wc{};
        wc.style = CS_VREDRAW | CS_HREDRAW | CS_OWNDC;
        wc.lpfnWndProc = WNDPROC;
        wc.cbClsExtra = 0;
        wc.cbWndExtra = 0;
        wc.hInstance = hInstance;
        wc.hIcon = LoadIcon(hInstance, szAppName);
        wc.hCursor = 0; // the window procedure sets the cursor itself
        wc.hbrBackground = GetStockObject(WHITE_BRUSH);
        wc.lpszMenuName = szAppName;
        wc.lpszClassName = szAppName;
        if (!RegisterClass(&wc)) {
            return 0;
        }
    }
    // Name placement shows the hourglass while it works.
    SetNamePlacementCursor(SetCursor, LoadCursor(0, IDC_WAIT));
    const WINDOW_PLACE place = RememberedWindowPlace();
    return CreateWindow(szAppName, szAppDescr,
                        WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL | WS_CLIPCHILDREN, place.x,
                        place.y, place.cx, place.cy, 0, 0, hInstance, nullptr);
}

void ShowMainWindow(HWND hwnd, int16_t nCmdShow) {
    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd); // no info bar yet: the client area stays white
    CreateStatusLine(hwnd);
    // The bar places itself across the top and has the map drawn below it.
    hDlgInfo = CreateDialog(hInst, "InfoDlgBox", hwnd, MakeProcInstance(INFODLGPROC, hInst));
}

void HandleLoopMessage(HWND hwnd, HACCEL hAccelerators, MSG* pMsg) {
    if (!TranslateAccelerator(hwnd, hAccelerators, pMsg) &&
        (hDlgInfo == 0 || !IsDialogMessage(hDlgInfo, pMsg)) &&
        (hDlgShipTable == 0 || !IsDialogMessage(hDlgShipTable, pMsg))) {
        TranslateMessage(pMsg);
        DispatchMessage(pMsg);
    }
    KeepTitleInStep(hwnd);
}

int16_t WINMAIN(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpszCmdLine, int16_t nCmdShow) {
    // Loaded first, so that the menu shows the keys from the start.
    HACCEL hAccelerators = LoadAccelerators(hInstance, szAppName);
    // The command line is the galaxy's folder, or empty.
    HWND hwnd = OpenGalaxyWindow(hInstance, hPrevInstance, lpszCmdLine);
    if (hwnd == 0) {
        // No galaxy was loaded (or the window made, or the chooser was cancelled): the
        // user has been told why. Ending with 0 would report success.
        return 1;
    }
    ShowMainWindow(hwnd, nCmdShow);

    MSG msg{};
    for (;;) {
        if (!PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
            // Each message brings the title in step as it is handled; before the wait it
            // also follows what the widgets did with input themselves (typing the galaxy
            // name).
            KeepTitleInStep(hwnd);
            WaitMessage();
            continue;
        }
        if (msg.message == WM_QUIT) {
            break;
        }
        HandleLoopMessage(hwnd, hAccelerators, &msg);
    }
    return static_cast<int16_t>(msg.wParam);
}
