// Hosts a panel for the program that started it, and ends when that program says so or is gone.

#include <cstdio>
#include <deque>
#include <utility>

#include "Gravix/audio/audio.h"
#include "Gravix/resources/memory/memory.h"
#include "frameworks/QNDUniPanel/UPMessage.h"
#include "frameworks/QNDUniPanel/UPUniPanel.h"
#include "platform/events/EventLoop.h"
#include "platform/events/Timer.h"
#include "platform/system/DistributedNotifications.h"
#include "platform/windows/Application.h"

namespace {

class UPPAPanelHostAdapter : public UPPanelDelegate {
public:
    explicit UPPAPanelHostAdapter(platform::MessageChannel& channel) : mConnection(channel) {}

    void run() {
        applicationDidFinishLaunching();
        platform::Timer poll([this] { serve(); });
        poll.Start({}, kUPPollInterval);
        platform::WaitUntil([this] { return mTerminated || mConnection.HasEnded(); });
        if (!mTerminated) delegateDidDie();
        mPanel.reset();
        send(Kind::kWillTerminate);
    }

    void panelDidEndWithData(const platform::Value& result) override { send(Kind::kPanelDidEnd, result); }

    platform::Value requestPanelOptions(const platform::Value& names) override {
        send(Kind::kRequestPanelOptions, names);
        while (std::optional<UPMessage> message = UPMessage::receive(mConnection, kUPPatience)) {
            if (message->kind == Kind::kRequestedOptions) return message->argument;
            mWaiting.push_back(std::move(*message));
        }
        return {};
    }

private:
    using Kind = UPMessage::Kind;

    void send(Kind kind, const platform::Value& argument = {}) { UPMessage{kind, argument}.send(mConnection); }

    void serve() {
        while (std::optional<UPMessage> message = UPMessage::receive(mConnection))
            mWaiting.push_back(std::move(*message));
        while (!mWaiting.empty()) {
            const UPMessage message = std::move(mWaiting.front());
            mWaiting.pop_front();
            dispatch(message);
        }
        // The desktop tells of a change only once it has happened.
        if (const bool active = platform::IsApplicationInFront(); std::exchange(mActive, active) != active) {
            if (active)
                applicationDidBecomeActive();
            else
                applicationDidResignActive();
        }
    }

    // The program is gone: the panel is to send it nothing more, not even that it goes.
    void delegateDidDie() {
        bool heard = false;
        const platform::NotificationObserver delivered(kUPPanelDelegateDidBecameInvalidNotification, "",
                                                       [&](const platform::Notification&) { heard = true; });
        platform::PostNotification({kUPPanelDelegateDidBecameInvalidNotification});
        platform::WaitUntil([&] { return heard; });
    }

    void applicationDidFinishLaunching() { send(Kind::kPanelHostAdapterLoaded); }
    void applicationDidBecomeActive() {
        send(Kind::kWillBecomeActive);
        send(Kind::kDidBecomeActive);
    }
    void applicationDidResignActive() {
        send(Kind::kWillResignActive);
        send(Kind::kDidResignActive);
    }

    void dispatch(const UPMessage& message) {
        switch (message.kind) {
            case Kind::kLoadPanel:
                mPanel = UPCreatePanel(message.argument.AsString());
                return send(Kind::kPanelLoaded, mPanel != nullptr);
            case Kind::kTerminateAdapter:
                mTerminated = true;
                return;
            case Kind::kReportActiveState:
                return send(Kind::kActiveState, platform::IsApplicationInFront());
            default:
                if (mPanel) dispatchToPanel(message);
        }
    }

    void dispatchToPanel(const UPMessage& message) {
        switch (message.kind) {
            case Kind::kRun:
                return mPanel->run();
            case Kind::kTerminatePanel:
                return mPanel->terminate();
            case Kind::kSetPanelOptions:
                return mPanel->setPanelOptions(message.argument);
            case Kind::kSetHasDelegate:
                return mPanel->setDelegate(message.argument.AsBool() ? this : nullptr);
            case Kind::kSetWindowLayer:
                return mPanel->setWindowLayer(message.argument.AsInt());
            case Kind::kActivate:
            case Kind::kShowWindow:
                return mPanel->showWindow();
            case Kind::kHideWindow:
                return mPanel->hideWindow();
            default:
                return;
        }
    }

    platform::MessageChannel& mConnection;
    std::deque<UPMessage> mWaiting;
    std::unique_ptr<UPUniPanel> mPanel;
    bool mActive = false;
    bool mTerminated = false;
};

}  // namespace

int main() {
    const std::unique_ptr<platform::MessageChannel> channel = platform::MessageChannel::ToParent();
    if (!channel) {
        std::fputs("PanelHostAdapter is started by Crayonia.\n", stderr);
        return 1;
    }
    platform::StartApplication();
    // A panel plays sounds as the program does: a movie's, in the open panel's preview. Without them it is silent.
    const bool sounds = memInit() == kNoError && audioInit() == kNoError;
    UPPAPanelHostAdapter(*channel).run();
    if (sounds) audioTerminate();
    platform::StopApplication();
}
