// A test on the galaxy tables: the program's state reset, the tables owned for the test
// and filled from Galaxy(); at the end they are freed and the state is reset again.
#pragma once

#include "model/galaxy_tables.h"
#include "tests/support/galaxy_builder.h"

#include <gtest/gtest.h>

#include <optional>

class GalaxyTablesTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The galaxy SetUp puts into the tables; the builder's plain galaxy unless a fixture
    // says otherwise.
    virtual GalaxyBuilder Galaxy() const { return GalaxyBuilder(); }

  private:
    std::optional<GalaxyTables> tables_;
};
