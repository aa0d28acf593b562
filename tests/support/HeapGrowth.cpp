/*
 * Measures how much more heap a piece of code holds after each run, by reading the allocator's
 * figure before and after it. MeasureHeapGrowth fills the list that Total, Mean and Middle work
 * from, and ExpectEachUseKeepsLittle holds the last two against limits. The figures mean something
 * only where WhyTheHeapIsNotCounted gives null.
 */
#include "tests/support/HeapGrowth.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/system/Memory.h"
#include "tests/support/Programs.h"

namespace test {

bool CountsExactlyWhatIsHeld() {
    constexpr std::string_view kNoCacheOfEachThread = "glibc.malloc.tcache_count=0";
    const char* const tunables = std::getenv("GLIBC_TUNABLES");
    const std::string others = tunables ? tunables : "";
    if (others.find(kNoCacheOfEachThread) != std::string::npos) return true;
    // glibc reads its tunables as a process starts, so only a new process can be given this one.
    // Tunables already set are kept, parted by ':', and the new process finds the setting above
    // and goes on with the test.
    return InProcessOfItsOwn("GLIBC_TUNABLES",
                             (others.empty() ? "" : others + ':') + std::string(kNoCacheOfEachThread));
}

const char* WhyTheHeapIsNotCounted() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return "The sanitizers' allocator keeps its own figures.";
#else
    return platform::HeapBytesInUse() == 0 ? "The allocator in use keeps no count." : nullptr;
#endif
}

std::ptrdiff_t HeapGrowth::Total() const {
    return std::accumulate(ofEachUse.begin(), ofEachUse.end(), std::ptrdiff_t{0});
}

std::ptrdiff_t HeapGrowth::Mean() const {
    return ofEachUse.empty() ? 0 : Total() / std::ssize(ofEachUse);
}

std::ptrdiff_t HeapGrowth::Middle() const {
    if (ofEachUse.empty()) return 0;
    std::vector<std::ptrdiff_t> sorted = ofEachUse;
    // Works on a copy, so that the uses stay in their order. Of 100 uses it takes index 50, the
    // upper of the two middle ones.
    std::ranges::nth_element(sorted, sorted.begin() + std::ssize(sorted) / 2);
    return sorted[sorted.size() / 2];
}

HeapGrowth MeasureHeapGrowth(int uses, const std::function<void()>& use) {
    HeapGrowth growth;
    // Reserved first, or the list's own growth would count towards the uses after each time it grows.
    growth.ofEachUse.reserve(uses);
    for (int time = 0; time < uses; ++time) {
        // Signed, since a use that frees more than it takes gives a negative growth.
        const auto before = static_cast<std::ptrdiff_t>(platform::HeapBytesInUse());
        use();
        growth.ofEachUse.push_back(static_cast<std::ptrdiff_t>(platform::HeapBytesInUse()) - before);
    }
    return growth;
}

void ExpectEachUseKeepsLittle(std::string_view what, std::ptrdiff_t middleLimit, const std::function<void()>& use) {
    // What is set up once, on the first uses, is left out of the figures.
    for (int time = 0; time < 10; ++time) use();
    constexpr int kTimes = 100;
    const HeapGrowth grown = MeasureHeapGrowth(kTimes, use);
    EXPECT_LT(grown.Mean(), 40 * 1024) << grown.Total() << " bytes more after " << kTimes << " of " << what;
    EXPECT_LT(grown.Middle(), middleLimit) << "bytes more after the middle use of " << what;
}

}  // namespace test
