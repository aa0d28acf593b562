#pragma once

// The memory of the process as the system sees it.

namespace platform {

// Gives the pages that the allocator holds free, in all of its arenas, back to the system. A large piece of work, such
// as a fill of a ragged area, frees its temporaries below memory still in use, where the allocator would otherwise keep
// them resident for good.
void ReturnFreeMemory();

}  // namespace platform
