/*
 * Serves random floats from a stock that TopUp fills, and draws one on the spot when the stock is
 * empty.
 */
#include "Tintora/Sources/Utility/RandomFloatPool.h"

#include <algorithm>
#include <cstdlib>

namespace Tintora {
namespace {

constexpr std::size_t kLimit = 10000;
constexpr std::size_t kValuesPerTopUp = 100;

float Draw() {
    constexpr double kScale = 1.0 / 2147483647;
    return static_cast<float>(static_cast<double>(random()) * kScale);
}

}  // namespace

float RandomFloatPool::Next() {
    if (mValues.empty()) return Draw();
    const float value = mValues.back();
    mValues.pop_back();
    return value;
}

void RandomFloatPool::TopUp() {
    mValues.reserve(kLimit);
    // At most 100 a call and 10000 in all: a stock of 9950 gets 50 more, and a full one none. The
    // subtraction cannot wrap, as the stock grows only here.
    std::generate_n(std::back_inserter(mValues), std::min(kValuesPerTopUp, kLimit - mValues.size()), Draw);
}

void RandomFloatPool::Seed(unsigned seed) {
    srandom(seed);
    mValues.clear();
}

RandomFloatPool& GetRandomFloatPool() {
    static RandomFloatPool pool;
    return pool;
}

}  // namespace Tintora
