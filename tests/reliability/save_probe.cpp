// zenorama-save-probe: the program's save, once, as a user makes it, for the reliability
// tests. It opens the main window on the galaxy in the current folder (offscreen),
// changes something in each of the four files, chooses Save and OK, and prints every
// message box that followed as a line "FLAGS<tab>TEXT" (line breaks as \n). The fault
// shim, when loaded, is armed just before the save, so the start-up load is left alone.
// A box offering Retry is answered Retry when ZENORAMA_PROBE_RETRY=1, else Cancel.
// ZENORAMA_PROBE_DIRECTORY=NAME puts a directory in place of the galaxy file NAME after
// the load, as if someone did so while the program ran.
#include "app/main_window.h"
#include "model/galaxy.h"
#include "platform/application.h"
#include "platform/testing/testing.h"
#include "resources/ids.h"
#include "resources/resources.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include <dlfcn.h>

namespace {

void CallShim(const char* name) {
    if (auto* function = reinterpret_cast<void (*)()>(dlsym(RTLD_DEFAULT, name))) {
        function();
    }
}

// One edit in each file: a planet's name, two x coordinates that keep the checksum, a
// race name and a ship's money.
void EditEveryFile() {
    auto* planets = static_cast<PLANET*>(GlobalLock(hPlanets));
    std::strcpy(planets[2].szPlanetName, "Probed");
    planets[2].xCoord = static_cast<uint16_t>(planets[2].xCoord + 1);
    planets[3].xCoord = static_cast<uint16_t>(planets[3].xCoord - 1);
    GlobalUnlock(hPlanets);
    auto* ships = static_cast<SHIPDATA*>(GlobalLock(hShips));
    ships[0].wMoney = static_cast<uint16_t>(ships[0].wMoney + 1);
    GlobalUnlock(hShips);
    std::strcpy(szRaceNames[0][RACE_LONG], "The Probers");
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::Application application(argc, argv);
    platform::testing::DriverInstallation driver;
    HINSTANCE hInstance = platform::CreateInstance(&ZenoramaResources());
    HWND hwnd = CreateMainWindow(hInstance, 0);
    if (hwnd == 0) {
        std::puts("no window");
        return 3;
    }
    ShowMainWindow(hwnd, SW_SHOWNORMAL);
    platform::testing::ProcessMessages();
    EditEveryFile();
    if (const char* name = std::getenv("ZENORAMA_PROBE_DIRECTORY")) {
        std::filesystem::remove(name);
        std::filesystem::create_directory(name);
    }

    platform::testing::ClearRecords();
    const char* retry = std::getenv("ZENORAMA_PROBE_RETRY");
    const bool bRetry = retry && std::strcmp(retry, "1") == 0;
    platform::testing::QueueMessageBoxAnswer(IDOK); // the confirmation
    // Answers for what may follow: an error, a Retry offer, a notice.
    for (int i = 0; i < 4; ++i) {
        platform::testing::QueueMessageBoxAnswer(bRetry && i == 0 ? IDRETRY : IDCANCEL);
    }
    CallShim("zenorama_fault_arm");
    SendMessage(hwnd, WM_COMMAND, IDM_SAVE, 0);
    platform::testing::ProcessMessages();
    CallShim("zenorama_fault_disarm");

    const auto& boxes = platform::testing::MessageBoxes();
    for (size_t i = 1; i < boxes.size(); ++i) {
        std::string text = boxes[i].text;
        for (size_t at = 0; (at = text.find('\n', at)) != std::string::npos;) {
            text.replace(at, 1, "\\n");
        }
        std::printf("%u\t%s\n", unsigned(boxes[i].flags), text.c_str());
    }
    DestroyWindow(hwnd);
    platform::testing::ProcessMessages();
    return 0;
}
