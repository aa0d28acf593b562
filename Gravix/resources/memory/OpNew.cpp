/*
 * Gives derived classes a new and delete that keep objects in locked handle memory, found again by
 * address.
 */
#include "Gravix/resources/memory/OpNew.h"

#include <new>

#include "Gravix/resources/memory/memory.h"

void* OpNew::operator new(std::size_t size) {
    void* block = memAllocPtr(static_cast<std::uint32_t>(size));
    if (!block) throw std::bad_alloc();
    return block;
}

void OpNew::operator delete(void* pointer) {
    if (pointer) (void)memFreePtr(pointer);
}
