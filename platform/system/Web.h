#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/base/Bytes.h"

namespace platform {

bool IsWebAddress(const std::string& address);
// In the user's browser. Refuses all but http and https addresses.
bool OpenWebPage(const std::string& address);
// Shows a folder in the desktop's file manager. False when it is no folder or nothing could be started.
bool OpenFolder(const std::filesystem::path& folder);
// Whether the desktop names a program that shows folders.
bool CanOpenFolders();

// Whether the system knows a way to a numeric IPv4 address. Nothing is sent.
bool IsHostReachable(const std::string& numericAddress);

// A GET request, through the system's proxy. It ends when the object goes.
class HttpRequest {
public:
    struct Listener {
        std::function<void(ByteSpan)> received;
        // Complete when the server has said all it had to say, whatever its status.
        std::function<void(bool complete)> ended;
    };

    // The listener is called on the main thread while the program waits, and may destroy the request. Null when the
    // request cannot be made. The network library is loaded at the first call.
    static std::unique_ptr<HttpRequest> Get(const std::string& address, Listener listener);
    virtual ~HttpRequest() = default;
};

}  // namespace platform
