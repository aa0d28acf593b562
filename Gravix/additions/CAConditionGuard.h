#pragma once

#include <chrono>
#include <cstdint>

#include "Gravix/additions/CAGuard.h"

// A guard with a word that says what state its holders left things in. Callers read and write the word directly, under
// the guard or not, and wait for a value of it.
class CAConditionGuard : public CAGuard {
public:
    CAConditionGuard(std::string_view name, std::uint32_t condition) : CAGuard(name), mCondition(condition) {}

    // Waits until the word has the value, and answers with the guard held.
    void LockWhenCondition(std::uint32_t value);
    // Gives up after the time-out; outLocked tells whether the guard is held then. False when the word never had the
    // value.
    bool LockWhenConditionFor(std::uint32_t value, std::chrono::nanoseconds timeout, bool& outLocked);
    // Stores the value, wakes the threads waiting for a value and gives the guard up. The caller holds it.
    void UnlockWithCondition(std::uint32_t value);

    std::atomic<std::uint32_t> mCondition;
};
