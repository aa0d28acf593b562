#pragma once

// In the test programs that link "GuardedHeap.cpp", every block that `new` gives is followed by guard bytes, checked as
// the block is deleted. A library that writes past the end of a block that it was given (which the address
// sanitizer does not see, since the library is not built with it) breaks them.

#include <cstddef>

namespace test {

// How many deleted blocks had their guard broken since the program started.
std::size_t BrokenHeapGuards();
// How many bytes `new` has given since the program started, counting blocks since deleted.
std::size_t BytesGivenByNew();

}  // namespace test
