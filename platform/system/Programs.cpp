/*
 * Starts other programs through one spawning helper and either waits for their end, collects their
 * output or leaves them running. Each child that starts is waited for, on the caller's thread or
 * on a detached one, so that it does not stay behind as a zombie. The children get this process's
 * environment, less the bus address that KeepFromLaunchingMessageBus may have put there for this
 * process alone.
 */
#include "platform/system/Programs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

extern char** environ;

namespace platform {
namespace {

constexpr std::size_t kMostOutput = 1 << 20;
constexpr const char* kBusAddressVariable = "DBUS_SESSION_BUS_ADDRESS";
constexpr const char* kNoBus = "disabled:";

// Set only when the variable was added here, so an identical value that the user had set is still
// passed on.
bool gKeptFromBus = false;

// This process's environment, without what KeepFromLaunchingMessageBus added.
std::vector<char*> EnvironmentForOthers() {
    const std::string added = std::string(kBusAddressVariable) + '=' + kNoBus;
    std::vector<char*> variables;
    for (char** variable = environ; *variable; ++variable) {
        if (!gKeptFromBus || added != *variable) variables.push_back(*variable);
    }
    variables.push_back(nullptr);
    return variables;
}

// `output` is the write end of a pipe for the program's standard output, or -1 to leave it as this process has it.
std::optional<pid_t> Spawn(const std::string& program, const std::vector<std::string>& arguments, short flags,
                           int output = -1) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The copy made by dup2 does not inherit close-on-exec, so it stays open in the new program
    // while both original ends of the pipe close.
    if (output >= 0) posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, flags);
    pid_t child = 0;
    const std::vector<char*> environment = EnvironmentForOthers();
    const int failure = posix_spawnp(&child, program.c_str(), &actions, &attributes, argv.data(), environment.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) return std::nullopt;
    return child;
}

int AwaitEnd(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        // A signal may interrupt the wait, which then starts over; other errors mean that there is
        // no status to be had.
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

int RunProgram(const std::string& program, const std::vector<std::string>& arguments) {
    const std::optional<pid_t> child = Spawn(program, arguments, 0);
    return child ? AwaitEnd(*child) : -1;
}

int RunProgram(const std::string& program, const std::vector<std::string>& arguments, std::string& output) {
    output.clear();
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return -1;
    const std::optional<pid_t> child = Spawn(program, arguments, 0, ends[1]);
    // The read below meets the end of the output only when no write end is open, so this process
    // must close its own first.
    close(ends[1]);
    if (!child) {
        close(ends[0]);
        return -1;
    }
    char buffer[4096];
    for (;;) {
        const ssize_t count = read(ends[0], buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        // Past the limit the loop reads on but appends nothing, since a program facing a full pipe
        // would block and never end. With 1,048,000 bytes held and 4,096 read, the last 576 that
        // fit are kept.
        output.append(buffer, std::min(static_cast<std::size_t>(count), kMostOutput - output.size()));
    }
    close(ends[0]);
    return AwaitEnd(*child);
}

bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) {
    // With no grace the deadline has passed at the first test, so the exit status is never looked
    // at.
    return StartProgramThatMayFail(program, arguments, std::chrono::milliseconds(0));
}

bool StartProgramThatMayFail(const std::string& program, const std::vector<std::string>& arguments,
                             std::chrono::milliseconds grace) {
    const std::optional<pid_t> child = Spawn(program, arguments, POSIX_SPAWN_SETSID);
    if (!child) return false;
    const auto deadline = std::chrono::steady_clock::now() + grace;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        const pid_t ended = waitpid(*child, &status, WNOHANG);
        if (ended == *child) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        // The child can no longer be waited for, so how it ended is unknown and it counts as
        // started.
        if (ended < 0 && errno != EINTR) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Takes the process number by value, as it outlives this call.
    std::thread([pid = *child] { AwaitEnd(pid); }).detach();
    return true;
}

void KeepFromLaunchingMessageBus() {
    if (std::getenv(kBusAddressVariable)) return;
    // The bus library looks for a bus there by itself.
    std::error_code ignored;
    const char* const runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", ignored)) return;
    // Any value present, even an empty one, has already ended the function above, so this adds the
    // variable and never replaces one.
    gKeptFromBus = setenv(kBusAddressVariable, kNoBus, 0) == 0;
}

}  // namespace platform
