#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace test {

// Why what the program holds from the allocator cannot be counted here, or null when it can: the sanitizers' allocator
// keeps figures of its own, and an allocator put in place of the system's (as memcheck does) may keep none.
const char* WhyTheHeapIsNotCounted();

// Whether this process counts exactly what the program holds, as one whose allocator keeps no cache of the blocks that
// each thread frees. The allocator keeps up to seven blocks of each size up to 1,032 bytes that a thread frees in a
// cache of that thread, for its next blocks of the size, and counts them as held: what lies there moves with whatever
// each thread freed last, by up to some 230 KiB a thread, and fills slowly as sizes seldom freed come by, so that a use
// which keeps nothing seemed to keep some 80 bytes each time over a thousand. When this process counts them, the run
// of the current test alone in a process that does not is made here, and it must pass.
bool CountsExactlyWhatIsHeld();

// How much more the program holds from the allocator after each of a number of uses of something.
struct HeapGrowth {
    std::vector<std::ptrdiff_t> ofEachUse;

    std::ptrdiff_t Total() const;
    std::ptrdiff_t Mean() const;
    // The middle use, which leaves out the steps that the program's own lists take now and then.
    std::ptrdiff_t Middle() const;
};

HeapGrowth MeasureHeapGrowth(int uses, const std::function<void()>& use);

// Uses `what` ten times, then a hundred more, and expects those to keep less than 40 KiB each on average and the middle
// one less than `middleLimit`.
void ExpectEachUseKeepsLittle(std::string_view what, std::ptrdiff_t middleLimit, const std::function<void()>& use);

}  // namespace test
