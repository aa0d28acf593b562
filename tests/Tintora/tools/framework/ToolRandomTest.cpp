// A random number in a range is the low end and the integer part of the chance times the range, and a half.

#include <gtest/gtest.h>

#include "Tintora/tools/framework/ToolContext.h"

namespace test {
namespace {

using namespace Tintora;

class Given final : public ToolRandom {
public:
    explicit Given(float chance) : mChance(chance) {}
    long NextWhole() override { return 0; }
    float Next() override { return mChance; }

private:
    float mChance;
};

TEST(ToolRandom, ARangeTakesTheIntegerPartOfAHalfMoreThanItsShareAlsoWhenItRunsDown) {
    struct Case {
        float chance;
        int low, high, expected;
    };
    const Case kCases[] = {
        {0.0F, -3, 3, -3}, {1.0F, -3, 3, 3}, {0.25F, 0, 10, 3}, {0.2F, 0, 10, 2},
        {0.5F, 0, 3, 2},   {0.9F, 5, 3, 4},  {0.2F, 5, 3, 5},
    };
    for (const Case& c : kCases) {
        Given random(c.chance);
        EXPECT_EQ(random.InRange(c.low, c.high), c.expected) << c.chance << " of " << c.low << " to " << c.high;
    }
}

}  // namespace
}  // namespace test
