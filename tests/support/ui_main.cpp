// The tests on real widgets run on one Application, on Qt's offscreen platform unless the
// environment names another.
#include "platform/application.h"
#include "platform/testing/testing.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::Application application(argc, argv);
    platform::testing::DriverInstallation driver;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
