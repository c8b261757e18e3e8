/*
 * Checks the life of a global memory block: allocate, lock to get its address, unlock, free.
 * Handles and lock counts live in the services that the fixture makes for each test, so a block
 * left over does not reach the next one. The return values carry the contract: GlobalFree gives 0
 * on success and the handle itself on refusal.
 */
#include "platform/winbase.h"

#include "services_fixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using GlobalMemory = CoreTest;

TEST_F(GlobalMemory, ZeroInitBlockHoldsZerosAndKeepsItsAddress) {
    const HGLOBAL block = GlobalAlloc(GHND, 16000);
    ASSERT_NE(block, 0);
    EXPECT_EQ(GlobalSize(block), 16000u);
    auto* bytes = static_cast<uint8_t*>(GlobalLock(block));
    ASSERT_NE(bytes, nullptr);
    for (DWORD i = 0; i < 16000; ++i) {
        ASSERT_EQ(bytes[i], 0) << i;
    }
    // Writes up to the last byte, so the check of byte 15999 after relocking shows that the
    // contents outlast an unlock.
    std::memset(bytes, 0xAB, 16000);
    GlobalUnlock(block);
    auto* again = static_cast<uint8_t*>(GlobalLock(block));
    EXPECT_EQ(again, bytes);
    EXPECT_EQ(again[15999], 0xAB);
    GlobalUnlock(block);
    EXPECT_EQ(GlobalFree(block), 0);
}

TEST_F(GlobalMemory, LocksAreCountedAndALockedBlockIsNotFreed) {
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 100);
    ASSERT_NE(block, 0);
    EXPECT_EQ(GlobalUnlock(block), FALSE); // not locked
    ASSERT_NE(GlobalLock(block), nullptr);
    ASSERT_NE(GlobalLock(block), nullptr);
    // Two locks are held here. The first unlock takes the count from 2 to 1 and returns TRUE, the
    // second reaches 0 and returns FALSE, and then the block can be freed.
    EXPECT_EQ(GlobalFree(block), block);
    EXPECT_EQ(GlobalUnlock(block), TRUE); // still locked once
    EXPECT_EQ(GlobalFree(block), block);
    EXPECT_EQ(GlobalUnlock(block), FALSE); // now unlocked
    EXPECT_EQ(GlobalUnlock(block), FALSE);
    EXPECT_EQ(GlobalFree(block), 0);
}

TEST_F(GlobalMemory, FreedAndUnknownHandlesAreRefused) {
    const HGLOBAL block = GlobalAlloc(GMEM_FIXED, 8);
    ASSERT_NE(block, 0);
    ASSERT_EQ(GlobalFree(block), 0);
    for (HGLOBAL handle : {block, HGLOBAL(0), HGLOBAL(0xFFFF)}) {
        EXPECT_EQ(GlobalLock(handle), nullptr);
        EXPECT_EQ(GlobalUnlock(handle), FALSE);
        EXPECT_EQ(GlobalSize(handle), 0u);
    }
    EXPECT_EQ(GlobalFree(block), block);
}

TEST_F(GlobalMemory, BlocksAreDistinct) {
    const HGLOBAL first = GlobalAlloc(GHND, 32);
    const HGLOBAL second = GlobalAlloc(GHND, 32);
    ASSERT_NE(first, 0);
    ASSERT_NE(second, 0);
    EXPECT_NE(first, second);
    auto* a = static_cast<char*>(GlobalLock(first));
    auto* b = static_cast<char*>(GlobalLock(second));
    // Both blocks are locked while they are written, so an overlap could spoil the first string.
    std::strcpy(a, "first");
    std::strcpy(b, "second");
    EXPECT_STREQ(a, "first");
    GlobalUnlock(first);
    GlobalUnlock(second);
    GlobalFree(first);
    GlobalFree(second);
}

} // namespace
