/*
 * Resets the state around each test; the tables must exist before Fill locks them.
 */
#include "tests/support/galaxy_test.h"

#include "tests/support/program_state.h"

void GalaxyTablesTest::SetUp() {
    ResetProgramState();
    tables_.emplace();
    ASSERT_TRUE(tables_->ok());
    Galaxy().Fill();
}

void GalaxyTablesTest::TearDown() {
    tables_.reset();
    ResetProgramState();
}
