#pragma once

#include <utility>

namespace platform {

// Runs a function when the scope ends, however it ends, unless dismissed before.
template <typename Function>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Function function) : mFunction(std::move(function)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() {
        if (mArmed) mFunction();
    }

    void Dismiss() { mArmed = false; }

private:
    Function mFunction;
    bool mArmed = true;
};

}  // namespace platform
