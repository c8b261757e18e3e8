// The end of a test on real widgets through the test driver (platform/testing/testing.h): a
// dialog that the driver had to end because no script ended it, a queued message-box
// answer or key that no box took, or a dialog script that never ran fails the test, so
// a test cannot pass on an answer it never gave or a dialog it never saw.
#pragma once

// Adds a failure for each of them, then forgets the driver's records and queues.
void ExpectDriverQueuesUsed();
