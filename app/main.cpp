// zenorama: reads its command line, starts the Windows-style services with the program's
// resources and runs WINMAIN on the galaxy's folder. --help and --version need no display.
#include "app/command_line.h"
#include "app/main_window.h"
#include "platform/application.h"
#include "resources/resources.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    const COMMAND_LINE line = ParseCommandLine(argc, argv);
    switch (line.action) {
    case COMMAND_LINE::Action::Help:
        std::fputs(UsageText(), stdout);
        return 0;
    case COMMAND_LINE::Action::Version:
        std::puts(VersionText().c_str());
        return 0;
    case COMMAND_LINE::Action::UsageError:
        std::fprintf(stderr, "zenorama: %s\n%s", line.error.c_str(), UsageText());
        return 2;
    case COMMAND_LINE::Action::Run:
        break;
    }
    // Qt sees only the program's name: the folder is ours, whatever it looks like.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    platform::Application application(qtArgc, qtArgv);
    HINSTANCE hInstance = platform::CreateInstance(&ZenoramaResources());
    std::string folder = line.folder;
    return WINMAIN(hInstance, 0, folder.data(), SW_SHOWNORMAL);
}
