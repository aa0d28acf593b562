/*
 * Sets two limits of glibc's allocator through mallopt and trims its heaps on request, counting
 * the trims so that another thread can wait for the next one. The count is atomic, so it can be
 * read without the lock that the waiter and the trimmer share.
 */
#include "platform/system/Memory.h"

#include <malloc.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "platform/base/Immortal.h"

namespace platform {
namespace {

std::atomic<std::size_t> gReturns = 0;

// Kept past the end of the program, for a rest that comes as it exits.
struct Returns {
    std::mutex mutex;
    std::condition_variable returned;
};

Returns& returns() {
    return Immortal<Returns>();
}

}  // namespace

void ShareOneHeapAmongThreads() {
    mallopt(M_ARENA_MAX, 1);
}

void MapLargeBlocksOnTheirOwn() {
    constexpr int kLargeBlock = 1 << 20;
    constexpr int kKeptAtTheTop = 4 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, kKeptAtTheTop);
}

void ReturnFreeMemory() {
    malloc_trim(0);
    {
        // Raised under the lock, the count cannot change between a waiter's test of it and its
        // sleep, which would lose the wake-up.
        const std::lock_guard lock(returns().mutex);
        ++gReturns;
    }
    returns().returned.notify_all();
}

std::size_t TimesFreeMemoryReturned() {
    return gReturns;
}

bool WaitForFreeMemoryReturnedAfter(std::size_t times, std::chrono::milliseconds most) {
    std::unique_lock lock(returns().mutex);
    return returns().returned.wait_for(lock, most, [times] { return gReturns > times; });
}

std::size_t HeapBytesInUse() {
    const struct mallinfo2 figures = mallinfo2();
    // uordblks leaves out the blocks mapped on their own, which hblkhd adds.
    return figures.uordblks + figures.hblkhd;
}

}  // namespace platform
