#pragma once

// The memory of the process as the system sees it.

#include <cstddef>

namespace platform {

// Has every thread allocate from the one heap that ReturnFreeMemory empties, before any thread but the main one has
// started. The allocator would otherwise give the threads heaps of their own, up to eight for each core, and keep the
// free space at the top of each for good, since it gives back only the top of the main heap: the threads of the
// decoders and encoders of movies, of the sound and of the readers of files left some 10 MiB of such free space in an
// hour of play. Sharing the heap costs nothing that the benchmarks of movies, sounds and photos show.
void ShareOneHeapAmongThreads();

// Gives the pages that the allocator holds free, in all of its arenas, back to the system. A large piece of work, such
// as a fill of a ragged area, frees its temporaries below memory still in use, where the allocator would otherwise keep
// them resident for good.
void ReturnFreeMemory();

// How many times ReturnFreeMemory has run: how often the program has come to rest.
std::size_t TimesFreeMemoryReturned();

// The bytes that the program holds from the allocator, in its heaps and in the large blocks mapped on their own. Unlike
// the resident size, this leaves out free memory that the allocator has not given back.
std::size_t HeapBytesInUse();

}  // namespace platform
