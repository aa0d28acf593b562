#pragma once

#include <cstdint>

class resMap;
// An open archive.
using resArchive = resMap*;
// Stored in 16 bits; signed and unsigned ids name the same resources.
using resId = int;

// Names one resource of an open archive and owns nothing. Failed lookups give the empty one.
struct resObject {
    std::uint16_t index = 0;  // From 1.
    resArchive archive = nullptr;

    explicit operator bool() const { return index != 0; }
    friend bool operator==(const resObject&, const resObject&) = default;
};
