// zenorama-galaxy-qt: the command-line companion of Zenorama that draws, on Qt. Users run
// the front end, zenorama-galaxy (front_end.cpp), which runs every command that draws
// nothing itself and hands render and print over to this executable; it runs the others
// too, alike. Exit codes: 0 success, 1 a galaxy cannot be read or written, 2 usage error.
#include "command_line.h"
#include "print_command.h"
#include "render_command.h"

#include "platform/gdi/fontconfig_start.h"
#include "platform/gdi/qt_start.h"
#include "platform/gdi/surfaces.h"
#include "platform/null/headless.h"

#include <QGuiApplication>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

namespace {

// Their usage and summary are the command line's.
const Command kDrawing[] = {
    {"render", nullptr, nullptr, DeclareRender, RunRender},
    {"print", nullptr, nullptr, DeclarePrint, RunPrint},
};

// A directory of the user's own for the run, where QDir::tempPath() would put it; "" when
// none could be made. mkdtemp, not QTemporaryDir: Qt's first file calls cost a quarter of
// a millisecond here, which the fonts' loading would wait for.
std::string MakeRuntimeDirectory() {
    const char* tmp = std::getenv("TMPDIR");
    std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/zenorama-galaxy-XXXXXX";
    return mkdtemp(path.data()) ? path : std::string();
}

} // namespace

int main(int argc, char** argv) {
    // Fonts for drawing maps need the GUI application; it never opens a window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application wants a runtime directory of the user's own and complains on
    // stderr without one (as for root, or under a bare login); a private one for the run,
    // removed at the end, keeps the output of a command its own.
    std::string runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtimeDir = MakeRuntimeDirectory();
        if (!runtimeDir.empty()) {
            qputenv("XDG_RUNTIME_DIR", runtimeDir.c_str());
        }
    }
    // Beside Qt's start and the reading of the galaxy, until the first font.
    platform::StartLoadingFontConfig();
    // Qt sees only the program's name: every argument is the command's, so that none
    // (-platform, -style) is taken as Qt's.
    int qtArgc = 1;
    char qtName[sizeof kProgram];
    std::memcpy(qtName, kProgram, sizeof kProgram);
    char* qtArgv[] = {qtName, nullptr};
    std::optional<QGuiApplication> app;
    platform::StartQt(kProgram, [&] { app.emplace(qtArgc, qtArgv); });
    // Memory and drawing on images, without windows; the metafile of a .wmf picture
    // measures its text as the program's clipboard picture does.
    platform::HeadlessServices services(platform::MakePainterMeasuringSurface);
    QCoreApplication::setApplicationName(kProgram);
    // argv, not QCoreApplication::arguments(): those are decoded from the locale, and
    // bytes that are not UTF-8 would not come back.
    const Command* command = nullptr;
    const std::optional<int> status =
        RunCommandLine(std::vector<std::string>(argv + 1, argv + argc), kDrawing, command);
    const int exitCode = FinishStandardOutput(status.value_or(kExitUsage), command);
    // The command's files are complete and in place and standard output is closed, so the
    // process ends here, without taking down Qt and every library it loaded one by one.
    // Fontconfig's loading, when no font waited for it, ends first: it may be writing
    // its caches.
    platform::AwaitFontConfig();
    if (!runtimeDir.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(runtimeDir, ignored);
    }
#if defined(__SANITIZE_ADDRESS__)
    // The leak check at exit wants the teardown: fontconfig keeps memory that only the
    // end of Qt's font database gives back, and where no scan finds it.
    return exitCode;
#else
    std::_Exit(exitCode);
#endif
}
