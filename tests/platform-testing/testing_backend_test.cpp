// The testing backend stands in for the user only while it is installed: what it offers
// (recording printers, refused memory, answered boxes) ends with it, and the services are
// on the real backend again.
#include "platform/null/headless.h"
#include "platform/testing/testing.h"
#include "platform/win.h"

#include <gtest/gtest.h>

namespace {

TEST(TestingBackend, WhatItOffersEndsWithItsInstallation) {
    platform::HeadlessServices services;
    {
        platform::testing::DriverInstallation testing;
        platform::testing::AddRecordingPrinter("Tessaly Rec", {});
        HDC hdc = CreateDC("REC", "Tessaly Rec", "rec:", nullptr);
        ASSERT_NE(hdc, 0);
        const platform::testing::RecordedCreation* made =
            platform::testing::RecordedPrinterCreation(hdc);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->driver, "REC");
        EXPECT_EQ(made->port, "rec:");
        DeleteDC(hdc);
        platform::testing::RefuseMemory(1);
        platform::testing::QueueMessageBoxAnswer(IDNO);
    }
    // The null backend has no printers, refuses no memory and gives a box its default
    // button.
    EXPECT_EQ(CreateDC("REC", "Tessaly Rec", "rec:", nullptr), 0);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 16);
    EXPECT_NE(block, 0);
    GlobalFree(block);
    EXPECT_EQ(MessageBox(0, "Keep the orbit?", "Orrery", MB_YESNO), IDYES);
}

} // namespace
