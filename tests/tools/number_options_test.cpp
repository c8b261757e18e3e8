// Every number of the command line is written alike, whichever command and option reads
// it: digits only, leading zeros allowed; a sign or a blank is refused.
#include "tests/tools/sample_galaxy_cli.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Holds one row per numeric option: a command line with a placeholder and a value known to be
// accepted. The test puts variants of that value into the placeholder, runs the tool on the sample
// galaxy and looks at the exit code, 0 for taken and 2 for refused. A new option is covered by
// adding a row whose plain number succeeds with the rest of its arguments.
struct NumberOption {
    const char* what;
    // The command line with {N} where the number goes.
    QStringList arguments;
    const char* number; // a value the option takes
};

QStringList WithNumber(const QStringList& arguments, const QString& number) {
    QStringList filled;
    for (const QString& argument : arguments) {
        // Replaced in a copy, since replace changes the string it is called on. Only the
        // placeholder goes, so "{N},3000" with "01000" becomes "01000,3000".
        filled << QString(argument).replace("{N}", number);
    }
    return filled;
}

class NumberOptions : public SampleGalaxyCli {};

TEST_F(NumberOptions, OneRuleForEveryOption) {
    const QString dir = Dir();
    const QString png = Out("map.png"), pdf = Out("map.pdf");
    // All rows share one galaxy, and the accepted generate, size and races runs may change it, so
    // each row has to work after those above it.
    const NumberOption options[] = {
        {"render --zoom", {"render", dir, png, "--zoom", "{N}"}, "8"},
        {"render --dpi", {"render", dir, png, "--dpi", "{N}"}, "96"},
        {"render --from", {"render", dir, png, "--from", "{N},1000"}, "1000"},
        {"render --size", {"render", dir, png, "--size", "1000,{N}"}, "500"},
        {"print --zoom", {"print", dir, pdf, "--zoom", "{N}", "--pages", "11-11"}, "25"},
        {"print --pages", {"print", dir, pdf, "--pages", "11-{N}"}, "11"},
        {"print --paper", {"print", dir, pdf, "--pages", "11-11", "--paper", "{N}x297mm"}, "210"},
        {"generate --seed", {"generate", dir, "rect", "--seed", "{N}"}, "7"},
        {"generate --width", {"generate", dir, "rect", "--seed", "7", "--width", "{N}"}, "100"},
        {"size --x", {"size", dir, "--x", "{N},3000"}, "1000"},
        {"races --set", {"races", dir, "--set", "{N},long,Anyone"}, "3"},
    };
    for (const NumberOption& option : options) {
        const QString number = option.number;
        // For zoom 8 these are "8", "08" and "008"; a reader that took a leading zero for octal
        // would stop at the 8.
        for (const QString& taken : {number, "0" + number, "00" + number}) {
            SCOPED_TRACE(std::string(option.what) + " '" + taken.toStdString() + "'");
            const RunResult run = Galaxy(WithNumber(option.arguments, taken));
            EXPECT_EQ(run.exitCode, 0) << run.err;
        }
        // The empty string is spelled as a QString because the list needs one element type. In a
        // row such as "{N},3000" it leaves ",3000", a pair with its first number absent.
        for (const QString& refused :
             {"+" + number, " " + number, number + " ", "-" + number, number + "x", QString("")}) {
            SCOPED_TRACE(std::string(option.what) + " '" + refused.toStdString() + "'");
            const RunResult run = Galaxy(WithNumber(option.arguments, refused));
            EXPECT_EQ(run.exitCode, 2) << run.err;
        }
    }
}

} // namespace
