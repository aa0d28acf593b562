/*
 * Starts a helper with one end of a socket pair and exchanges length-prefixed property lists with
 * it. Start puts the helper's end at a fixed descriptor, where ToParent picks it up. Receive
 * gathers bytes in mUnread until TakeMessage can cut a whole message from them. Once mEnded is
 * set, Receive reads no more.
 */
#include "platform/system/HelperProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "platform/base/BigEndian.h"
#include "platform/base/PropertyList.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using RealClock = std::chrono::steady_clock;

constexpr int kHelperSocket = 3;
constexpr std::size_t kLargestMessage = 256 << 20;
constexpr std::size_t kReadSize = 64 << 10;
constexpr auto kTimeToLeave = 200ms;

}  // namespace

MessageChannel::~MessageChannel() {
    close(mSocket);
}

std::unique_ptr<MessageChannel> MessageChannel::ToParent() {
    ucred peer{};
    socklen_t size = sizeof peer;
    // The kernel keeps the credentials of the process that made the socket pair, so only a
    // descriptor that came from the present parent passes.
    if (getsockopt(kHelperSocket, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.pid != getppid()) return nullptr;
    fcntl(kHelperSocket, F_SETFD, FD_CLOEXEC);
    return std::make_unique<MessageChannel>(kHelperSocket);
}

bool MessageChannel::Send(const Value& message) {
    const Bytes body = SerializePropertyList(message, PropertyListFormat::kBinary);
    Bytes packet;
    BigEndianWriter writer(packet);
    writer.U32(body.size());
    writer.Write(body);
    // A stream socket may take only part of the packet, so the rest is sent in turn. MSG_NOSIGNAL
    // turns a vanished reader into an error instead of a fatal SIGPIPE.
    for (ByteSpan rest = packet; !rest.empty();) {
        const ssize_t sent = send(mSocket, rest.data(), rest.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno != EINTR) return false;
        if (sent > 0) rest = rest.subspan(sent);
    }
    return true;
}

std::optional<Value> MessageChannel::Receive(std::chrono::milliseconds patience) {
    const RealClock::time_point deadline = RealClock::now() + patience;
    while (!mEnded) {
        if (std::optional<Value> message = TakeMessage()) return message;
        // Rounded up, so that a last 0.4 ms waits 1 ms and does not count as over. With no
        // patience left, poll still reports bytes that have already arrived.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - RealClock::now());
        pollfd watched{mSocket, POLLIN, 0};
        const int ready = mEnded ? 0 : poll(&watched, 1, static_cast<int>(std::max(left, 0ms).count()));
        if (ready == 0) break;
        if (ready < 0) continue;

        std::uint8_t buffer[kReadSize];
        const ssize_t count = recv(mSocket, buffer, sizeof buffer, 0);
        if (count > 0) mUnread.insert(mUnread.end(), buffer, buffer + count);
        mEnded = count == 0 || (count < 0 && errno != EINTR);
    }
    return std::nullopt;
}

std::optional<Value> MessageChannel::TakeMessage() {
    BigEndianReader reader(mUnread);
    const std::size_t length = reader.U32();
    const ByteSpan body = reader.Take(length);
    // An oversized length ends the channel before its body is awaited, which bounds what mUnread
    // gathers.
    mEnded = length > kLargestMessage;
    if (!reader.Ok()) return std::nullopt;
    // The body is a view into mUnread, so it is parsed before those bytes are erased. Bytes of a
    // following message stay for the next call.
    std::optional<Value> message = ParsePropertyList(body);
    mUnread.erase(mUnread.begin(), mUnread.begin() + static_cast<std::ptrdiff_t>(reader.Position()));
    mEnded = !message;
    return message;
}

void MessageChannel::Shutdown() {
    shutdown(mSocket, SHUT_RDWR);
}

std::unique_ptr<HelperProcess> HelperProcess::Start(const std::filesystem::path& program,
                                                    const std::vector<std::string>& arguments) {
    int sockets[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0) return nullptr;
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both ends close on exec, but the duplicate made here does not, so it is the one the helper
    // keeps.
    posix_spawn_file_actions_adddup2(&actions, sockets[1], kHelperSocket);
    pid_t processId = 0;
    const int error = posix_spawn(&processId, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // If this process kept the helper's end open, Receive would never see the stream end when the
    // helper exits.
    close(sockets[1]);
    if (error == 0) return std::unique_ptr<HelperProcess>(new HelperProcess(processId, sockets[0]));
    close(sockets[0]);
    return nullptr;
}

HelperProcess::~HelperProcess() {
    mChannel.Shutdown();
    const RealClock::time_point deadline = RealClock::now() + kTimeToLeave;
    // Zero means the helper is still running. Past the deadline it is killed, and the loop goes on
    // until waitpid has collected it, so no zombie is left.
    while (waitpid(mProcessId, nullptr, WNOHANG) == 0) {
        if (RealClock::now() > deadline) kill(mProcessId, SIGKILL);
        std::this_thread::sleep_for(2ms);
    }
}

}  // namespace platform
