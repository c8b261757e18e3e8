// A program run as a user runs it from a shell, and a test over the sample galaxy that
// zenorama-galaxy new makes afresh in a scratch folder for each case.
#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

struct RunResult {
    int exitCode;
    std::string out;
    std::string err;
};

inline RunResult RunProgram(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

inline RunResult Galaxy(const QStringList& arguments) {
    return RunProgram(ZENORAMA_GALAXY, arguments);
}

class SampleGalaxyCli : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(temp.isValid());
        ASSERT_EQ(Galaxy({"new", Dir()}).exitCode, 0);
    }
    QString Dir() const { return temp.filePath("galaxy"); }
    QString Out(const char* name) const { return temp.filePath(name); }
    QTemporaryDir temp;
};
