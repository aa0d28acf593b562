/*
 * Checks when a ServiceHolder makes its service and which holder a static look-up finds. The
 * service is made on first use and can be found only while its holder lives; with several holders
 * the newest one living counts. A small counter class records how often it was made and what a
 * look-up gave during its destruction.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Tintora/Sources/Utility/ServiceHolder.h"

namespace Tintora {
namespace {

struct Counter {
    // Shared by all counters in the program, so a test that relies on it has to reset it first.
    static inline int made = 0;
    // What Find answered while the counter went.
    static inline const Counter* foundWhileGoing = nullptr;

    explicit Counter(int start = 0) : value(start) { ++made; }
    // Looks itself up while being destroyed, when its holder must no longer give it out.
    ~Counter() { foundWhileGoing = ServiceHolder<Counter>::Find(); }

    int value = 0;
};

TEST(ServiceHolder, MakesItsServiceOnFirstUseAndIsFoundOnlyWhileItLives) {
    Counter::made = 0;
    EXPECT_EQ(ServiceHolder<Counter>::Find(), nullptr);
    {
        const ServiceHolder<Counter> holder([] { return std::make_unique<Counter>(7); });
        EXPECT_EQ(Counter::made, 0);
        // FindMade only looks and makes nothing, unlike Find on the next line, which runs the
        // maker.
        EXPECT_EQ(ServiceHolder<Counter>::FindMade(), nullptr);
        Counter* const found = ServiceHolder<Counter>::Find();
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->value, 7);
        EXPECT_EQ(&holder.Get(), found);
        EXPECT_EQ(ServiceHolder<Counter>::FindMade(), found);
        // Find, Get and FindMade have all been used by now, yet the maker ran once.
        EXPECT_EQ(Counter::made, 1);
    }
    // A service that calls back as it goes finds nothing, as it would find no application.
    EXPECT_EQ(Counter::foundWhileGoing, nullptr);
    EXPECT_EQ(ServiceHolder<Counter>::Find(), nullptr);
}

TEST(ServiceHolder, TheNewestHolderIsFoundWhicheverGoesFirst) {
    // The inner function keeps its own copy of the number, as it is called long after maker has
    // returned.
    const auto maker = [](int value) { return [value] { return std::make_unique<Counter>(value); }; };
    auto older = std::make_unique<ServiceHolder<Counter>>(maker(1));
    {
        const ServiceHolder<Counter> newer(maker(2));
        EXPECT_EQ(ServiceHolder<Counter>::Find()->value, 2);
    }
    // With the newer holder gone, the look-up falls back to the older one.
    EXPECT_EQ(ServiceHolder<Counter>::Find()->value, 1);

    const ServiceHolder<Counter> newer(maker(3));
    // Now the older holder goes first, so holders need not go in the reverse order of their
    // making.
    older.reset();
    EXPECT_EQ(ServiceHolder<Counter>::Find()->value, 3);
}

}  // namespace
}  // namespace Tintora
