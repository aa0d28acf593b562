#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Gravix/additions/CAGuard.h"
#include "platform/base/Value.h"

struct CANotification {
    std::string_view name;
    const void* object = nullptr;  // The sender.
    platform::Value userInfo;
};

// Tells observers of named events, on the posting thread and before the post returns. An observer that was removed is
// not called again, even by a post that is under way.
class CANotificationCenter {
public:
    using Callback = std::function<void(const CANotification&)>;
    static constexpr std::string_view EveryName{};

    static CANotificationCenter& GetDefaultCenter();

    // A null object stands for any sender.
    void AddObserver(const void* observer, Callback callback, std::string_view name, const void* object = nullptr);
    void RemoveObserver(const void* observer, std::string_view name = EveryName, const void* object = nullptr);
    void PostNotification(const CANotification& notification);

private:
    struct Observation {
        const void* observer = nullptr;
        Callback callback;
        std::string name;
        const void* object = nullptr;
    };

    CAGuard mGuard{"CANotificationCenter::mGuard"};
    std::vector<std::shared_ptr<const Observation>> mObservations;
};
