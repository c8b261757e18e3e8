#include "new_command.h"

#include "model/galaxy.h"
#include "model/galaxy_files.h"
#include "model/galaxy_tables.h"
#include "sample_galaxy.h"

#include <filesystem>
#include <system_error>

namespace {

const QCommandLineOption& ForceOption() {
    static const QCommandLineOption option("force", "Overwrite galaxy files that are there.");
    return option;
}

} // namespace

void DeclareNew(QCommandLineParser& parser) {
    parser.addOption(ForceOption());
    parser.addPositionalArgument("DIR", "Directory for the four galaxy files; made if missing.",
                                 "DIR");
}

int RunNew(const QCommandLineParser& parser, const QStringList& arguments) {
    if (arguments.size() != 1) {
        return UsageError("new takes exactly one directory");
    }
    const std::string dir = ArgumentBytes(arguments[0]);
    if (!parser.isSet(ForceOption())) {
        for (const char* name : {szNamesFile, szCoordsFile, szRaceFile, szShipFile}) {
            std::error_code error;
            if (std::filesystem::exists(std::filesystem::path(dir) / name, error)) {
                PrintError((std::filesystem::path(dir) / name).string() +
                           " exists; use --force to overwrite the galaxy there");
                return kExitGalaxyError;
            }
        }
    }
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        PrintError("cannot make the directory " + dir + ": " + error.message());
        return kExitGalaxyError;
    }
    GalaxyTables tables;
    if (!tables.ok()) {
        PrintError("cannot allocate the galaxy tables");
        return kExitGalaxyError;
    }
    MakeSampleGalaxy();
    const bool written = WritePlanetsIn(dir.c_str(), hPlanets) == 0;
    if (!written) {
        PrintError("cannot write the galaxy in " + dir + ": " + GetGalaxyFileError());
    }
    PrintGalaxyNotices();
    return written ? kExitOk : kExitGalaxyError;
}
