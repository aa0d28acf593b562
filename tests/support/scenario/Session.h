#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/events/TestDriver.h"
#include "tests/support/scenario/Fiber.h"

namespace test {

// One run of the program with a script beside it. The script gets its turn whenever the program has come to rest, in
// whichever of its loops that is.
class Session {
public:
    explicit Session(std::function<void()> script);
    ~Session();
    static Session& Current();

    // Returns when both the program and the script have ended.
    void Run(std::vector<std::string> arguments);

    // The rest is for the script.
    bool IsProgramRunning() const { return mProgramRunning; }
    // Lets the program work for at least that long on the test clock, and then until it has nothing left to do.
    void Settle(platform::Duration atLeast = {});
    void NoteButton(bool down) { mButtonDown = down; }
    // Fails the test and ends the script.
    [[noreturn]] static void Fail(const std::string& problem);

private:
    void EndProgram(platform::WaitReason reason);
    void OnWait(platform::WaitReason reason);

    Fiber mScript;
    platform::Duration mWakeTime{};
    int mRestsLeft = 0;
    bool mButtonDown = false;
    bool mAskedToQuit = false;
    bool mProgramRunning = false;
};

}  // namespace test
