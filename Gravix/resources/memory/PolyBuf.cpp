/*
 * Implements the buffers over three kinds of memory: plain spans, C or array blocks, and memory
 * handles. The span-based classes share PolyBufAddr and differ in how free disposes of the bytes.
 * After freeing they detach, so a second free, such as the destructor's, finds a null pointer.
 */
#include "Gravix/resources/memory/PolyBuf.h"

#include <algorithm>
#include <cstdlib>

namespace {

[[nodiscard]] Status CopyToHandle(OwnedHandle& handle, ByteSpan bytes, std::uint32_t size) {
    handle.reset();
    if (!bytes.data()) return kMemInvalidHandle;
    // A size beyond the buffer is cut to what it holds.
    handle = memMakeHandle(bytes.first(std::min<std::size_t>(size, bytes.size())));
    return handle ? kNoError : memGetLastError();
}

MutableByteSpan AllocateZeroed(std::uint32_t size) {
    // At least one byte is requested, so that an empty buffer still has a non-null pointer and
    // does not look like a failed one.
    auto* block = static_cast<std::uint8_t*>(std::calloc(std::max(size, 1U), 1));
    return {block, block ? size : 0};
}

}  // namespace

std::unique_ptr<PolyBuf> PolyBuf::create(std::uint32_t size) {
    if (auto buffer = std::make_unique<PolyBufMem>(size); buffer->lock().data()) return buffer;
    return std::make_unique<PolyBufTempMem>(size);
}

Status PolyBuf::toMemHandle(OwnedHandle&, std::uint32_t, bool) {
    return kNotSupported;
}

Status PolyBufAddr::toMemHandle(OwnedHandle& handle, std::uint32_t size, bool handOver) {
    const Status result = CopyToHandle(handle, mBytes, size);
    // Freed only after the copy succeeded, so a failure leaves the buffer intact.
    if (result == kNoError && handOver) free();
    return result;
}

void PolyBufDelete::free() {
    delete[] mBytes.data();
    detach();
}

void PolyBufFree::free() {
    std::free(mBytes.data());
    detach();
}

PolyBufTempMem::PolyBufTempMem(std::uint32_t size) : PolyBufFree(AllocateZeroed(size)) {}

PolyBufMem::PolyBufMem(std::uint32_t size) : PolyBufMem(memAllocPtr(size)) {}

PolyBufMem::PolyBufMem(void* lockedPointer) : PolyBufAddr(memBytes(memHandleFromPtr(lockedPointer))) {}

void PolyBufMem::free() {
    if (mBytes.data()) (void)memFreePtr(mBytes.data());
    detach();
}

MutableByteSpan PolyBufMemH::lock() {
    // At most one lock is held however often this is called, and unlock gives back that one.
    if (mHandle && !mLocked) mLocked = memGetLockedPtr(mHandle.get()) != nullptr;
    return memBytes(mHandle);
}

void PolyBufMemH::unlock() {
    if (std::exchange(mLocked, false)) (void)memUnlockHandle(mHandle.get());
}

void PolyBufMemH::detach() {
    unlock();
    (void)mHandle.release();
}

void PolyBufMemH::free() {
    unlock();
    mHandle.reset();
}

Status PolyBufMemH::toMemHandle(OwnedHandle& handle, std::uint32_t size, bool handOver) {
    if (!handOver || !mHandle) return CopyToHandle(handle, memBytes(mHandle), size);
    // Must come before the move, while mHandle is still there to unlock.
    unlock();
    handle = std::move(mHandle);
    return kNoError;
}
