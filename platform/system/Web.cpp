/*
 * Checks web addresses, hands pages and folders to the desktop's own tools, probes for a route to
 * a host and starts HTTP requests. Pages and requests both pass through IsWebAddress first, so
 * other schemes get no further. The request itself is made in a module that is loaded on demand,
 * which leaves only its entry point to be looked up here.
 */
#include "platform/system/Web.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <QUrl>
#include <algorithm>
#include <cctype>

#include "platform/system/Modules.h"
#include "platform/system/Programs.h"
#include "platform/windows/Application.h"

namespace platform {

bool IsWebAddress(const std::string& address) {
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    // QUrl gives the scheme in lower case, so HTTP in capitals passes too; a mailto address fails
    // for want of a host.
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

bool OpenWebPage(const std::string& address) {
    return IsWebAddress(address) && StartProgram("xdg-open", {address});
}

bool OpenFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // With an error code, a path that cannot be examined gives false instead of throwing.
    return std::filesystem::is_directory(folder, error) &&
           StartProgram("xdg-open",
                        {QUrl::fromLocalFile(QString::fromStdString(folder.string())).toString().toStdString()});
}

bool CanOpenFolders() {
    std::string handler;
    if (RunProgram("xdg-mime", {"query", "default", "inode/directory"}, handler) != 0) return false;
    // An answer of nothing but a line break means that no program is set. The cast is needed
    // because isspace is undefined for negative values.
    return std::ranges::any_of(handler, [](char c) { return !std::isspace(static_cast<unsigned char>(c)); });
}

bool IsHostReachable(const std::string& numericAddress) {
    constexpr int kAnyPort = 9;
    sockaddr_in host{.sin_family = AF_INET, .sin_port = htons(kAnyPort)};
    // Only dotted IPv4 numbers parse; a host name gives false without being looked up.
    if (inet_pton(AF_INET, numericAddress.c_str(), &host.sin_addr) != 1) return false;
    // Connecting a datagram socket only looks up the route.
    const int probe = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (probe < 0) return false;
    const bool reachable = connect(probe, reinterpret_cast<const sockaddr*>(&host), sizeof host) == 0;
    close(probe);
    return reachable;
}

std::unique_ptr<HttpRequest> HttpRequest::Get(const std::string& address, Listener listener) {
    if (!IsWebAddress(address)) return nullptr;
    StartApplication();
    auto* const start =
        FindModuleFunction<HttpRequest*(const std::string&, Listener&)>("CrayoniaNetwork", "StartHttpRequest");
    // The symbol lookup checks no types, so the module's function must match the signature given
    // above exactly. The pointer it returns becomes the caller's to delete.
    return std::unique_ptr<HttpRequest>(start ? start(address, listener) : nullptr);
}

}  // namespace platform
