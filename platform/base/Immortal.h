#pragma once

namespace platform {

// The one instance of a module's state, made on first use and never destroyed, so that the constructors and
// destructors of static objects may use it in any order.
template <typename State>
State& Immortal() {
    static State& state = *new State();
    return state;
}

}  // namespace platform
