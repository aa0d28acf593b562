#pragma once

// Other programs, found on the search path and started with an argument list, never through a shell. Each is started
// by posix_spawn, whose child runs only inside the C library until it becomes the new program: nothing of ours runs in
// a copy of this process, whatever other threads hold at that moment. Standard input is empty.

#include <chrono>
#include <string>
#include <vector>

namespace platform {

// Waits for the program's end. Its exit status; -1 when it could not be started or did not exit by itself.
int RunProgram(const std::string& program, const std::vector<std::string>& arguments);

// The same, keeping what the program writes on its standard output, up to a megabyte of it.
int RunProgram(const std::string& program, const std::vector<std::string>& arguments, std::string& output);

// Leaves the program running in a session of its own, and reaps it when it ends. False when it could not be started.
bool StartProgram(const std::string& program, const std::vector<std::string>& arguments);
// The same for a program that either fails at once or hands its work on: false also when it ends in failure within
// `grace`. It holds the caller up until then, or less when the program ends well sooner.
bool StartProgramThatMayFail(const std::string& program, const std::vector<std::string>& arguments,
                             std::chrono::milliseconds grace);

// In a session without a message bus, the toolkit and the sound library would each have one launched, forking this
// whole process to try. This keeps them from it; the programs started here still see the session as it was. To be
// called before any other thread starts.
void KeepFromLaunchingMessageBus();

}  // namespace platform
