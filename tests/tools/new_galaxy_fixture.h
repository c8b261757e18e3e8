// A galaxy made by `zenorama-galaxy new` in a temporary folder, with the tables a test
// loads galaxies into, and the bytes of its files.
#pragma once

#include "model/galaxy.h"
#include "platform/winbase.h"
#include "run_galaxy.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline const char* const kGalaxyFiles[] = {"PLANET.NM", "XYPLAN.DAT", "RACE.NM", "SHIP.HST"};

class NewGalaxyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(temp_.isValid());
        ASSERT_EQ(Galaxy({"new", Dir()}).exitCode, 0);
        hPlanets = GlobalAlloc(GHND, NUM_PLANETS * sizeof(PLANET));
        hShips = GlobalAlloc(GHND, NUM_SHIPS * sizeof(SHIPDATA));
    }
    void TearDown() override {
        GlobalFree(hPlanets);
        GlobalFree(hShips);
        hPlanets = hShips = 0;
    }
    // The galaxy's folder, or a folder sub beside its files.
    QString Dir(const char* sub = "") const {
        return *sub ? temp_.path() + "/" + sub : temp_.path();
    }
    std::string Path(const char* file, const char* sub = "") const {
        return (Dir(sub) + "/" + file).toStdString();
    }
    std::vector<std::string> Files(const char* sub = "") const {
        std::vector<std::string> bytes;
        for (const char* file : kGalaxyFiles) {
            bytes.push_back(Contents(Path(file, sub)));
        }
        return bytes;
    }

    QTemporaryDir temp_;
};
