#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QSocketNotifier>
#include <QWidget>
#include <cstring>

#include "platform/base/ScopeExit.h"
#include "platform/events/EventLoop.h"
#include "platform/files/Folders.h"
#include "platform/windows/Application.h"
#include "platform/windows/Window.h"

// Copies that share a preferences folder meet at a socket in the abstract name space, which leaves no file behind after
// a crash. A hand-over is one message: a version byte, then each path with a NUL after it.

namespace platform {
namespace {

constexpr char kMessageVersion = 1;
constexpr std::size_t kMaxMessageSize = 128 * 1024;
constexpr timeval kPatience{.tv_sec = 1, .tv_usec = 0};

sockaddr_un MeetingPoint() {
    const auto folder = QByteArray::fromStdString(PreferencesFolder().string());
    const QByteArray name = "Crayonia-" + QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex();
    sockaddr_un address{.sun_family = AF_UNIX};
    std::memcpy(address.sun_path + 1, name.data(), static_cast<std::size_t>(name.size()));
    return address;
}

// Anyone on the machine can use any name in that space.
bool PeerIsThisUser(int socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == getuid();
}

bool Send(int socket, const std::vector<std::string>& documents) {
    std::string message(1, kMessageVersion);
    for (const std::string& path : documents) message += path + '\0';
    return message.size() <= kMaxMessageSize && send(socket, message.data(), message.size(), MSG_NOSIGNAL) > 0;
}

void Receive(int listener) {
    const int socket = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (socket < 0) return;
    const ScopeExit closer([&] { close(socket); });
    if (!PeerIsThisUser(socket)) return;

    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &kPatience, sizeof kPatience);
    QByteArray message(kMaxMessageSize, '\0');
    const ssize_t size = recv(socket, message.data(), kMaxMessageSize, 0);
    if (size <= 0 || message.front() != kMessageVersion) return;

    Event event = MakeEvent(EventKind::kOpenDocuments);
    for (const QByteArray& path : message.mid(1, size - 1).split('\0'))
        if (!path.isEmpty()) event.documents.push_back(path.toStdString());
    if (event.documents.empty()) event.kind = EventKind::kOpenApplication;
    PostEvent(std::move(event));

    // An alert or dialog that is waiting for an answer must stay above the window that it belongs to, or the program
    // would seem to hang.
    QWidget* const owner = Window::DialogParent();
    QWidget* const waiting = QApplication::activeModalWidget();
    for (QWidget* window : {owner, waiting})
        if (window) window->raise();
    if (QWidget* front = waiting ? waiting : owner) front->activateWindow();
}

}  // namespace

bool CheckSingleInstance(const std::vector<std::string>& documents) {
    static bool listening = false;
    if (listening) return false;
    const int socket = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0) return false;

    const sockaddr_un meetingPoint = MeetingPoint();
    const auto* address = reinterpret_cast<const sockaddr*>(&meetingPoint);
    if (bind(socket, address, sizeof meetingPoint) == 0 && listen(socket, SOMAXCONN) == 0) {
        StartApplication();
        auto* notifier = new QSocketNotifier(socket, QSocketNotifier::Read, QCoreApplication::instance());
        QObject::connect(notifier, &QSocketNotifier::activated, [socket] { Receive(socket); });
        listening = true;
        return false;
    }

    const ScopeExit closer([&] { close(socket); });
    return connect(socket, address, sizeof meetingPoint) == 0 && PeerIsThisUser(socket) && Send(socket, documents);
}

}  // namespace platform
