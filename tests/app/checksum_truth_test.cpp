// dChecksum counts every move of an x coordinate since the load, the separation of
// coincident planets by name placement included, so that a save that brings it to 0
// writes the x sum that was loaded.
#include "tests/app/main_window_fixture.h"

#include "edit/info_bar.h"
#include "generators/generate_galaxy.h"
#include "model/galaxy.h"
#include "model/random.h"
#include "platform/testing/testing.h"
#include "resources/ids.h"

namespace {

namespace t = platform::testing;

// A fixed clock: name placement draws the same offsets every run.
int64_t FixedClock() {
    return 4242;
}

int64_t SumOfX() {
    int64_t lSum = 0;
    auto* pPlanets = static_cast<PLANET*>(GlobalLock(hPlanets));
    for (int k = 0; k < NUM_PLANETS; ++k) {
        lSum += pPlanets[k].xCoord;
    }
    GlobalUnlock(hPlanets);
    return lSum;
}

int64_t SumOfTestX() {
    int64_t lSum = 0;
    for (int k = 0; k < NUM_PLANETS; ++k) {
        lSum += TestPlanetX(k);
    }
    return lSum;
}

class ChecksumTruthTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        SetRandomClock(FixedClock);
    }
    void TearDown() override {
        SetRandomClock(nullptr);
        MainWindowTest::TearDown();
    }
    int64_t SavedSumOfX() const {
        const Bytes coords = ReadFile("XYPLAN.DAT");
        int64_t lSum = 0;
        for (int k = 0; k < NUM_PLANETS; ++k) {
            lSum += coords[size_t(6 * k)] | coords[size_t(6 * k + 1)] << 8;
        }
        return lSum;
    }
    void SaveAnswering(std::initializer_list<int16_t> answers) {
        t::ClearRecords();
        for (int16_t answer : answers) {
            t::QueueMessageBoxAnswer(answer);
        }
        SendMessage(hwnd_, WM_COMMAND, IDM_SAVE, 0);
        t::ProcessMessages();
    }
};

// Planets 2, 4 and 6 lie on planets 1, 3 and 5 in the files.
TEST_F(ChecksumTruthTest, SeparationAtTheLoadIsInDChecksumAndTheSaveTakesItBack) {
    GalaxyBuilder galaxy = TestGalaxy();
    for (int k : {0, 2, 4}) {
        galaxy.Planet(k + 2, "Twin", TestPlanetX(k), TestPlanetY(k));
    }
    ASSERT_TRUE(galaxy.WriteFiles(dir_));
    int64_t lLoaded = SumOfTestX();
    for (int k : {1, 3, 5}) {
        lLoaded += TestPlanetX(k - 1) - TestPlanetX(k);
    }
    ASSERT_TRUE(OpenMainWindow());

    ASSERT_NE(SumOfX(), lLoaded) << "the separation moved no x";
    EXPECT_EQ(BarInfo.dx, SumOfX() - lLoaded);
    char szShown[CHECKSUM_TEXT_BUFFER];
    char szText[CHECKSUM_TEXT_BUFFER];
    GetDlgItemText(hDlgInfo, IDC_BAR_CHECKSUM, szShown, sizeof szShown);
    EXPECT_STREQ(szShown, GetChecksumText(szText, BarInfo.dx));

    SaveAnswering({IDYES, IDOK});
    ASSERT_EQ(t::MessageBoxes().size(), 2u);
    EXPECT_EQ(BarInfo.dx, 0);
    EXPECT_EQ(SavedSumOfX(), lLoaded);
}

// As a generator leaves them: planets piled on one point, their moves in dChecksum. The
// separation at the save enters dChecksum before it is asked about, and a save with no
// question at all (dChecksum 0 until then) asks it.
TEST_F(ChecksumTruthTest, PlanetsPiledOnOnePointAreSavedWithTheLoadedSum) {
    WriteTestGalaxy(dir_);
    ASSERT_TRUE(OpenMainWindow());
    EXPECT_EQ(BarInfo.dx, 0);
    auto* pPlanets = static_cast<PLANET*>(GlobalLock(hPlanets));
    for (int k = 0; k < 6; ++k) {
        BarInfo.dx += 10 - pPlanets[k].xCoord;
        pPlanets[k].xCoord = 10;
        pPlanets[k].yCoord = 10;
    }
    GlobalUnlock(hPlanets);

    SaveAnswering({IDYES, IDOK});
    ASSERT_EQ(t::MessageBoxes().size(), 2u);
    EXPECT_EQ(BarInfo.dx, 0);
    EXPECT_EQ(SavedSumOfX(), SumOfTestX());
    EXPECT_EQ(SumOfX(), SumOfTestX());
}

// The rectangle generator with a centre of (1000, 1000) and 5000 by 4000 units: the
// points beyond the low edges pile up on x = 10 and y = 10, several on (10, 10) itself.
TEST_F(ChecksumTruthTest, AfterAGenerationTheFilesHaveTheSumDChecksumTells) {
    WriteTestGalaxy(dir_);
    ASSERT_TRUE(OpenMainWindow());
    const GENERATION generation = GenerateGalaxy(
        GALAXY_PATTERN::RECTANGLE,
        [](int16_t id, BOOL* pbTranslated) -> UINT {
            *pbTranslated = TRUE;
            return id == 103 ? 4000 : id == 105 ? 5000 : 1000; // height, width, centre
        },
        uint16_t{9});
    ASSERT_EQ(generation.pszRefused, nullptr);
    int atTenTen = 0;
    auto* pPlanets = static_cast<PLANET*>(GlobalLock(hPlanets));
    for (int k = 0; k < NUM_PLANETS; ++k) {
        atTenTen += pPlanets[k].xCoord == 10 && pPlanets[k].yCoord == 10 ? 1 : 0;
    }
    GlobalUnlock(hPlanets);
    ASSERT_GE(atTenTen, 2) << "no planets piled on one point";

    // The correction cannot take all of that change back (it keeps every x within
    // 11..9989); what is left stays in dChecksum, and the files have that x sum.
    SaveAnswering({IDYES, IDOK});
    ASSERT_EQ(t::MessageBoxes().size(), 2u);
    EXPECT_EQ(SavedSumOfX() - SumOfTestX(), BarInfo.dx);
    EXPECT_EQ(SumOfX() - SumOfTestX(), BarInfo.dx);
}

TEST_F(ChecksumTruthTest, ASeparationAtTheSaveIsAskedAboutWhenDChecksumWasZero) {
    WriteTestGalaxy(dir_);
    ASSERT_TRUE(OpenMainWindow());
    // Planet 3 moved 80 right onto planet 4, planet 31 80 left onto planet 30: the x sum
    // is the same, dChecksum 0.
    auto* pPlanets = static_cast<PLANET*>(GlobalLock(hPlanets));
    pPlanets[2].xCoord = static_cast<uint16_t>(pPlanets[2].xCoord + 80);
    pPlanets[30].xCoord = static_cast<uint16_t>(pPlanets[30].xCoord - 80);
    GlobalUnlock(hPlanets);
    ASSERT_EQ(SumOfX(), SumOfTestX());
    ASSERT_EQ(BarInfo.dx, 0);

    SaveAnswering({IDYES, IDOK});
    ASSERT_EQ(t::MessageBoxes().size(), 2u);
    EXPECT_EQ(t::MessageBoxes()[0].text, "dChecksum must be 0!\nCorrect checksum?");
    EXPECT_EQ(SavedSumOfX(), SumOfTestX());
}

} // namespace
