#pragma once

#include "platform/events/Timer.h"
#include "platform/system/DistributedNotifications.h"

namespace Tintora {

// The preference that holds the update server's address. None is shipped, and without one nothing is ever requested.
inline constexpr char kUpdateAddressKey[] = "CFBundleDownloadUrl";

// Looks for a newer version in the background, for a user who has asked for that, and offers it when there is one. It
// says nothing otherwise. The application makes one at each log-in.
class UpdateCheck {
public:
    UpdateCheck();

private:
    void OfferUpdate();

    platform::NotificationObserver mObserver;
    platform::Timer mOfferTimer;
    platform::Value mAnswer;
};

}  // namespace Tintora
