// zenorama-galaxy print as a host runs it: the PDF it writes, read back with poppler's
// pdfinfo and pdftotext, and its refusals.
#include "tests/tools/sample_galaxy_cli.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <string>

namespace {

int PageCount(const QString& pdf) {
    RunResult info = RunProgram("pdfinfo", {pdf});
    QRegularExpressionMatch m =
        QRegularExpression("Pages:\\s+(\\d+)").match(QString::fromStdString(info.out));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

std::string PageText(const QString& pdf, int page) {
    QString n = QString::number(page);
    return RunProgram("pdftotext", {"-f", n, "-l", n, pdf, "-"}).out;
}

class PrintCli : public SampleGalaxyCli {};

// A4 less a quarter inch each side is 197 x 284 mm: 6 columns by 4 rows at zoom 25, as the
// zoom dialog counts them, each sheet captioned under its map.
TEST_F(PrintCli, A4AtZoom25HasTheZoomDialogsPages) {
    RunResult run = Galaxy({"print", Dir(), Out("map.pdf")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(PageCount(Out("map.pdf")), 24);
    EXPECT_NE(PageText(Out("map.pdf"), 1).find("Page (1,1)"), std::string::npos);
    EXPECT_NE(PageText(Out("map.pdf"), 24).find("Page (6,4)"), std::string::npos);
    EXPECT_NE(RunProgram("pdfinfo", {Out("map.pdf")}).out.find("Quorvex 3.0 galaxy map"),
              std::string::npos);
}

// Letter (203.2 x 266.7 mm printable) takes 6 x 5 sheets; 300 x 400 mm at zoom 12, 2 x 2;
// a range prints its rectangle as far as the walk reaches; the display switches carry
// over.
TEST_F(PrintCli, PaperRangeAndSwitches) {
    struct Case {
        QStringList options;
        int pages;
        const char* firstCaption;
    } const cases[] = {
        {{"--paper", "Letter"}, 30, "Page (1,1)"},
        {{"--pages", "23-44"}, 6, "Page (2,3)"},
        {{"--pages", "23-45"}, 6, "Page (2,3)"}, // row 5 lies beyond the walk
        {{"--zoom", "12", "--paper", "300x400mm"}, 4, "Page (1,1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        RunResult run = Galaxy(QStringList{"print", Dir(), Out("m.pdf")} + c.options);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(PageCount(Out("m.pdf")), c.pages);
        EXPECT_NE(PageText(Out("m.pdf"), 1).find(c.firstCaption), std::string::npos);
    }
    RunResult bare = Galaxy({"print", Dir(), Out("bare.pdf"), "--pages", "11-11", "--no-names",
                             "--no-numbers", "--no-grid"});
    ASSERT_EQ(bare.exitCode, 0) << bare.err;
    std::string text = PageText(Out("bare.pdf"), 1);
    EXPECT_EQ(text.find('/'), std::string::npos) << text; // no "name/number" label
    EXPECT_EQ(text.find("1000"), std::string::npos) << text;
}

// Refusals: the message, exit 2, and no file.
TEST_F(PrintCli, RefusesWhatTheDialogRefuses) {
    struct Case {
        QStringList options;
        const char* message;
    } const cases[] = {
        {{"--pages", "19-21"}, "Invalid range. Note: page 12 means page (1,2)."},
        {{"--pages", "5-70"}, "the pages 5-70 are not among the pages 11-64 of this map"},
        // Between 11 and 64, yet row 5 of a map of 4 rows, and row 0.
        {{"--pages", "15-15"},
         "the pages 15-15 hold no sheet of this map, whose sheets are columns 1 to 6 and rows 1 "
         "to 4"},
        {{"--pages", "20-30"}, "the pages 20-30 hold no sheet of this map"},
        {{"--pages", "12"}, "invalid --pages value '12'"},
        {{"--paper", "B5"}, "invalid --paper value 'B5'"},
        {{"--zoom", "37"}, "invalid --zoom value '37'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        RunResult run = Galaxy(QStringList{"print", Dir(), Out("no.pdf")} + c.options);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_FALSE(QFile::exists(Out("no.pdf")));
    }
    RunResult missing = Galaxy({"print", temp.filePath("nowhere"), Out("no.pdf")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_FALSE(QFile::exists(Out("no.pdf")));
}

} // namespace
