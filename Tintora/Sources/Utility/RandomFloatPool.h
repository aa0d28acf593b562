#pragma once

#include <cmath>
#include <vector>

namespace Tintora {

// Random numbers drawn ahead of time, while the program is idle, for the tools and animations that use many.
class RandomFloatPool {
public:
    // From 0 to 1, both included.
    float Next();
    // From 0 to `last`: the integer part of a half more, which is the nearest for a `last` above 0.
    int NextUpTo(int last) { return static_cast<int>(std::trunc(Next() * static_cast<float>(last) + 0.5F)); }

    void TopUp();
    // Drops what was drawn ahead, so that the numbers that follow depend on the seed alone.
    void Seed(unsigned seed);
    std::size_t GetSize() const { return mValues.size(); }

private:
    std::vector<float> mValues;
};

RandomFloatPool& GetRandomFloatPool();

}  // namespace Tintora
