#include "platform/system/Memory.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/HeapGrowth.h"

namespace platform {
namespace {

// What the allocator has taken from the system for its heaps, in all of its arenas, leaving out large blocks of their
// own mapping.
std::size_t HeapBytes() {
    return mallinfo2().arena;
}

// Small blocks of sizes that a thread's cache keeps, 24 to 1,032 bytes.
std::size_t SizeOfBlocks(int size) {
    return 24 + 16 * static_cast<std::size_t>(size);
}

// A worker thread that comes and goes, as a movie's decoder or a reader of files does, frees all that it allocated;
// at rest, all of it goes back to the system, as the main thread's does.
TEST(Memory, WhatAWorkerThreadFreedGoesBackAtRest) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "The sanitizers' allocator keeps its heaps in its own way.";
#endif
    ShareOneHeapAmongThreads();
    MapLargeBlocksOnTheirOwn();
    ReturnFreeMemory();
    const std::size_t before = HeapBytes();

    // Less than the free space that the allocator keeps at the top of a heap without trimming it, which a heap of
    // the worker's own would keep for good.
    constexpr std::size_t kBlocks = 750;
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

// The allocator keeps up to seven blocks of each small size that a thread frees in a cache of the thread, and counts
// them as held. What a use frees shows as given back all the same, whether the cache had room for the blocks or not.
TEST(Memory, WhatAUseFreesCountsAsGivenBackThoughTheThreadKeepsItInItsCache) {
    if (const char* const why = test::WhyTheHeapIsNotCounted()) GTEST_SKIP() << why;
    if (!test::CountsExactlyWhatIsHeld()) return;
    // Taken before the count, seven of each size: the cache keeps none of these sizes now.
    constexpr int kSizes = 60;
    constexpr int kOfEachSize = 7;
    void* volatile blocks[kSizes][kOfEachSize];
    for (int size = 0; size < kSizes; ++size)
        for (void* volatile& block : blocks[size]) block = std::malloc(SizeOfBlocks(size));
    int use = 0;
    const test::HeapGrowth grown = test::MeasureHeapGrowth(kSizes, [&] {
        for (void* block : blocks[use]) std::free(block);
        ++use;
    });
    std::ptrdiff_t freed = 0;
    for (int size = 0; size < kSizes; ++size) freed += kOfEachSize * static_cast<std::ptrdiff_t>(SizeOfBlocks(size));
    EXPECT_LE(grown.Total(), -freed) << -grown.Total() << " of the " << freed << " bytes freed count as given back";
}

// The anonymous part of the resident size, which the allocator's heap and its blocks mapped on their own make up.
std::ptrdiff_t ResidentAnonymousBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("RssAnon:", 0) == 0) return std::atol(line.c_str() + 8) * std::ptrdiff_t{1024};
    return 0;
}

// As a movie's frames and a page's pictures leave memory while the program is busy: each picture comes between small
// blocks that outlive it, and a larger picture was freed before them all. What they took leaves the resident size as
// they are freed, before the program comes to rest, and what they leave stays in reach of the next piece of work.
TEST(Memory, LargePicturesFreedLeaveTheResidentSizeAtOnce) {
    if (const char* const why = test::WhyTheHeapIsNotCounted()) GTEST_SKIP() << why;
    ShareOneHeapAmongThreads();
    MapLargeBlocksOnTheirOwn();
    constexpr std::size_t kScreen = std::size_t{16} << 20;
    constexpr std::size_t kPicture = std::size_t{1024} * 768 * 4;
    constexpr int kPictures = 4;
    {
        const auto screen = std::make_unique<std::byte[]>(kScreen);
        std::memset(screen.get(), 1, kScreen);
    }
    ReturnFreeMemory();

    std::vector<std::unique_ptr<std::byte[]>> small;
    const auto before = ResidentAnonymousBytes();
    const auto heldBefore = static_cast<std::ptrdiff_t>(HeapBytesInUse());
    {
        std::vector<std::unique_ptr<std::byte[]>> pictures;
        for (int picture = 0; picture < kPictures; ++picture) {
            pictures.push_back(std::make_unique<std::byte[]>(kPicture));
            std::memset(pictures.back().get(), 1, kPicture);
            for (int block = 0; block < 200; ++block) small.push_back(std::make_unique<std::byte[]>(96));
        }
    }
    const auto kept = ResidentAnonymousBytes() - before;
    const auto held = static_cast<std::ptrdiff_t>(HeapBytesInUse()) - heldBefore;
    EXPECT_LT(kept, held + (std::ptrdiff_t{1} << 20))
        << kept << " bytes stay resident of " << kPictures * kPicture << " freed, with " << held << " bytes held";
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

// A reader of the resident size that waits for the rest, as the long benchmark of memory does, reads it after the
// rest has given back what a piece of work freed, not while the freed temporaries of that work are still resident;
// with no rest, it gives up after its while.
TEST(Memory, AWaitForTheRestEndsAsTheFreeMemoryHasGoneBack) {
    if (const char* const why = test::WhyTheHeapIsNotCounted()) GTEST_SKIP() << why;
    ShareOneHeapAmongThreads();
    MapLargeBlocksOnTheirOwn();
    ReturnFreeMemory();
    const auto before = ResidentAnonymousBytes();

    // The temporaries of a piece of work: blocks below the bound of those mapped on their own, each between small
    // blocks that outlive it, so that no free reaches the top of the heap.
    constexpr std::size_t kTemporary = std::size_t{512} << 10;
    constexpr int kTemporaries = 24;
    std::vector<std::unique_ptr<std::byte[]>> small;
    {
        std::vector<std::unique_ptr<std::byte[]>> temporaries;
        for (int temporary = 0; temporary < kTemporaries; ++temporary) {
            temporaries.push_back(std::make_unique<std::byte[]>(kTemporary));
            std::memset(temporaries.back().get(), 1, kTemporary);
            small.push_back(std::make_unique<std::byte[]>(96));
        }
    }

    const std::size_t returns = TimesFreeMemoryReturned();
    std::ptrdiff_t read = 0;
    bool atRest = false;
    std::thread reader([&] {
        atRest = WaitForFreeMemoryReturnedAfter(returns, std::chrono::seconds(5));
        read = ResidentAnonymousBytes() - before;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ReturnFreeMemory();
    reader.join();
    EXPECT_TRUE(atRest);
    EXPECT_LT(read, std::ptrdiff_t{2} << 20)
        << read << " bytes read as resident of the " << kTemporaries * kTemporary << " freed before the rest";

    const auto waited = std::chrono::steady_clock::now();
    EXPECT_FALSE(WaitForFreeMemoryReturnedAfter(TimesFreeMemoryReturned(), std::chrono::milliseconds(50)));
    EXPECT_GE(std::chrono::steady_clock::now() - waited, std::chrono::milliseconds(50));
}

}  // namespace
}  // namespace platform
