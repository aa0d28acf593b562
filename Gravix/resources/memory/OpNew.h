#pragma once

#include <cstddef>

// A base for objects that live in handle memory. Their members need initialisers all the same.
class OpNew {
public:
    // Throws std::bad_alloc.
    static void* operator new(std::size_t size);
    static void operator delete(void* pointer);
};
