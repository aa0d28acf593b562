#include "platform/system/Memory.h"

#include <malloc.h>

#include <atomic>

namespace platform {
namespace {

std::atomic<std::size_t> gReturns = 0;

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
    ++gReturns;
}

std::size_t TimesFreeMemoryReturned() {
    return gReturns;
}

std::size_t HeapBytesInUse() {
    const struct mallinfo2 figures = mallinfo2();
    return figures.uordblks + figures.hblkhd;
}

}  // namespace platform
