/*
 * Checks that a panel drops its delegate when the notification of an invalid delegate arrives, and
 * does so for the first such notification alone. A delegate that counts its calls is set, the
 * notification is posted, a second delegate is set and the notification is posted again. The same
 * templated sequence runs on CRNOpenPanel and on a bare subclass of UPPanelBase.
 */
#include <gtest/gtest.h>

#include <QDialog>

#include "frameworks/QNDUniPanel/UPPanelBase.h"
#include "platform/events/EventLoop.h"
#include "platform/system/DistributedNotifications.h"
#include "platform/windows/Application.h"
#include "plugins/CRNOpenPanel/CRNOpenPanel.h"

namespace {

struct Delegate : UPPanelDelegate {
    int connected = 0, disconnected = 0;
    void panelConnected() override { ++connected; }
    void panelDisconnected() override { ++disconnected; }
};

class AnyPanel : public UPPanelBase {
    std::unique_ptr<QDialog> makeWindow(QWidget* parent) override { return std::make_unique<QDialog>(parent); }
    platform::Value windowWillClose(int) override { return {}; }
};

// As the adapter tells it when the program that it serves is gone.
void TheProgramIsGone() {
    bool heard = false;
    // Registered before the post, since its flag is what ends the wait; the function returns only
    // after delivery.
    const platform::NotificationObserver delivered(kUPPanelDelegateDidBecameInvalidNotification, "",
                                                   [&](const platform::Notification&) { heard = true; });
    platform::PostNotification({kUPPanelDelegateDidBecameInvalidNotification});
    platform::WaitUntil([&] { return heard; });
}

template <typename Panel>
void ForgetsItsDelegateOnceWhenTheProgramIsGone() {
    // Declared outside the block so that both are still alive while the panel is destroyed; the
    // counts are read after that.
    Delegate gone, next;
    {
        Panel panel;
        panel.setDelegate(&gone);
        TheProgramIsGone();
        panel.setDelegate(&next);
        // The panel listens only the first time.
        TheProgramIsGone();
    }
    EXPECT_EQ(gone.connected, 1);
    EXPECT_EQ(gone.disconnected, 0) << "The panel told the program that is gone.";
    EXPECT_EQ(next.connected, 1);
    EXPECT_EQ(next.disconnected, 1);
}

class PanelDelegateTest : public testing::Test {
protected:
    void SetUp() override { platform::StartApplication(); }
};

TEST_F(PanelDelegateTest, APanelForgetsItsDelegateOnceWhenTheProgramIsGone) {
    ForgetsItsDelegateOnceWhenTheProgramIsGone<CRNOpenPanel>();
    ForgetsItsDelegateOnceWhenTheProgramIsGone<AnyPanel>();
}

}  // namespace
