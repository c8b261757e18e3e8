// zenorama-rc: compiles a resource script into C++ source at build time.
//
//   zenorama-rc --constants platform/winuser.h [--constants ...] --include resources/resources.h
//               --function ZenoramaResources -o out.cpp [--depfile out.d] script.rc
//
// Exit status 0 on success, 1 for a mistake in the script (reported as file:line: message),
// 2 for a wrong command line.
#include "tools/rc/compiler.h"
#include "tools/rc/emitter.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Returns the exit status, so that main can print the problem and leave in one statement.
int Usage(const std::string& problem) {
    std::cerr << "zenorama-rc: " << problem << "\n"
              << "usage: zenorama-rc --constants HEADER... [--include FILE] [--function NAME]\n"
              << "                   -o OUTPUT.cpp [--depfile OUTPUT.d] SCRIPT.rc\n";
    return 2;
}

// Writes beside the target first, so that a failed write leaves no half file behind.
bool WriteFile(const std::string& path, const std::string& text) {
    const std::string temporary = path + ".tmp";
    {
        // Binary mode writes the line breaks as they are. The inner block closes the stream before
        // the file is renamed.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Output is buffered, so a full disk may show only at the flush. The state is tested after
        // it.
        out.flush();
        if (!out) {
            std::remove(temporary.c_str());
            return false;
        }
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> headers;
    std::string script, output, depfile;
    // The include file and function name are defaults that options may replace; the script's name
    // is filled in once the script is known.
    rc::EmitOptions emit{"", "resources/resources.h", "ZenoramaResources"};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the argument after the option and moves i onto it, so the loop does not read it
        // again as an option or as the script. It returns false when the option is the last
        // argument.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                return false;
            }
            into = argv[++i];
            return true;
        };
        std::string header;
        if (arg == "--constants") {
            if (!value(header)) {
                return Usage("--constants needs a header");
            }
            // May be given more than once; the headers keep the order of the command line.
            headers.push_back(header);
        } else if (arg == "--include") {
            if (!value(emit.includeFile)) {
                return Usage("--include needs a file name");
            }
        } else if (arg == "--function") {
            if (!value(emit.functionName)) {
                return Usage("--function needs a name");
            }
        } else if (arg == "-o") {
            if (!value(output)) {
                return Usage("-o needs a file name");
            }
        } else if (arg == "--depfile") {
            if (!value(depfile)) {
                return Usage("--depfile needs a file name");
            }
        } else if (!arg.empty() && arg[0] == '-') {
            return Usage("unknown option " + arg);
        } else if (script.empty()) {
            script = arg;
        } else {
            return Usage("only one script, please: " + arg);
        }
    }
    if (script.empty() || output.empty()) {
        return Usage(script.empty() ? "no script given" : "no output given (-o)");
    }
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    // "a/b.rc" becomes "b.rc".
    emit.scriptName = script.substr(script.find_last_of('/') + 1);
    try {
        const rc::Script compiled = rc::CompileScript(script, headers, rc::DiskLoader());
        // Reached only after the whole script has compiled, so a mistake in the script leaves an
        // earlier output file untouched.
        if (!WriteFile(output, rc::EmitCpp(compiled, emit))) {
            std::cerr << output << ": cannot write the output\n";
            return 1;
        }
        // Written after the output, and only if asked for. It names the files that the compilation
        // read, so a build can tell when to run again.
        if (!depfile.empty() &&
            !WriteFile(depfile, rc::DependencyLine(output, compiled.filesRead))) {
            std::cerr << depfile << ": cannot write the dependency file\n";
            return 1;
        }
    } catch (const rc::CompileError& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}
