/*
 * Plays the update site for the tests: construction binds, listens and, given a body, starts a
 * thread that waits for one client; destruction ends that thread before closing the socket. The
 * address stays empty if the set-up fails.
 */
#pragma once

#include <arpa/inet.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <thread>

namespace test {

// A web server on the loopback address that answers one request with `body`, or, without one, never answers.
class UpdateServer {
public:
    explicit UpdateServer(const std::optional<std::string>& body) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* const generic = reinterpret_cast<sockaddr*>(&address);
        // The port was left at 0, so the system picks a free one, which getsockname reads back.
        if (bind(mSocket, generic, size) != 0 || listen(mSocket, 1) != 0 || getsockname(mSocket, generic, &size) != 0)
            return;
        mAddress = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/update";
        if (body) mThread = std::thread([this, body] { Answer(*body); });
    }

    ~UpdateServer() {
        // Wakes a thread still blocked in accept, which would otherwise keep join waiting.
        shutdown(mSocket, SHUT_RDWR);
        if (mThread.joinable()) mThread.join();
        close(mSocket);
    }

    const std::string& Address() const { return mAddress; }

private:
    void Answer(const std::string& body) const {
        const int client = accept(mSocket, nullptr, nullptr);
        if (client < 0) return;
        std::string request;
        // Reads up to the blank line that ends the request's headers.
        for (char byte = 0; !request.ends_with("\r\n\r\n") && recv(client, &byte, 1, 0) == 1;) request += byte;
        const std::string reply =
            "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(client);
    }

    int mSocket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::string mAddress;
    std::thread mThread;
};

}  // namespace test
