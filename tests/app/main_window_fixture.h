// The main window made as the program makes it, in a scratch galaxy folder that is the
// current directory, with the info bar and a count of the window's paints.
#pragma once

#include "app/main_window.h"
#include "model/planet.h"
#include "tests/support/galaxy_builder.h"
#include "tests/support/scratch_dir.h"

#include <QImage>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

// Planet k (from 0) of the test galaxy: "Planet k+1" on a grid of 25 x 20 points,
// x = 1040 + 80 (k mod 25), y = 1050 + 100 (k div 25), with no stored range or name.
uint16_t TestPlanetX(int k);
uint16_t TestPlanetY(int k);
// The test galaxy: those planets, race 1 "The Testers" and ship 7 of race 1 in slot 0.
GalaxyBuilder TestGalaxy();
// Writes the test galaxy's four files into dir.
void WriteTestGalaxy(const std::filesystem::path& dir);

class MainWindowTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Creates the window in the current folder, shows it with its info bar and handles
    // what that queued. False when the creation failed.
    bool OpenMainWindow();

    PLANET TablePlanet(int k) const; // a copy of record k
    // The client pixel where planet k is drawn, from the window's own context as the
    // last paint left it.
    POINT PixelOf(int k);
    // Makes planet k current as a pick does, and has the info bar show it.
    void MakeCurrent(int k);
    void SetUnplaced(int k, uint8_t bUnplaced);
    Bytes ReadFile(const char* name) const;

    // What the client area shows now, one pixel per device point.
    QImage ClientImage();

    int Paints() const;
    void ResetPaints();

    std::filesystem::path dir_;
    HWND hwnd_ = 0;
    static HINSTANCE hInstance_;

  private:
    ScratchDir scratch_;
    std::filesystem::path previousDir_;
};

// The main window open on the test galaxy, its paints counted from 0.
class OpenWindowTest : public MainWindowTest {
  protected:
    void SetUp() override;
};
