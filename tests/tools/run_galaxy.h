// zenorama-galaxy run as a separate process, and the bytes of the files it writes.
#pragma once

#include <QProcess>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// Runs a program to its end and hands back its exit code with both output streams. Galaxy fills in
// the tool's path, and Contents reads a file's raw bytes so that a test can compare what a run
// left on disk.
struct ProcessResult {
    int exitCode;
    std::string out;
    std::string err;
};

// input goes to the program's standard input.
inline ProcessResult
RunProcess(const QString& program, const QStringList& arguments,
           const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
           const QByteArray& input = {}) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.write(input);
    // Gives the child end of file; without it, a program that reads its input to the end would
    // wait until the limit below.
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

inline ProcessResult
Galaxy(const QStringList& arguments,
       const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
       const QByteArray& input = {}) {
    return RunProcess(ZENORAMA_GALAXY, arguments, environment, input);
}

// A file that cannot be opened reads as an empty string, just as an empty file does.
inline std::string Contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
