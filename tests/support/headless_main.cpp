// The main of the binaries that test without windows: the services on the null backend,
// no Application, no Qt event loop.
#include "platform/null/headless.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    platform::HeadlessServices services;
    return RUN_ALL_TESTS();
}
