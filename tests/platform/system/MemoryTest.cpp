#include "platform/system/Memory.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace platform {
namespace {

// What the allocator has taken from the system for its heaps, in all of its arenas, leaving out large blocks of their
// own mapping.
std::size_t HeapBytes() {
    return mallinfo2().arena;
}

// A worker thread that comes and goes, as a movie's decoder or a reader of files does, frees all that it allocated;
// at rest, all of it goes back to the system, as the main thread's does.
TEST(Memory, WhatAWorkerThreadFreedGoesBackAtRest) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "The sanitizers' allocator keeps its heaps in its own way.";
#endif
    ShareOneHeapAmongThreads();
    // A large picture freed raises the size of free space that the allocator keeps at the top of a heap without
    // trimming it, as the program's pictures and movie frames do within its first minutes.
    {
        const auto picture = std::make_unique<std::byte[]>(std::size_t{16} << 20);
        std::memset(picture.get(), 1, std::size_t{16} << 20);
    }
    ReturnFreeMemory();
    const std::size_t before = HeapBytes();

    constexpr std::size_t kBlocks = 2000;
    constexpr std::size_t kBlockSize = 4096;
    std::thread([] {
        std::vector<std::unique_ptr<std::byte[]>> blocks;
        for (std::size_t block = 0; block < kBlocks; ++block) {
            blocks.push_back(std::make_unique<std::byte[]>(kBlockSize));
            std::memset(blocks.back().get(), 1, kBlockSize);
        }
    }).join();
    ReturnFreeMemory();

    const auto kept = static_cast<std::ptrdiff_t>(HeapBytes()) - static_cast<std::ptrdiff_t>(before);
    EXPECT_LT(kept, std::ptrdiff_t{1} << 20)
        << kept << " bytes of the worker's " << kBlocks * kBlockSize << " stay in the allocator's heaps";
}

// The figures that the long benchmark of memory reads: a block held counts until it is freed, in the heap or mapped on
// its own, and each return of free memory is counted.
TEST(Memory, CountsTheBytesHeldAndTheReturnsOfFreeMemory) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "The sanitizers' allocator keeps its own figures.";
#endif
    for (const std::size_t size : {std::size_t{64} << 10, std::size_t{8} << 20}) {
        const std::size_t before = HeapBytesInUse();
        auto block = std::make_unique<std::byte[]>(size);
        std::memset(block.get(), 1, size);
        EXPECT_GE(HeapBytesInUse(), before + size) << size;
        block.reset();
        EXPECT_LT(HeapBytesInUse(), before + size / 2) << size;
    }
    const std::size_t returns = TimesFreeMemoryReturned();
    ReturnFreeMemory();
    EXPECT_EQ(TimesFreeMemoryReturned(), returns + 1);
}

}  // namespace
}  // namespace platform
