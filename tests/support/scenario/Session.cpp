#include "tests/support/scenario/Session.h"

#include <gtest/gtest.h>

#include "Tintora/application/RApplication.h"
#include "Tintora/application/startup/RunApplication.h"
#include "Tintora/document/pages/RPage.h"
#include "platform/events/EventLoop.h"
#include "platform/events/Timer.h"

namespace test {
namespace {

using platform::WaitReason;

// Enough idle passes for an event's messages to be delivered and its drawing shown.
constexpr int kRestsToSettle = 4;
// After this long, an animation that keeps the loop to itself is taken to be waiting for the user.
constexpr std::chrono::seconds kLongestAnimation{30};
constexpr std::chrono::milliseconds kHeartbeat{100};

struct ScriptAbandoned {};
struct ScriptEnded : std::runtime_error {
    ScriptEnded() : runtime_error("the script has ended") {}
};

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
    // The clock moves from timer to timer, and a program in the background has none.
    platform::Timer heartbeat([] {});
    heartbeat.Start(kHeartbeat, kHeartbeat);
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

void Session::EndProgram(WaitReason reason) {
    // A loop that quitting does not end is unwound, down to the program's orderly shut-down.
    if (reason != WaitReason::kEvents || std::exchange(mAskedToQuit, true)) throw ScriptEnded();
    if (Tintora::RPage* const page = Tintora::App().GetCurrentPage()) page->SetModified(false);
    platform::PostEvent(platform::MakeEvent(platform::EventKind::kQuit));
}

void Session::OnWait(WaitReason reason) {
    const bool busy = reason == WaitReason::kPolling || reason == WaitReason::kDelay;
    if (mScript.IsRunning()) {
        if (!busy) Fail("The script called something that waits for the user. Wrap the call in Do().");
        return;
    }
    if (mScript.HasEnded()) {
        if (!busy) EndProgram(reason);
        return;
    }
    const platform::Duration late = platform::Now() - mWakeTime;
    if (late.count() < 0 || (busy && !mButtonDown && late < kLongestAnimation)) return;
    if (--mRestsLeft <= 0) mScript.Resume();
}

}  // namespace test
