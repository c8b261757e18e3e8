/*
 * Turns what the test driver still holds at the end of a test into failures. The checks do not
 * return on failure, so one run reports every leftover and still reaches ClearRecords, which must
 * come last because the checks read those records.
 */
#include "tests/support/driver_check.h"

#include "platform/testing/testing.h"

#include <gtest/gtest.h>

namespace t = platform::testing;

void ExpectDriverQueuesUsed() {
    for (const std::string& name : t::DialogsLeftOpen()) {
        ADD_FAILURE() << "the dialog \"" << name << "\" was left open and ended by the driver";
    }
    EXPECT_EQ(t::PendingMessageBoxAnswers(), 0u) << "queued message-box answers went unused";
    EXPECT_EQ(t::PendingDialogScripts(), 0u) << "queued dialog scripts never ran";
    EXPECT_EQ(t::PendingCommonDialogScripts(), 0u)
        << "queued print or font dialog answers went unused";
    EXPECT_EQ(t::PendingFolderChoices(), 0u) << "queued folder choices went unused";
    EXPECT_EQ(t::PendingPrintPreviews(), 0u) << "queued print preview answers went unused";
    t::ClearRecords();
}
