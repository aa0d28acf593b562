/*
 * Hands out memory either as handles or as bare pointers to locked handles. The first lock of a
 * handle enters its data address in the manager's map and the last unlock removes it; the pointer
 * calls use that map to get back from an address to its handle. A block must therefore not move
 * while its address is entered, so resizing and swapping refuse locked handles, and memReallocPtr
 * takes the entry out first. Outcomes go to a last error kept per thread.
 */
#include "Gravix/resources/memory/memory.h"

#include <algorithm>
#include <cinttypes>
#include <limits>
#include <mutex>
#include <unordered_map>

#include "Gravix/Sources/OS/dbgPrintf.h"
#include "Gravix/resources/memory/memObject.h"

namespace {

constexpr unsigned kVersion = 10100;

// Leads from the data pointer of each locked handle back to the handle. A handle belongs to one thread at a time, but
// the map is everyone's.
class memManager {
public:
    void enter(const void* pointer, memHandle handle) {
        const std::lock_guard guard(mMutex);
        mLocked[pointer] = handle;
    }

    void leave(const void* pointer, memHandle handle) {
        const std::lock_guard guard(mMutex);
        // Two handles over one external block share an entry, which names the one locked last.
        if (const auto found = mLocked.find(pointer); found != mLocked.end() && found->second == handle)
            mLocked.erase(found);
    }

    // Matches the start of a block; an address inside it is not found.
    memHandle find(const void* pointer) {
        const std::lock_guard guard(mMutex);
        const auto found = mLocked.find(pointer);
        return found == mLocked.end() ? nullptr : found->second;
    }

    void clear() {
        const std::lock_guard guard(mMutex);
        mLocked.clear();
    }

private:
    std::mutex mMutex;
    std::unordered_map<const void*, memHandle> mLocked;
};

// Never destroyed: static objects still free their handles while the process ends.
memManager& Manager() {
    static auto* manager = new memManager;
    return *manager;
}

thread_local Status gLastError = kNoError;

[[nodiscard]] Status Report(Status code) {
    return gLastError = code;
}

// Leaves the last error alone for a good handle.
bool Exists(memHandle handle) {
    if (!handle) (void)Report(kMemInvalidHandle);
    return handle != nullptr;
}

}  // namespace

void memHandleDeleter::operator()(memHandle handle) const {
    // Unlike memFreeHandle, this also disposes of a locked handle. The map entry has to go first,
    // or the address would still lead to the deleted object.
    if (handle->getLockCount() > 0) Manager().leave(handle->getData(), handle);
    delete handle;
}

OwnedHandle memMakeHandle(std::size_t size) {
    // Block sizes have 32 bits; without this check the cast below would turn 0x100000001 into 1.
    if (size > std::numeric_limits<std::uint32_t>::max()) {
        (void)Report(platform::kOutOfMemoryError);
        return {};
    }
    return OwnedHandle(memAllocHandle(static_cast<std::uint32_t>(size)));
}

OwnedHandle memMakeHandle(ByteSpan content) {
    OwnedHandle handle = memMakeHandle(content.size());
    // The validity check makes the block come into being, so the copy has somewhere to go. On
    // failure the handle is freed on return.
    if (!handle || !memIsHandleValid(handle.get())) return {};
    std::ranges::copy(content, handle->getData());
    return handle;
}

MutableByteSpan memBytes(memHandle handle) {
    // May allocate the block. A null handle and a failed allocation both give an empty span, with
    // the last error left as it was.
    std::uint8_t* data = handle ? handle->getData() : nullptr;
    return data ? MutableByteSpan(data, handle->getSize()) : MutableByteSpan();
}

// Remembers the handle only when the lock succeeded, so the destructor does not undo a lock that
// was never taken.
HandleLock::HandleLock(memHandle handle) : mHandle(memLockHandle(handle) ? handle : nullptr) {}

HandleLock::~HandleLock() {
    if (mHandle) (void)memUnlockHandle(mHandle);
}

Status memInit() {
    Manager();
    return kNoError;
}

void memShutdown() {
    // Forgets the addresses but frees no handle.
    Manager().clear();
}

unsigned memGetVersion() {
    return kVersion;
}

Status memGetLastError() {
    return gLastError;
}

memHandle memAllocHandle(std::uint32_t size) {
    // Creates just the object; its bytes are allocated by the first lock or other access.
    return new memObject(size);
}

memHandle memAllocHandleFromPtr(void* block, std::uint32_t size) {
    return new memObject(size, block);
}

Status memFreeHandle(memHandle handle) {
    // Exists has already set the last error to kMemInvalidHandle.
    if (!Exists(handle)) return gLastError;
    if (handle->getLockCount() > 0) {
        dbgPrintf(" Attempt to FREE LOCKED handle: %" PRIXPTR " \n", reinterpret_cast<std::uintptr_t>(handle));
        return Report(kMemHandleLocked);
    }
    delete handle;
    return Report(kNoError);
}

std::uint32_t memGetHandleSize(memHandle handle) {
    if (!Exists(handle)) return 0;
    (void)Report(kNoError);
    // An empty block also gives 0; the last error tells it from a null handle.
    return handle->getSize();
}

Status memReallocHandle(memHandle handle, std::uint32_t size) {
    if (!Exists(handle)) return gLastError;
    // Resizing can move the block, which would leave the holder of the lock, and the map, with an
    // old address.
    if (handle->getLockCount() > 0) return Report(kMemHandleLocked);
    return Report(handle->resize(size) ? kNoError : platform::kOutOfMemoryError);
}

Status memSwapHandles(memHandle a, memHandle b) {
    if (!Exists(a) || !Exists(b)) return gLastError;
    // The map ties a data address to one handle, and a swap would put that address under the
    // other.
    if (a->getLockCount() > 0 || b->getLockCount() > 0) return Report(kMemHandleLocked);
    a->swap(*b);
    return Report(kNoError);
}

bool memIsHandleValid(memHandle handle) {
    return memGetHandlePtr(handle) != nullptr;
}

void* memGetHandlePtr(memHandle handle) {
    if (!Exists(handle)) return nullptr;
    // Allocates on first use. Success does not reset the last error.
    void* data = handle->getData();
    if (!data) (void)Report(platform::kOutOfMemoryError);
    return data;
}

void* memLockHandle(memHandle handle) {
    if (!Exists(handle)) return nullptr;
    // One more lock than the count can hold would wrap it to 0 and free the handle for anyone to dispose of.
    if (handle->getLockCount() == std::numeric_limits<std::uint16_t>::max()) {
        (void)Report(kMemHandleLocked);
        return nullptr;
    }
    // A result of 0 means the block could not be allocated; the handle then stays unlocked.
    if (memSetLockCount(handle, handle->getLockCount() + 1) == 0) return nullptr;
    return handle->getData();
}

void* memGetLockedPtr(memHandle handle) {
    return memLockHandle(handle);
}

Status memUnlockHandle(memHandle handle) {
    if (!handle || handle->getLockCount() == 0) return Report(kMemInvalidHandle);
    // From 1 to 0 this also removes the address from the map, after which memHandleFromPtr no
    // longer finds it.
    memSetLockCount(handle, handle->getLockCount() - 1);
    return kNoError;
}

std::uint16_t memGetLockCount(memHandle handle) {
    if (!Exists(handle)) return kMemInvalidHandle;
    (void)Report(kNoError);
    return handle->getLockCount();
}

std::uint16_t memSetLockCount(memHandle handle, std::uint16_t count) {
    if (!Exists(handle)) return 0;
    const bool wasLocked = handle->getLockCount() > 0;
    // The map changes only when the count leaves or reaches 0; going from 1 to 2 just stores the
    // count. The block must exist before it is entered, since its address is the key.
    if (count > 0 && !wasLocked) {
        if (!memIsHandleValid(handle)) return 0;
        Manager().enter(handle->getData(), handle);
    } else if (count == 0 && wasLocked) {
        Manager().leave(handle->getData(), handle);
    }
    handle->setLockCount(count);
    (void)Report(kNoError);
    return count;
}

void* memAllocPtr(std::uint32_t size) {
    memHandle handle = memAllocHandle(size);
    // The lock stays on for as long as the pointer is in use, because its map entry is the
    // caller's way back to the handle.
    void* pointer = memLockHandle(handle);
    // A failed lock left the count at 0 and made no map entry, so the object can be deleted
    // directly.
    if (!pointer) delete handle;
    return pointer;
}

Status memFreePtr(const void* pointer) {
    memHandle handle = memHandleFromPtr(pointer);
    if (!handle) return gLastError;
    (void)memUnlockHandle(handle);
    return memFreeHandle(handle);
}

memHandle memHandleFromPtr(const void* pointer) {
    memHandle handle = Manager().find(pointer);
    if (!handle) (void)Report(kMemInvalidPointer);
    return handle;
}

bool memIsValidPtr(const void* pointer) {
    return memHandleFromPtr(pointer) != nullptr;
}

std::uint32_t memGetPtrSize(const void* pointer) {
    if (memHandle handle = memHandleFromPtr(pointer)) return memGetHandleSize(handle);
    return pointer ? kMemInvalidPointer : 0;
}

void* memReallocPtr(void* pointer, std::uint32_t size) {
    memHandle handle = memHandleFromPtr(pointer);
    if (!handle) return nullptr;
    // Taken out before resizing, since the old address may be gone afterwards. The entry is then
    // made again under the current address, which after a failure is the old one. The lock count
    // does not change, and the caller must go on with the returned pointer.
    Manager().leave(pointer, handle);
    const bool resized = handle->resize(size);
    Manager().enter(handle->getData(), handle);
    if (!resized) (void)Report(platform::kOutOfMemoryError);
    return resized ? handle->getData() : nullptr;
}

Status memSetPtrSize(void* pointer, std::uint32_t size) {
    return Report(memReallocPtr(pointer, size) ? kNoError : kMemInvalidPointer);
}
