/*
 * Exercises memory handles, the pointers gained by locking them, and the buffers that turn into
 * handles. A lock count ties these together: while it is above zero a handle may not be freed,
 * resized or swapped, and its pointer leads back to it. The buffer test then follows ownership as
 * bytes are either copied out or handed over for good.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Gravix/resources/memory/PolyBuf.h"

namespace {

TEST(Memory, ALockedHandleIsNotFreedResizedOrSwapped) {
    const OwnedHandle locked = memMakeHandle(AsBytes("abc"));
    const OwnedHandle other = memMakeHandle(AsBytes("de"));
    {
        // Holds one lock until the end of the block; the refusals below all rest on it.
        const HandleLock lock(locked.get());
        EXPECT_EQ(memFreeHandle(locked.get()), kMemHandleLocked);
        EXPECT_EQ(memReallocHandle(locked.get(), 9), kMemHandleLocked);
        EXPECT_EQ(memSwapHandles(other.get(), locked.get()), kMemHandleLocked);
        // Locks a second time, and the refused call takes that lock off again: the count goes from
        // 1 to 2 and back to 1, as the next line confirms.
        EXPECT_EQ(memFreePtr(memLockHandle(locked.get())), kMemHandleLocked);
        EXPECT_EQ(memGetLockCount(locked.get()), 1);
    }
    // The count is already zero, so there is no lock left to undo.
    EXPECT_EQ(memUnlockHandle(locked.get()), kMemInvalidHandle);
    EXPECT_EQ(memSwapHandles(other.get(), locked.get()), kNoError);
    // The swap exchanged the contents, so the handle made with "de" now shows "abc".
    EXPECT_EQ(AsText(memBytes(other)), "abc");
}

TEST(Memory, ALockBeyondTheCountsRangeIsRefusedAndTheHandleStaysLocked) {
    const OwnedHandle handle = memMakeHandle(AsBytes("abc"));
    constexpr std::uint16_t kMost = std::numeric_limits<std::uint16_t>::max();
    void* pointer = nullptr;
    // Takes 65535 locks, the most a 16-bit count can hold. One more would wrap it to zero and make
    // a locked handle look free.
    for (unsigned n = 0; n < kMost; ++n) pointer = memLockHandle(handle.get());
    EXPECT_EQ(memLockHandle(handle.get()), nullptr);
    EXPECT_EQ(memGetLastError(), kMemHandleLocked);
    EXPECT_EQ(memGetLockCount(handle.get()), kMost);
    EXPECT_EQ(memHandleFromPtr(pointer), handle.get());
    EXPECT_EQ(memFreeHandle(handle.get()), kMemHandleLocked);
    // A locked handle cannot be freed, so the count is cleared before the owner lets go.
    EXPECT_EQ(memSetLockCount(handle.get(), 0), 0);
}

TEST(Memory, ALockedPointerLeadsBackToItsHandleWhereverItMoves) {
    auto* pointer = static_cast<char*>(memAllocPtr(1));
    *pointer = 'x';
    memHandle handle = memHandleFromPtr(pointer);
    // Growing from 1 byte to 4 MB gives the block a reason to move, but it need not.
    auto* moved = static_cast<char*>(memReallocPtr(pointer, 1 << 22));
    EXPECT_EQ(memHandleFromPtr(moved), handle);
    // Holds in either case: the old pointer stays valid exactly if the block did not move.
    EXPECT_EQ(memIsValidPtr(pointer), pointer == moved);
    EXPECT_EQ(memGetPtrSize(moved), 1U << 22);
    // Only the x was ever written, so the string ends there only because the added bytes are zero.
    EXPECT_STREQ(moved, "x");
    EXPECT_EQ(memFreePtr(moved), kNoError);
    EXPECT_EQ(memFreePtr(moved), kMemInvalidPointer);
}

TEST(Memory, ResizingAHandleOverForeignMemoryCopiesIt) {
    char foreign[] = "abcd";
    const OwnedHandle handle(memAllocHandleFromPtr(foreign, 4));
    // Even shrinking gives the handle memory of its own, so the X written afterwards does not show
    // in it.
    ASSERT_EQ(memReallocHandle(handle.get(), 3), kNoError);
    foreign[0] = 'X';
    EXPECT_EQ(AsText(memBytes(handle)), "abc");
}

TEST(Memory, BuffersCopyTheirBytesOrHandThemOver) {
    OwnedHandle out;
    OwnedHandle original = memMakeHandle(AsBytes("abc"));
    memHandle identity = original.get();
    PolyBufMemH holder(std::move(original));
    holder.lock();
    holder.lock();
    // Without handing over, two bytes are copied into a new handle and the holder keeps its own.
    ASSERT_EQ(holder.toMemHandle(out, 2, false), kNoError);
    EXPECT_EQ(AsText(memBytes(out)), "ab");
    ASSERT_EQ(holder.toMemHandle(out, 3, true), kNoError);
    // Handing over gives out the very same handle, with both locks taken off.
    EXPECT_EQ(out.get(), identity);
    EXPECT_EQ(memGetLockCount(identity), 0);

    const std::unique_ptr<PolyBuf> buffers[] = {PolyBuf::create(4), std::make_unique<PolyBufTempMem>(4),
                                                std::make_unique<PolyBufDelete>(std::span(new std::uint8_t[4](), 4))};
    // Whatever kind of memory lies behind it, a buffer of 4 bytes gives 4 even when asked for 99,
    // and after handing them over it has nothing left to give.
    for (const auto& buffer : buffers) {
        buffer->lock()[0] = 'x';
        ASSERT_EQ(buffer->toMemHandle(out, 99, true), kNoError);
        EXPECT_EQ(AsText(memBytes(out)), std::string_view("x\0\0\0", 4));
        EXPECT_EQ(buffer->toMemHandle(out, 4, true), kMemInvalidHandle);
    }
}

}  // namespace
