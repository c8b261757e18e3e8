// Global memory blocks: objects in the handle table. Blocks never move, so GMEM_FIXED
// and GMEM_MOVEABLE blocks behave alike and both are reached through a handle.
#include "platform/core/backend.h"
#include "platform/core/services.h"
#include "platform/handles.h"
#include "platform/winbase.h"

#include <memory>
#include <new>

namespace platform {
namespace {

struct MemoryBlock final : HandleObject {
    static constexpr HandleKind Kind = HandleKind::Memory;
    HandleKind kind() const override { return Kind; }

    std::unique_ptr<uint8_t[]> bytes;
    DWORD size = 0;
    int locks = 0;
};

MemoryBlock* Block(HGLOBAL block) {
    return Handles().get<MemoryBlock>(block);
}

} // namespace

bool Backend::refusesAllocation() {
    return false;
}

} // namespace platform

using platform::Block;
using platform::MemoryBlock;

HGLOBAL GlobalAlloc(UINT flags, DWORD bytes) {
    if (platform::TheBackend().refusesAllocation()) {
        return 0;
    }
    auto block = std::make_unique<MemoryBlock>();
    // Without GMEM_ZEROINIT the contents are left undefined, as callers must expect.
    block->bytes.reset((flags & GMEM_ZEROINIT) ? new (std::nothrow) uint8_t[bytes]()
                                               : new (std::nothrow) uint8_t[bytes]);
    if (!block->bytes) {
        return 0;
    }
    block->size = bytes;
    return platform::Handles().add(std::move(block));
}

void* GlobalLock(HGLOBAL block) {
    MemoryBlock* memory = Block(block);
    if (!memory) {
        return nullptr;
    }
    ++memory->locks;
    return memory->bytes.get();
}

// TRUE while the block is still locked after this call; FALSE once it is unlocked, or
// for a block that was not locked or does not exist.
BOOL GlobalUnlock(HGLOBAL block) {
    MemoryBlock* memory = Block(block);
    if (!memory || memory->locks == 0) {
        return FALSE;
    }
    --memory->locks;
    return memory->locks > 0 ? TRUE : FALSE;
}

// 0 when the block is freed. A locked block is not freed (an address handed out by
// GlobalLock may still be in use) and its handle comes back, as for an unknown handle.
HGLOBAL GlobalFree(HGLOBAL block) {
    MemoryBlock* memory = Block(block);
    if (!memory || memory->locks > 0) {
        return block;
    }
    platform::Handles().remove(block);
    return 0;
}

DWORD GlobalSize(HGLOBAL block) {
    MemoryBlock* memory = Block(block);
    return memory ? memory->size : 0;
}
