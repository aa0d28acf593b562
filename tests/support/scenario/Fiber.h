#pragma once

#include <ucontext.h>

#include <functional>
#include <memory>

namespace test {

// A function with a stack of its own, which takes turns with its caller on the same thread. It must not let an
// exception out.
class Fiber {
public:
    explicit Fiber(std::function<void()> function);
    Fiber(const Fiber&) = delete;
    Fiber& operator=(const Fiber&) = delete;
    ~Fiber();

    // Runs it until it yields or ends.
    void Resume();
    // For the function: returns at the next Resume.
    void Yield();
    bool IsRunning() const { return mRunning; }
    bool HasEnded() const { return mEnded; }

private:
    struct Side {
        ucontext_t context{};
        const void* stack = nullptr;
        std::size_t stackSize = 0;
    };
    static void Enter();
    void Switch(Side& from, Side& to);

    std::function<void()> mFunction;
    std::unique_ptr<std::byte[]> mStack;
    Side mOwn;
    Side mCaller;
    bool mRunning = false;
    bool mEnded = false;
    unsigned mValgrindStack = 0;
};

}  // namespace test
