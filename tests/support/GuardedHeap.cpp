/*
 * Replaces the global new and delete so that writing past the end of a block is noticed. Allocate
 * puts the size in front of the block and a run of known bytes behind it, and Release compares
 * those bytes when the block is freed. A block that is never freed is therefore never checked. The
 * forms of new and delete here must stay together, as Release steps back over a header that only
 * Allocate writes.
 */
#include "tests/support/GuardedHeap.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// Larger than any block of pixels that a vector instruction writes at once.
constexpr std::size_t kGuardSize = 256;
constexpr unsigned char kGuardByte = 0xA5;
// Keeps the block's size, and the alignment that `new` promises.
constexpr std::size_t kHeaderSize = alignof(std::max_align_t);

// Both counters are set up at compile time, so they are ready for a new that runs before main.
std::atomic<std::size_t> gBroken{0};
std::atomic<std::size_t> gGiven{0};

void* Allocate(std::size_t size) {
    auto* block = static_cast<unsigned char*>(std::malloc(kHeaderSize + size + kGuardSize));
    if (!block) return nullptr;
    // Adds up all that was ever asked for; Release does not subtract.
    gGiven += size;
    std::memcpy(block, &size, sizeof size);
    std::memset(block + kHeaderSize + size, kGuardByte, kGuardSize);
    // With a header of 16 bytes, a block of 10 is handed out at 16 and its guard fills 26 to 281.
    return block + kHeaderSize;
}

void Release(void* pointer) {
    if (!pointer) return;
    unsigned char* const block = static_cast<unsigned char*>(pointer) - kHeaderSize;
    std::size_t size = 0;
    std::memcpy(&size, block, sizeof size);
    const unsigned char* const guard = block + kHeaderSize + size;
    for (std::size_t i = 0; i < kGuardSize; ++i) {
        if (guard[i] == kGuardByte) continue;
        ++gBroken;
        std::fprintf(stderr, "A block of %zu bytes was written past its end, %zu bytes after it.\n", size, i);
        // One report for each block, naming the first changed byte; the block is freed all the
        // same.
        break;
    }
    std::free(block);
}

void* AllocateOrThrow(std::size_t size) {
    if (void* block = Allocate(size)) return block;
    throw std::bad_alloc();
}

}  // namespace

namespace test {

std::size_t BrokenHeapGuards() {
    return gBroken;
}

std::size_t BytesGivenByNew() {
    return gGiven;
}

}  // namespace test

// The forms with an alignment of their own are left to the library, which keeps their blocks apart from these.
void* operator new(std::size_t size) {
    return AllocateOrThrow(size);
}
void* operator new[](std::size_t size) {
    return AllocateOrThrow(size);
}
// This form reports a lack of memory with null instead of throwing.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void operator delete(void* pointer) noexcept {
    Release(pointer);
}
void operator delete[](void* pointer) noexcept {
    Release(pointer);
}
// The size passed in is not needed, as the header holds the one asked for.
void operator delete(void* pointer, std::size_t) noexcept {
    Release(pointer);
}
void operator delete[](void* pointer, std::size_t) noexcept {
    Release(pointer);
}
void operator delete(void* pointer, const std::nothrow_t&) noexcept {
    Release(pointer);
}
void operator delete[](void* pointer, const std::nothrow_t&) noexcept {
    Release(pointer);
}
