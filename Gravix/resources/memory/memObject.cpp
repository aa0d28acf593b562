/*
 * Manages the block behind a handle: allocated on first getData, resized in place or moved, and
 * freed unless external.
 */
#include "Gravix/resources/memory/memObject.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Even an empty block has an address of its own.
std::size_t AllocationSize(std::uint32_t size) {
    return std::max<std::size_t>(size, 1);
}

}  // namespace

memObject::memObject(std::uint32_t size, void* external)
    : mData(static_cast<std::uint8_t*>(external)), mSize(size), mExternal(external != nullptr) {}

memObject::~memObject() {
    if (!mExternal) std::free(mData);
}

std::uint8_t* memObject::getData() {
    // The size may have been set long before; calloc supplies the zeroes.
    if (!mData) mData = static_cast<std::uint8_t*>(std::calloc(AllocationSize(mSize), 1));
    return mData;
}

bool memObject::resize(std::uint32_t size) {
    // Without a block, noting the new size is enough, as getData allocates later. An external
    // block must not reach realloc, so null is passed and the bytes are copied. Growing from 4 to
    // 6 zeroes bytes 4 and 5.
    if (mData) {
        auto* block = static_cast<std::uint8_t*>(std::realloc(mExternal ? nullptr : mData, AllocationSize(size)));
        if (!block) return false;
        if (mExternal) std::copy_n(mData, std::min(size, mSize), block);
        if (size > mSize) std::fill(block + mSize, block + size, 0);
        mData = block;
        mExternal = false;
    }
    mSize = size;
    return true;
}

void memObject::swap(memObject& other) {
    std::swap(mData, other.mData);
    std::swap(mSize, other.mSize);
    std::swap(mExternal, other.mExternal);
}
