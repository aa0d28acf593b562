#include "tests/support/scenario/Session.h"

#include <gtest/gtest.h>

#include "Tintora/application/startup/RunApplication.h"

namespace test {
namespace {

using platform::WaitReason;

// Enough idle passes for an event's messages to be delivered and its drawing shown.
constexpr int kRestsToSettle = 4;
// After this long, an animation that keeps the loop to itself is taken to be waiting for the user.
constexpr std::chrono::seconds kLongestAnimation{30};

struct ScriptAbandoned {};
struct ScriptEnded {};

Session* sSession = nullptr;

void RunToItsEnd(const std::function<void()>& script) {
    try {
        script();
    } catch (const ScriptAbandoned&) {
    } catch (const std::exception& error) {
        ADD_FAILURE() << "The script threw: " << error.what();
    }
}

}  // namespace

Session::Session(std::function<void()> script)
    : mScript([script = std::move(script)] { RunToItsEnd(script); }), mRestsLeft(kRestsToSettle) {
    sSession = this;
}

Session::~Session() {
    sSession = nullptr;
}

Session& Session::Current() {
    return *sSession;
}

void Session::Run(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "Crayonia");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    platform::SetWaitHook([this](WaitReason reason) { OnWait(reason); });
    mProgramRunning = true;
    const int status = Tintora::RunApplication(static_cast<int>(arguments.size()), argv.data());
    mProgramRunning = false;
    platform::SetWaitHook({});
    if (mScript.HasEnded()) return;
    EXPECT_EQ(status, 0) << "The program's exit status";
    mScript.Resume();
}

void Session::Settle(platform::Duration atLeast) {
    if (!mProgramRunning) Fail("The program has ended.");
    mWakeTime = platform::Now() + atLeast;
    mRestsLeft = kRestsToSettle;
    mScript.Yield();
}

void Session::Fail(const std::string& problem) {
    ADD_FAILURE() << problem;
    throw ScriptAbandoned();
}

void Session::OnWait(WaitReason reason) {
    const bool busy = reason == WaitReason::kPolling || reason == WaitReason::kDelay;
    if (mScript.IsRunning()) {
        if (!busy) Fail("The script called something that waits for the user. Wrap the call in Do().");
        return;
    }
    if (mScript.HasEnded()) {
        // Unwinds whatever loops are open, down to the program's orderly shut-down.
        if (!busy) throw ScriptEnded();
        return;
    }
    const platform::Duration late = platform::Now() - mWakeTime;
    if (late.count() < 0 || (busy && !mButtonDown && late < kLongestAnimation)) return;
    if (--mRestsLeft <= 0) mScript.Resume();
}

}  // namespace test
