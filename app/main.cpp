// zenorama: starts the Windows-style services with the program's resources and runs
// WINMAIN. The galaxy is read from the current directory; the command line is not used.
#include "app/main_window.h"
#include "platform/application.h"
#include "resources/resources.h"

int main(int argc, char** argv) {
    platform::Application application(argc, argv);
    HINSTANCE hInstance = platform::CreateInstance(&ZenoramaResources());
    char szCmdLine[] = "";
    return WINMAIN(hInstance, 0, szCmdLine, SW_SHOWNORMAL);
}
