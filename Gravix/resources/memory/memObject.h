#pragma once

#include <cstdint>

#include "Gravix/BasicTypes.h"

// What a memory handle points at: a block of bytes that comes into being, zeroed, when it is first used, and moves only
// when its owner resizes it. Made, locked and freed through memory.h.
class memObject {
public:
    // With `external`, the block is the caller's and is never freed here.
    explicit memObject(std::uint32_t size, void* external = nullptr);
    memObject(const memObject&) = delete;
    memObject& operator=(const memObject&) = delete;
    ~memObject();

    // Null when the block cannot be allocated.
    std::uint8_t* getData();
    std::uint32_t getSize() const { return mSize; }
    // An external block is copied into one of the handle's own. On failure nothing changes.
    [[nodiscard]] bool resize(std::uint32_t size);
    // Lock counts stay where they are.
    void swap(memObject& other);

    std::uint16_t getLockCount() const { return mLockCount; }
    void setLockCount(std::uint16_t count) { mLockCount = count; }

private:
    std::uint8_t* mData = nullptr;
    std::uint32_t mSize = 0;
    std::uint16_t mLockCount = 0;
    bool mExternal = false;
};
