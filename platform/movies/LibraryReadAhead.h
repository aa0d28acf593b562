#pragma once

// The loader holds a lock of its own for as long as it opens a library, with all the libraries that one needs, and
// other threads wait for it too: to look up a symbol, to load a plug-in, even to keep an object for the life of a
// thread. The movie library needs some 150 others. Opened from a cold disk, their pages came in one by one under that
// lock, and the whole program, opening the movie library on a thread of its own, stopped drawing for up to a minute.
// Read into memory first, from start to end and with no lock held, they open in a moment.

#include <filesystem>
#include <stop_token>
#include <vector>

namespace platform {

// `library` and the libraries it needs, all the way down, that this process has not loaded yet; those the loader
// would find in the folders the library names, or beside those already loaded.
std::vector<std::filesystem::path> LibrariesToLoad(const std::filesystem::path& library);

// Reads the files through once, so that the system keeps them in memory for a while. Ends early when it is stopped.
void ReadAhead(const std::vector<std::filesystem::path>& files, std::stop_token stop = {});

}  // namespace platform
