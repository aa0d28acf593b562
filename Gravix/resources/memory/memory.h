#pragma once

// Handle memory. A block moves only when its owner resizes it, so most code holds an OwnedHandle and reads it through
// memBytes. Locking is for code that keeps only the data pointer: a locked pointer leads back to its handle, and a
// locked handle cannot be freed, resized or swapped.

#include <cstdint>
#include <memory>

#include "Gravix/BasicTypes.h"

class memObject;
using memHandle = memObject*;

inline constexpr Status kMemInvalidHandle = 10151;
inline constexpr Status kMemHandleLocked = 10152;
inline constexpr Status kMemInvalidPointer = 10159;

struct memHandleDeleter {
    void operator()(memHandle handle) const;
};
// Frees its handle, locked or not.
using OwnedHandle = std::unique_ptr<memObject, memHandleDeleter>;

// Zero-filled.
OwnedHandle memMakeHandle(std::size_t size);
// A copy of `content`. Null when there is no memory.
OwnedHandle memMakeHandle(ByteSpan content);
// The handle's bytes, valid until it is resized or freed. Empty for null.
MutableByteSpan memBytes(memHandle handle);
inline MutableByteSpan memBytes(const OwnedHandle& handle) {
    return memBytes(handle.get());
}

// Keeps a handle locked for a scope.
class HandleLock {
public:
    explicit HandleLock(memHandle handle);
    HandleLock(const HandleLock&) = delete;
    HandleLock& operator=(const HandleLock&) = delete;
    ~HandleLock();

    MutableByteSpan bytes() const { return memBytes(mHandle); }

private:
    memHandle mHandle = nullptr;
};

[[nodiscard]] Status memInit();
// Forgets the locked pointers; handles are not freed.
void memShutdown();
unsigned memGetVersion();
// Meaningful right after a call that failed.
[[nodiscard]] Status memGetLastError();

memHandle memAllocHandle(std::uint32_t size);
// A handle over the caller's block, which it never frees.
memHandle memAllocHandleFromPtr(void* block, std::uint32_t size);
[[nodiscard]] Status memFreeHandle(memHandle handle);
std::uint32_t memGetHandleSize(memHandle handle);
[[nodiscard]] Status memReallocHandle(memHandle handle, std::uint32_t size);
[[nodiscard]] Status memSwapHandles(memHandle a, memHandle b);
bool memIsHandleValid(memHandle handle);
void* memGetHandlePtr(memHandle handle);

void* memLockHandle(memHandle handle);
// memLockHandle, for a pointer that is held as long as the handle lives.
void* memGetLockedPtr(memHandle handle);
[[nodiscard]] Status memUnlockHandle(memHandle handle);
// For null, the error code.
std::uint16_t memGetLockCount(memHandle handle);
std::uint16_t memSetLockCount(memHandle handle, std::uint16_t count);

// The data pointer of a new handle that is locked once.
void* memAllocPtr(std::uint32_t size);
// Unlocks once and frees the handle unless it is still locked.
[[nodiscard]] Status memFreePtr(const void* pointer);
memHandle memHandleFromPtr(const void* pointer);
bool memIsValidPtr(const void* pointer);
// For a pointer that is not null and not known, the error code.
std::uint32_t memGetPtrSize(const void* pointer);
void* memReallocPtr(void* pointer, std::uint32_t size);
// memReallocPtr without the new address.
[[nodiscard]] Status memSetPtrSize(void* pointer, std::uint32_t size);
