#pragma once

// The program's helper processes, and the private channel over which each talks to the process that started it.

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/base/Value.h"

namespace platform {

// Property lists over a socket, each preceded by its length. One thread may send while another receives.
class MessageChannel {
public:
    explicit MessageChannel(int socket) : mSocket(socket) {}
    MessageChannel(const MessageChannel&) = delete;
    MessageChannel& operator=(const MessageChannel&) = delete;
    ~MessageChannel();

    // In a helper: the channel that it was started with. Null when it was started in any other way.
    static std::unique_ptr<MessageChannel> ToParent();

    // False when the other side is gone.
    bool Send(const Value& message);
    // Nothing when no whole message has come in that much real time, or the channel has ended.
    std::optional<Value> Receive(std::chrono::milliseconds patience = {});
    // Whether Receive has met the end: the other side is gone, or sent what is no message.
    bool HasEnded() const { return mEnded; }
    // Ends the channel for both sides, waking a thread that waits in Receive.
    void Shutdown();

private:
    std::optional<Value> TakeMessage();

    int mSocket = -1;
    Bytes mUnread;
    bool mEnded = false;
};

// A running helper. When the object goes the channel ends, and a helper that does not then leave is killed.
class HelperProcess {
public:
    // Null when the program cannot be started.
    static std::unique_ptr<HelperProcess> Start(const std::filesystem::path& program,
                                                const std::vector<std::string>& arguments = {});
    ~HelperProcess();

    MessageChannel& Channel() { return mChannel; }
    int ProcessId() const { return mProcessId; }

private:
    HelperProcess(int processId, int socket) : mProcessId(processId), mChannel(socket) {}

    int mProcessId = 0;
    MessageChannel mChannel;
};

}  // namespace platform
