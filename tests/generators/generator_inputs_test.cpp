/*
 * Checks how typed numbers are read and judged by the generators' input rules, without opening a
 * dialog. A map of fields hands ReadInputs a number and a translated flag for each control id and
 * logs the ids asked for, so the order of reading can be checked along with the outcome. The
 * limits of a centre come from the global galaxy ranges, which the tests set before judging
 * centres.
 */
#include "generators/generator_inputs.h"
#include "generators/rectangle.h"
#include "generators/spiral.h"
#include "model/galaxy.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// Fields as a dialog holds them: numbers as GetDlgItemInt gives them, and the ids read.
struct FIELDS {
    std::map<int16_t, std::pair<UINT, BOOL>> values;
    std::vector<int16_t> read;
    // An id that was not set up gets the map's default entry, 0 with FALSE, and so reads like a
    // field without a number.
    UINT operator()(int16_t id, BOOL* pbTranslated) {
        read.push_back(id);
        *pbTranslated = values[id].second;
        return values[id].first;
    }
};

// Returns a new object, so assigning it also empties the log of ids.
FIELDS SpiralDefaults() {
    FIELDS fields;
    const std::pair<int16_t, UINT> defaults[] = {{101, 180}, {120, 30},   {102, 6},    {103, 1700},
                                                 {105, 150}, {111, 3000}, {110, 3000}, {116, 4},
                                                 {117, 7},   {106, 150}};
    for (auto [id, value] : defaults) {
        fields.values[id] = {value, TRUE};
    }
    return fields;
}

} // namespace

TEST(ReadInputs, StopsAtTheFirstRefusedInputInTheDialogsOrder) {
    wGalaxyXFrom = wGalaxyYFrom = 1000;
    wGalaxyXTo = wGalaxyYTo = 5000;
    FIELDS fields = SpiralDefaults();
    fields.values[102] = {0, FALSE};    // rotations: no number
    fields.values[117] = {65535, TRUE}; // dy: -1, refused too, but later
    SPIRAL_INPUTS inputs{};
    // Captures by reference, so the ids are logged in fields itself, and the second set of values
    // assigned below is seen too.
    const auto read = [&](int16_t id, BOOL* pb) { return fields(id, pb); };
    EXPECT_STREQ(ReadInputs(SpiralInputRules(), read, &inputs), "Invalid number of rotations");
    // 101 and 120 pass and 102 is refused, so the bad value in 117 is never asked for.
    EXPECT_EQ(fields.read, (std::vector<int16_t>{101, 120, 102}));

    fields = SpiralDefaults();
    EXPECT_EQ(ReadInputs(SpiralInputRules(), read, &inputs), nullptr);
    EXPECT_EQ(fields.read,
              (std::vector<int16_t>{101, 120, 102, 111, 110, 103, 105, 116, 117, 106}));
    EXPECT_EQ(inputs.iAngle, 180);
    EXPECT_EQ(inputs.iAsX, 4);
    EXPECT_EQ(inputs.iAsY, 7);
    EXPECT_EQ(inputs.iXCent, 3000);
}

// Signed bounds see numbers from 32768 as negative; each centre is checked against the
// range of its own axis (the two ranges here overlap only in part).
TEST(IsInputAccepted, SignedBoundsSeeNumbersFrom32768AsNegative) {
    using enum INPUT_BOUNDS;
    wGalaxyXFrom = 1000;
    wGalaxyXTo = 3000;
    wGalaxyYFrom = 2000;
    wGalaxyYTo = 4000;
    const struct {
        INPUT_BOUNDS bounds;
        int16_t iMin, iMax;
        UINT wTyped;
        bool accepted;
    } cases[] = {
        {SIGNED, 100, 32767, 32767, true}, {SIGNED, 100, 32767, 32768, false},
        {SIGNED, 100, 32767, 99, false},   {SIGNED, 1, 1000, 65535, false},
        {TYPED, 0, 360, 360, true},        {TYPED, 0, 360, 0, true},
        {TYPED, 0, 360, 361, false},       {TYPED, 0, 360, 65535, false},
        {CENTRE_X, 0, 0, 1000, true},      {CENTRE_X, 0, 0, 3000, true},
        {CENTRE_X, 0, 0, 999, false},      {CENTRE_X, 0, 0, 3001, false},
        {CENTRE_X, 0, 0, 3500, false},     {CENTRE_Y, 0, 0, 2000, true},
        {CENTRE_Y, 0, 0, 4000, true},      {CENTRE_Y, 0, 0, 1999, false},
        {CENTRE_Y, 0, 0, 4001, false},     {CENTRE_Y, 0, 0, 1500, false},
        {CENTRE_Y, 0, 0, 3500, true},
    };
    for (const auto& c : cases) {
        // As a signed 16-bit number 32768 is -32768, below 100, and 65535 is -1, below 1. With
        // TYPED, 65535 fails for exceeding 360. The centre cases pass 0 for both limits, which do
        // not count there.
        EXPECT_EQ(IsInputAccepted(c.bounds, c.iMin, c.iMax, c.wTyped, TRUE), c.accepted)
            << int(c.bounds) << ": " << c.wTyped;
    }
    // 5 lies within 0..100, so only the missing translation refuses it.
    EXPECT_FALSE(IsInputAccepted(SIGNED, 0, 100, 5, FALSE));
}

TEST(RectInputRules, CheckTheWidthBeforeTheHeight) {
    std::vector<int16_t> ids;
    for (const auto& rule : RectInputRules()) {
        ids.push_back(rule.idControl);
    }
    // ReadInputs stops at the first refusal, so this order decides which message appears when
    // several fields are bad.
    EXPECT_EQ(ids, (std::vector<int16_t>{111, 110, 105, 103}));
}
