/*
 * Runs a galaxy generator as if its dialog had been filled in: an option stands for one dialog
 * field, or for two with --center, and a field not given takes the text its dialog opens with.
 * kPatterns ties each pattern to its fields; the help, the option checks and the reading of fields
 * all go through it. RunGenerate checks the arguments, loads, seeds, generates, prepares the save,
 * writes, and only then reports. That order matters, as the centre is held to the loaded galaxy's
 * range and the report describes what was saved.
 */
#include "generate_command.h"

#include "argument_text.h"
#include "edit/info_bar.h"
#include "generators/ellipse.h"
#include "generators/generate_galaxy.h"
#include "generators/generator_inputs.h"
#include "generators/rectangle.h"
#include "generators/spiral.h"
#include "load_galaxy.h"
#include "model/random.h"
#include "platform/application.h"
#include "platform/core/resources.h"
#include "resources/ids.h"
#include "resources/resources.h"
#include "save_galaxy.h"
#include "toolbox/field_text.h"
#include "toolbox/prepare_save.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

// One dialog field on the command line: the option that gives it, and for --center which
// half of X,Y it is.
struct FIELD_OPTION {
    // The field's control in the pattern's dialog, by which the generator asks for its value.
    int16_t idControl;
    // The name without its dashes. Fields may share one, as the two halves of --center do.
    const char* option;
    int8_t half; // 0: the whole value; 1: X of X,Y; 2: Y
};

// One pattern the user can name. Its fields must not be empty, since FieldOf falls back on the
// first of them.
struct PATTERN {
    const char* name;
    const char* described; // "Generated a spiral galaxy"
    GALAXY_PATTERN pattern;
    std::span<const FIELD_OPTION> fields;
};

// The X half of --center has to stand before the Y half, because DefaultsOf joins the two in table
// order.
constexpr FIELD_OPTION kSpiralFields[] = {
    {IDC_GEN_START_ANGLE, "angle", 0}, {IDC_GEN_ROTATION, "rotation", 0},
    {IDC_GEN_COUNT, "rotations", 0},   {IDC_GEN_X_CENTRE, "center", 1},
    {IDC_GEN_Y_CENTRE, "center", 2},   {IDC_GEN_START_RADIUS, "start", 0},
    {IDC_GEN_END_RADIUS, "end", 0},    {IDC_GEN_AXIS_DX, "dx", 0},
    {IDC_GEN_AXIS_DY, "dy", 0},        {IDC_GEN_RANDOM, "random", 0},
};
// The count control, --rotations for a spiral, is --ellipses here. There is no row for the start
// angle, which is what makes RunGenerate refuse --angle for this pattern.
constexpr FIELD_OPTION kEllipseFields[] = {
    {IDC_GEN_ROTATION, "rotation", 0},  {IDC_GEN_COUNT, "ellipses", 0},
    {IDC_GEN_X_CENTRE, "center", 1},    {IDC_GEN_Y_CENTRE, "center", 2},
    {IDC_GEN_START_RADIUS, "start", 0}, {IDC_GEN_END_RADIUS, "end", 0},
    {IDC_GEN_AXIS_DX, "dx", 0},         {IDC_GEN_AXIS_DY, "dy", 0},
    {IDC_GEN_RANDOM, "random", 0},
};
// Width and height have controls of their own; options without a row here, such as --random, are
// refused for a rectangle.
constexpr FIELD_OPTION kRectFields[] = {
    {IDC_GEN_X_CENTRE, "center", 1},
    {IDC_GEN_Y_CENTRE, "center", 2},
    {IDC_RECT_WIDTH, "width", 0},
    {IDC_RECT_HEIGHT, "height", 0},
};

// The help names the patterns in this order wherever their bounds or defaults differ.
constexpr PATTERN kPatterns[] = {
    {"spiral", "a spiral", GALAXY_PATTERN::SPIRAL, kSpiralFields},
    {"ellipse", "an elliptical", GALAXY_PATTERN::ELLIPSE, kEllipseFields},
    {"rect", "a rectangular", GALAXY_PATTERN::RECTANGLE, kRectFields},
};

// The description has no full stop, as DeclareGenerate adds bounds, defaults and the stop behind
// it.
struct OPTION_TEXT {
    const char* name;
    const char* valueName;
    const char* description;
};

// Every field option, in the order --help lists them; the help adds the bounds that the
// generators keep.
constexpr OPTION_TEXT kFieldOptions[] = {
    {"angle", "DEG", "Start angle in degrees"},
    {"rotation", "DEG", "Rotation angle of the whole pattern in degrees"},
    {"rotations", "N", "Number of rotations of the arm"},
    {"ellipses", "N", "Number of ellipses"},
    {"start", "R", "Start x radius"},
    {"end", "R", "End x radius"},
    {"center", "X,Y", "Centre, inside the galaxy range"},
    {"dx", "N", "dx of the axis ratio dy/dx"},
    {"dy", "N", "dy of the axis ratio dy/dx"},
    {"random", "N", "Random factor: offsets from -N to N-1"},
    {"width", "W", "Width of the rectangle"},
    {"height", "H", "Height of the rectangle"},
};

// This option and --correct are no dialog fields: they are in no pattern's table, so they apply to
// every pattern and are not checked by HasOption.
const CommandOption kSeed("seed",
                          "Seed the random generator with N, 0 to 65535 (default: the low 16 "
                          "bits of the time in seconds).",
                          "N");
const CommandOption
    kCorrect("correct",
             "Correct the checksum before saving, so that the x sum of the galaxy is kept.");

// The bounds that a pattern's generator keeps for a field, when they are numbers of their
// own (not the galaxy range's).
template <class INPUTS>
std::optional<std::pair<int16_t, int16_t>> BoundsIn(std::span<const INPUT_RULE<INPUTS>> rules,
                                                    int16_t idControl) {
    // A field whose rule has another kind of bounds ends in nullopt, and the help gives no numbers
    // for it. The galaxy's range could not be told there anyway, as the options are declared
    // before a galaxy is loaded.
    for (const INPUT_RULE<INPUTS>& rule : rules) {
        if (rule.idControl == idControl &&
            (rule.bounds == INPUT_BOUNDS::SIGNED || rule.bounds == INPUT_BOUNDS::TYPED)) {
            return std::make_pair(rule.iMin, rule.iMax);
        }
    }
    return std::nullopt;
}

// Each pattern's rules are typed by its own inputs, so the switch picks the table and BoundsIn is
// instantiated for each.
std::optional<std::pair<int16_t, int16_t>> FieldBounds(GALAXY_PATTERN pattern, int16_t idControl) {
    switch (pattern) {
    case GALAXY_PATTERN::SPIRAL:
        return BoundsIn(SpiralInputRules(), idControl);
    case GALAXY_PATTERN::ELLIPSE:
        return BoundsIn(EllipseInputRules(), idControl);
    case GALAXY_PATTERN::RECTANGLE:
        return BoundsIn(RectInputRules(), idControl);
    }
    return std::nullopt;
}

// The bounds of one option as its help gives them: ", 0 to 360"; per pattern where the
// patterns keep different ones ("spiral 1 to 100; ellipse 1 to 50"); empty for none.
std::string BoundsOf(const char* option) {
    // One entry for each field with bounds, in the order of kPatterns; patterns without the option
    // add none.
    std::vector<std::pair<std::string, std::string>> bounds; // pattern, "MIN to MAX"
    for (const PATTERN& pattern : kPatterns) {
        for (const FIELD_OPTION& field : pattern.fields) {
            const auto range = std::strcmp(field.option, option) == 0
                                   ? FieldBounds(pattern.pattern, field.idControl)
                                   : std::nullopt;
            if (range) {
                bounds.emplace_back(pattern.name, std::to_string(range->first) + " to " +
                                                      std::to_string(range->second));
            }
        }
    }
    // For an empty list all_of never calls the lambda, so bounds[0] is not touched, and the result
    // is true; that is why empty is tested again below.
    const bool alike = std::all_of(bounds.begin(), bounds.end(),
                                   [&](const auto& b) { return b.second == bounds[0].second; });
    if (bounds.empty() || alike) {
        return bounds.empty() ? "" : ", " + bounds[0].second;
    }
    // The first entry is led in by a comma, the others by a semicolon: "1 to 100" and "1 to 50"
    // become ", spiral 1 to 100; ellipse 1 to 50".
    std::string text;
    for (const auto& [pattern, range] : bounds) {
        text += (text.empty() ? ", " : "; ") + pattern + " " + range;
    }
    return text;
}

// The pattern's dialog as the program finds it: by name, in its instance's resources. One
// instance for the run, whose services last as long as it.
const platform::DialogTemplate* PatternDialog(const PATTERN& pattern) {
    static const HINSTANCE instance = platform::CreateInstance(&ZenoramaResources());
    return platform::FindDialogTemplate(instance, PatternTemplate(pattern.pattern));
}

// The text a field of the pattern's dialog shows when it opens.
std::string DefaultText(const PATTERN& pattern, int16_t idControl) {
    const platform::DialogTemplate* dialog = PatternDialog(pattern);
    // A template that is not found gives no passes, so its defaults are empty texts, as for a
    // control the dialog does not have.
    for (size_t i = 0; dialog && i < dialog->itemCount; ++i) {
        if (dialog->items[i].id == idControl) {
            return dialog->items[i].text;
        }
    }
    return {};
}

// The defaults of one option for each pattern that has it: "spiral 1700; ellipse 1500".
std::string DefaultsOf(const char* option) {
    std::string defaults;
    for (const PATTERN& pattern : kPatterns) {
        std::string text;
        for (const FIELD_OPTION& field : pattern.fields) {
            if (std::strcmp(field.option, option) == 0) {
                // Only the Y half brings a comma, so halves of 10 and 20 join as "10,20", the form
                // in which --center is typed.
                text += (field.half == 2 ? "," : "") + DefaultText(pattern, field.idControl);
            }
        }
        // A pattern without the option has collected no text and is left out of the list.
        if (!text.empty()) {
            defaults += (defaults.empty() ? "" : "; ") + std::string(pattern.name) + " " + text;
        }
    }
    return defaults;
}

const PATTERN* FindPattern(const std::string& name) {
    for (const PATTERN& pattern : kPatterns) {
        if (name == pattern.name) {
            return &pattern;
        }
    }
    return nullptr;
}

bool HasOption(const PATTERN& pattern, const char* option) {
    for (const FIELD_OPTION& field : pattern.fields) {
        if (std::strcmp(option, field.option) == 0) {
            return true;
        }
    }
    return false;
}

// The text of a field: its option's value when given, else the dialog's default text.
std::string FieldText(const OptionParser& parser, const PATTERN& pattern,
                      const FIELD_OPTION& field) {
    // The default stays text and is read like a typed value, so both pass through the same
    // conversion and the same bounds.
    if (!parser.isSet(field.option)) {
        return DefaultText(pattern, field.idControl);
    }
    const std::string value = parser.value(field.option);
    if (field.half == 0) {
        return value;
    }
    // The result is used untested: RunGenerate has already refused a --center that SplitPair
    // cannot split.
    const auto halves = SplitPair(value);
    return field.half == 1 ? halves->first : halves->second;
}

const FIELD_OPTION& FieldOf(const PATTERN& pattern, int16_t idControl) {
    for (const FIELD_OPTION& field : pattern.fields) {
        if (field.idControl == idControl) {
            return field;
        }
    }
    // A reference has to name some field. A control the generator asks for therefore needs its row
    // in the pattern's table; without one it would be read with the first field's text.
    return pattern.fields.front();
}

// BarInfo.dx is the change of the x sum that the save writes, name placement included.
void PrintOutcome(const PATTERN& pattern, const GENERATION& generation, bool corrected) {
    std::printf("Generated %s galaxy with seed %u.\n", pattern.described,
                unsigned(generation.wSeed));
    // This is the generator's own change, while the lines below go by BarInfo.dx. With --correct a
    // change can thus be shown here and the sum still be reported as kept.
    std::printf("dChecksum %ld (the change of the x sum)\n", long(generation.lChange));
    if (BarInfo.dx == 0 && !corrected) {
        std::printf("The sum of the x coordinates is unchanged.\n");
    } else if (BarInfo.dx == 0) {
        std::printf("Checksum corrected: the sum of the x coordinates is kept.\n");
    } else if (corrected) {
        // The correction was asked for but could not bring the sum all the way back.
        std::printf("Checksum corrected in part: the sum of the x coordinates changed by %ld.\n",
                    long(BarInfo.dx));
    } else {
        std::printf("The sum of the x coordinates changed by %ld; --correct keeps it.\n",
                    long(BarInfo.dx));
    }
}

} // namespace

// Declares the options of all patterns together, as the pattern is known only after parsing.
// Bounds and defaults are taken from the generators' rules and the dialogs, so the help follows
// them: bounds of 1 to 50 and a default of 8 would read "Number of ellipses, 1 to 50 (default:
// ellipse 8)."
void DeclareGenerate(OptionParser& parser) {
    for (const OPTION_TEXT& option : kFieldOptions) {
        parser.addOption(CommandOption(option.name,
                                       option.description + BoundsOf(option.name) +
                                           " (default: " + DefaultsOf(option.name) + ").",
                                       option.valueName));
    }
    parser.addOptions({kSeed, kCorrect});
    parser.addPositionalArgument("DIR", "Galaxy directory.", "DIR");
    parser.addPositionalArgument("PATTERN", "spiral, ellipse or rect.", "spiral|ellipse|rect");
}

int RunGenerate(const OptionParser& parser, const std::vector<std::string>& arguments) {
    if (arguments.size() != 2) {
        return UsageError("generate takes a directory and a pattern: spiral, ellipse or rect");
    }
    const PATTERN* pattern = FindPattern(arguments[1]);
    if (!pattern) {
        return UsageError("unknown pattern '" + ArgumentShown(arguments[1]) +
                          "': spiral, ellipse or rect");
    }
    for (const OPTION_TEXT& option : kFieldOptions) {
        // An option of another pattern, such as --width for a spiral, is refused instead of being
        // ignored. The first letter picks the article: "an ellipse galaxy", "a rect galaxy".
        if (parser.isSet(option.name) && !HasOption(*pattern, option.name)) {
            return UsageError(std::string("--") + option.name + " does not apply to " +
                              (pattern->name[0] == 'e' ? "an " : "a ") + pattern->name + " galaxy");
        }
    }
    // Only the single comma is checked here, which FieldText depends on; whether the halves are
    // numbers shows when the fields are read.
    if (parser.isSet("center") && !SplitPair(parser.value("center"))) {
        return UsageError("invalid --center value '" + ArgumentShown(parser.value("center")) +
                          "': two numbers X,Y");
    }
    // Empty means that the clock gives the seed. Zero cannot say so, being a seed the user may ask
    // for.
    std::optional<uint16_t> seed;
    if (parser.isSet(kSeed)) {
        const std::optional<uint32_t> value = OptionNumber(parser.value(kSeed), 65535);
        if (!value) {
            return UsageError("invalid --seed value '" + ArgumentShown(parser.value(kSeed)) +
                              "': a number from 0 to 65535");
        }
        // The limit of 65535 given to OptionNumber is what lets the value fit 16 bits.
        seed = uint16_t(*value);
    }

    const std::string dir = arguments[0];
    GalaxyTables tables;
    // Whatever can be checked without a galaxy has been checked by now. The load is told that a
    // save will follow.
    if (!LoadGalaxy(tables, dir, LoadFor::kSaving)) {
        return kExitGalaxyError;
    }
    // The centre's bounds are the range of the galaxy just loaded.
    const READ_FIELD read = [&](int16_t idControl, BOOL* pbTranslated) {
        // From control to number in three steps: FieldOf finds the option, FieldText its text or
        // the default, and ReadFieldText converts it as the dialog would.
        return ReadFieldText(FieldText(parser, *pattern, FieldOf(*pattern, idControl)),
                             pbTranslated);
    };
    // Every draw of the run, name placement's included, starts from this one seed.
    const uint16_t runSeed = seed ? *seed : ClockSeed();
    SetRunSeed(runSeed);
    const GENERATION generation = GenerateGalaxy(pattern->pattern, read, runSeed);
    // A refusal returns before WriteGalaxy, so the files stay as they were. The second message
    // names the option and, for --center, the half: "refused --center y '99999'", or "refused the
    // default --center x" with its text when the user gave none.
    if (generation.pszRefused) {
        const FIELD_OPTION& field = FieldOf(*pattern, generation.idRefused);
        PrintError(generation.pszRefused);
        PrintError(std::string(parser.isSet(field.option) ? "refused " : "refused the default ") +
                   "--" + field.option +
                   (field.half == 1   ? " x"
                    : field.half == 2 ? " y"
                                      : "") +
                   " '" + ArgumentShown(FieldText(parser, *pattern, field)) + "'");
        return kExitUsage;
    }
    const bool correct = parser.isSet(kCorrect);
    // Has to run after the generator, whose change of the sum it corrects or keeps, and before the
    // write, so that the files get the result.
    PrepareSave(correct ? CHECKSUM_RULE::CORRECT : CHECKSUM_RULE::KEEP_CHANGE);
    // The outcome is told once it is saved: a save that fails generated nothing.
    if (!WriteGalaxy(dir)) {
        return kExitGalaxyError;
    }
    PrintOutcome(*pattern, generation, correct);
    return kExitOk;
}
