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

class RUpdater {
public:
    // Never destroyed: by the end of the process the toolkit that a request needs is gone.
    static RUpdater& Instance() {
        static auto* const updater = new RUpdater;
        return *updater;
    }

    void CheckForUpdates(const std::string& address, const std::string& object) {
        if (mRequest) Terminate();
        mObject = object;
        const std::string probe =
            platform::Preferences::Shared().Get(kUpdateProbeAddressKey).AsString(kDefaultProbeAddress);
        if (!address.empty() && platform::IsHostReachable(probe)) {
            platform::PostNotification({kBeginNotificationName, mObject});
            StartRequest(address);
        }
        if (!mRequest) Finish(kCFUCheckForUpdatesFailedNotificationName);
    }

    void Terminate() { Finish(kCFUCheckForUpdatesTerminatedNotificationName); }

private:
    void StartRequest(const std::string& address) {
        mRequest = platform::HttpRequest::Get(address, {[this](platform::ByteSpan data) { Receive(data); },
                                                        [this](bool complete) { ParseAnswer(complete); }});
        mTimeout.Start(kTimeForFirstByte);
    }

    void Receive(platform::ByteSpan data) {
        mBody.insert(mBody.end(), data.begin(), data.end());
        mTimeout.Start(kTimeForFurtherBytes);
        if (mBody.size() > kLargestAnswer) Finish(kCFUCheckForUpdatesFailedNotificationName);
    }

    void ParseAnswer(bool complete) {
        const platform::Value answer = platform::ParsePropertyList(mBody).value_or(platform::Value());
        if (complete && answer.IsDictionary())
            Finish(kCFUCheckForUpdatesCompletedNotificationName, answer);
        else
            Finish(kCFUCheckForUpdatesFailedNotificationName);
    }

    void Finish(const char* notification, const platform::Value& answer = {}) {
        mTimeout.Stop();
        mRequest.reset();
        mBody.clear();
        platform::PostNotification({notification, mObject, answer});
    }

    std::string mObject;
    std::unique_ptr<platform::HttpRequest> mRequest;
    platform::Bytes mBody;
    platform::Timer mTimeout{[this] { Finish(kCFUCheckForUpdatesFailedNotificationName); }};
};

}  // namespace

int CFUCheckForUpdates(const char* address, const char* object) {
    RUpdater::Instance().CheckForUpdates(address ? address : "", object ? object : "");
    return 0;
}

void CFUTerminateCheckForUpdates() {
    RUpdater::Instance().Terminate();
}
