#include "tests/support/scenario/Fiber.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif
#if __has_include(<valgrind/valgrind.h>)
#include <valgrind/valgrind.h>
#endif

namespace test {
namespace {

constexpr std::size_t kStackSize = 8 << 20;

Fiber* sStarting = nullptr;

// The address sanitizer has to be told which stack is in use.
#ifdef __SANITIZE_ADDRESS__
constexpr auto StartSwitch = __sanitizer_start_switch_fiber;
constexpr auto FinishSwitch = __sanitizer_finish_switch_fiber;
#else
void StartSwitch(void**, const void*, std::size_t) {}
void FinishSwitch(void*, const void**, std::size_t*) {}
#endif

}  // namespace

Fiber::Fiber(std::function<void()> function)
    : mFunction(std::move(function)), mStack(std::make_unique_for_overwrite<std::byte[]>(kStackSize)) {
    getcontext(&mOwn.context);
    mOwn.stack = mOwn.context.uc_stack.ss_sp = mStack.get();
    mOwn.stackSize = mOwn.context.uc_stack.ss_size = kStackSize;
    makecontext(&mOwn.context, Enter, 0);
    // And memcheck, to which a switch of stacks looks like a deep call or return otherwise, after which what the other
    // stack holds reads as never written.
#ifdef VALGRIND_STACK_REGISTER
    mValgrindStack = VALGRIND_STACK_REGISTER(mStack.get(), mStack.get() + kStackSize);
#endif
}

Fiber::~Fiber() {
#ifdef VALGRIND_STACK_DEREGISTER
    VALGRIND_STACK_DEREGISTER(mValgrindStack);
#endif
}

void Fiber::Resume() {
    sStarting = this;
    mRunning = true;
    Switch(mCaller, mOwn);
    mRunning = false;
}

void Fiber::Yield() {
    Switch(mOwn, mCaller);
}

void Fiber::Enter() {
    Fiber& fiber = *sStarting;
    FinishSwitch(nullptr, &fiber.mCaller.stack, &fiber.mCaller.stackSize);
    fiber.mFunction();
    fiber.mEnded = true;
    fiber.Yield();
}

void Fiber::Switch(Side& from, Side& to) {
    void* frames = nullptr;
    StartSwitch(&frames, to.stack, to.stackSize);
    swapcontext(&from.context, &to.context);
    FinishSwitch(frames, nullptr, nullptr);
}

}  // namespace test
