#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "frameworks/QNDCheckForUpdates/CheckForUpdates.h"
#include "platform/base/PropertyList.h"
#include "platform/events/Timer.h"
#include "platform/files/Preferences.h"
#include "platform/system/DistributedNotifications.h"
#include "platform/system/Web.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kTimeForFirstByte = 10s;
constexpr auto kTimeForFurtherBytes = 50s;
constexpr std::size_t kLargestAnswer = 1 << 20;
// Tells that the network is there and the request goes out.
constexpr char kBeginNotificationName[] = "CFUCheckForUpdatesBeginNotification";
// Reserved for documentation, so only a default route leads there.
constexpr char kDefaultProbeAddress[] = "192.0.2.1";

// What the request tells its listener.
enum class StreamEvent { kBytesAvailable, kEndOfStream, kError };

class RUpdater {
public:
    // Never destroyed: by the end of the process the toolkit that a request needs is gone.
    static RUpdater& Instance() {
        static auto* const updater = new RUpdater;
        return *updater;
    }

    void CheckForUpdates(const std::string& address, const std::string& object) {
        if (mProbeThread.joinable()) mProbeThread.join();
        mAddress = address;
        mObject = object;
        mProbeAddress = platform::Preferences::Shared().Get(kUpdateProbeAddressKey).AsString(kDefaultProbeAddress);
        // The probe's Begin starts the request; only a probe of this check posts it, and only while one is out.
        mBeginObserver.emplace(kBeginNotificationName, mObject, [this](const platform::Notification&) { OnBegin(); });
        mIsProbing = true;
        try {
            mProbeThread = std::thread(&RUpdater::ProbeThread, this);
        } catch (const std::system_error&) {
            mIsProbing = false;
            mBeginObserver.reset();
            if (!mAddress.empty() && IsNetworkReachable()) {
                mIsCompleted = false;
                if (!StartRequest()) Post(kCFUCheckForUpdatesFailedNotificationName);
            } else {
                Post(kCFUCheckForUpdatesFailedNotificationName);
            }
        }
    }

    void Terminate() {
        mTimeout.Stop();
        mRequest.reset();
        mBody.clear();
        Post(kCFUCheckForUpdatesTerminatedNotificationName);
    }

private:
    // Runs on a thread of its own, and only reads what the check stored before it started.
    void ProbeThread() {
        if (!mAddress.empty() && IsNetworkReachable())
            Post(kBeginNotificationName);
        else
            Post(kCFUCheckForUpdatesFailedNotificationName);
    }

    bool IsNetworkReachable() const { return platform::IsHostReachable(mProbeAddress); }

    void OnBegin() {
        if (!std::exchange(mIsProbing, false)) return;
        mBeginObserver.reset();
        mIsCompleted = false;
        // The caller waits for Completed or Failed, so a request that cannot go out must say so.
        if (!StartRequest()) Post(kCFUCheckForUpdatesFailedNotificationName);
    }

    bool StartRequest() {
        mBody.clear();
        if (mRequest) Terminate();
        mRequest = platform::HttpRequest::Get(
            mAddress,
            {[this](platform::ByteSpan data) { OnStreamEvent(StreamEvent::kBytesAvailable, data); },
             [this](bool complete) { OnStreamEvent(complete ? StreamEvent::kEndOfStream : StreamEvent::kError, {}); }});
        if (!mRequest) return false;
        mTimeout.Start(kTimeForFirstByte);
        return true;
    }

    void OnStreamEvent(StreamEvent event, platform::ByteSpan data) {
        switch (event) {
            case StreamEvent::kBytesAvailable:
                mBody.insert(mBody.end(), data.begin(), data.end());
                mTimeout.Start(kTimeForFurtherBytes);
                if (mBody.size() > kLargestAnswer) CloseStream();
                return;
            case StreamEvent::kEndOfStream:
                ParseAnswer();
                return CloseStream();
            case StreamEvent::kError:
                return CloseStream();
        }
    }

    void OnTimeout() { CloseStream(); }

    // Ends the request, and tells of the failure unless an answer came.
    void CloseStream() {
        mTimeout.Stop();
        mRequest.reset();
        mBody.clear();
        if (!mIsCompleted) Post(kCFUCheckForUpdatesFailedNotificationName);
    }

    void ParseAnswer() {
        if (mBody.empty()) return;
        const platform::Value answer = platform::ParsePropertyList(mBody).value_or(platform::Value());
        mBody.clear();
        if (!answer.IsDictionary()) return;
        mIsCompleted = true;
        Post(kCFUCheckForUpdatesCompletedNotificationName, answer);
    }

    void Post(const char* notification, const platform::Value& answer = {}) const {
        platform::PostNotification({notification, mObject, answer});
    }

    std::string mAddress;
    std::string mObject;
    std::string mProbeAddress;
    std::thread mProbeThread;
    std::optional<platform::NotificationObserver> mBeginObserver;
    bool mIsProbing = false;
    bool mIsCompleted = false;
    std::unique_ptr<platform::HttpRequest> mRequest;
    platform::Bytes mBody;
    platform::Timer mTimeout{[this] { OnTimeout(); }};
};

}  // namespace

int CFUCheckForUpdates(const char* address, const char* object) {
    RUpdater::Instance().CheckForUpdates(address ? address : "", object ? object : "");
    return 0;
}

void CFUTerminateCheckForUpdates() {
    RUpdater::Instance().Terminate();
}
