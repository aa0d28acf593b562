#pragma once

// The memory of the process as the system sees it.

#include <chrono>
#include <cstddef>

namespace platform {

// Has every thread allocate from the one heap that ReturnFreeMemory empties, before any thread but the main one has
// started. The allocator would otherwise give the threads heaps of their own, up to eight for each core, and keep the
// free space at the top of each for good, since it gives back only the top of the main heap: the threads of the
// decoders and encoders of movies, of the sound and of the readers of files left some 10 MiB of such free space in an
// hour of play. Sharing the heap costs nothing that the benchmarks of movies, sounds and photos show.
void ShareOneHeapAmongThreads();

// Has the allocator map every block of 1 MiB or more on its own, and give back what a free leaves above 4 MiB at the
// top of its heap, for the whole run. The allocator would otherwise raise both bounds each time it unmaps a large
// block, up to 32 and 64 MiB, and within the program's first seconds would take every later picture and frame from its
// heap, where each one freed stays resident until the program next comes to rest: in the monkey's play, a heap of 167
// MiB of addresses, and up to 100 MiB resident but free after stretches of 10 s without a rest, while a movie was
// exported. Now what a large block took leaves as it is freed (with these bounds, up to 42 MiB stayed for the next
// rest). Lower bounds cost speed: mapping every block of 128 KiB or more anew made saving and opening a page and
// opening a project up to twice as slow, and so did giving back the top above 128 KiB at each free.
void MapLargeBlocksOnTheirOwn();

// Gives the pages that the allocator holds free, in all of its arenas, back to the system. A large piece of work, such
// as a fill of a ragged area, frees its temporaries below memory still in use, where the allocator would otherwise keep
// them resident for good. What stays is what no trim can give back: free pieces smaller than a page beside pieces in
// use, the first and last pages of larger ones, and the pieces waiting in each thread's cache of freed pieces, which
// the allocator empties only as the thread ends. Read page by page just after a rest, that was 0.9 to 1.7 MiB of a heap
// of 17 to 21 MiB resident in 45 minutes played from outside and 2.4 to 3.0 MiB of 27 to 35 MiB in 25 minutes of the
// monkey's play, 0.35 to 0.57 MiB of it in the threads' caches, and it did not grow. The heap's size as the allocator
// reports it is larger (up to 129 MiB in the monkey's play), since it counts the pages inside free pieces that a trim
// has given back.
void ReturnFreeMemory();

// How many times ReturnFreeMemory has run: how often the program has come to rest.
std::size_t TimesFreeMemoryReturned();

// Waits until free memory has been returned more than `times` times, for at most `most`, and tells whether it was: a
// reader of the resident size that wakes here reads the program at rest, not in the middle of a piece of work whose
// freed temporaries stay resident until the rest that ends it.
bool WaitForFreeMemoryReturnedAfter(std::size_t times, std::chrono::milliseconds most);

// The bytes that the program holds from the allocator, in its heaps and in the large blocks mapped on their own. Unlike
// the resident size, this leaves out free memory that the allocator has not given back.
std::size_t HeapBytesInUse();

}  // namespace platform
