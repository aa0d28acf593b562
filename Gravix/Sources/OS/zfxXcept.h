#pragma once

#include <cstdint>

// The engine's exception: one of the codes below, or a status passed on from the system.
struct zfxXcept {
    static constexpr int kMissingMenuBar = -1;
    static constexpr int kOutOfMemory = 2;
    static constexpr int kMissingResource = 2;
    static constexpr int kCannotCreate = 4;

    explicit zfxXcept(int error) : code(static_cast<std::int16_t>(error)) {}

    std::int16_t code = 0;
};
