// The GDI tests run on one Application (fonts and window contexts need it), on Qt's
// offscreen platform unless the environment asks for another.
#include "platform/application.h"
#include "platform/testing/testing.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::Application application(argc, argv);
    platform::testing::DriverInstallation driver;
    return RUN_ALL_TESTS();
}
