#pragma once

#include <climits>

// A function to run at start-up; always a static object. Hooks run by ascending priority, and among equals the last
// one registered runs first.
class zfxStartupHook {
public:
    // Zero for success.
    using Function = int (*)();

    static constexpr int kBindingPriority = -3000;
    static constexpr int kLastBeforeSystemStartup = -1000;
    static constexpr int kLastBeforeInit = 0;

    zfxStartupHook(Function function, int priority);
    zfxStartupHook(const zfxStartupHook&) = delete;
    zfxStartupHook& operator=(const zfxStartupHook&) = delete;

    // Runs the hooks up to this priority that have not run yet. False as soon as one fails.
    [[nodiscard]] static bool runUpTo(int priority = INT_MAX);

private:
    zfxStartupHook* mNext = nullptr;
    Function mFunction = nullptr;
    int mPriority = 0;
};
