// Every core test runs on services of its own over the null backend: nothing one test
// leaves behind (handles, profile entries, windows) reaches the next.
#pragma once

#include "platform/null/headless.h"

#include <gtest/gtest.h>

class CoreTest : public ::testing::Test {
  private:
    platform::HeadlessServices services_;
};
