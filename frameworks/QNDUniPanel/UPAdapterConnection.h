#pragma once

#include <functional>

#include "frameworks/QNDUniPanel/UPMessage.h"
#include "frameworks/QNDUniPanel/UPUniPanel.h"

class UPLoader;

// The loader's end of a running adapter, over the private channel that the loader made when it started it. It stands
// for the adapter, and panel() for the panel in it.
class UPAdapterConnection : public PanelHostAdapterPrivate {
public:
    UPAdapterConnection(std::unique_ptr<platform::HelperProcess> process, UPLoader& loader)
        : mProcess(std::move(process)), mLoader(loader) {}

    UPUniPanel& panel() { return mPanel; }
    // Hands the messages that have come to the loader and the delegates. False once the adapter is gone.
    bool serve();
    // Serves the messages until `done` holds. False when the adapter died or did not answer in time.
    bool serveUntil(const std::function<bool()>& done);
    int processId() const { return mProcess->ProcessId(); }

    void loadPanelFromBundleAtPath(const std::filesystem::path& bundle) override;
    void setDelegate(PanelHostAdapterDelegate* delegate) override;
    void activate() override { send(Kind::kActivate); }
    void terminate() override { send(Kind::kTerminateAdapter); }
    void reportActiveState() override { send(Kind::kReportActiveState); }

private:
    using Kind = UPMessage::Kind;

    class PanelProxy : public UPUniPanel {
    public:
        explicit PanelProxy(UPAdapterConnection& owner) : mOwner(owner) {}

        void run() override { mOwner.send(Kind::kRun); }
        // No message makes its sender wait.
        void runModal() override { run(); }
        void terminate() override { mOwner.send(Kind::kTerminatePanel); }
        void setPanelOptions(const platform::Value& options) override { mOwner.send(Kind::kSetPanelOptions, options); }
        void setDelegate(UPPanelDelegate* delegate) override { mOwner.setPanelDelegate(delegate); }
        void setWindowLayer(int level) override { mOwner.send(Kind::kSetWindowLayer, level); }
        void showWindow() override { mOwner.send(Kind::kShowWindow); }
        void hideWindow() override { mOwner.send(Kind::kHideWindow); }

    private:
        UPAdapterConnection& mOwner;
    };

    void send(Kind kind, const platform::Value& argument = {}) { UPMessage{kind, argument}.send(mProcess->Channel()); }
    void setPanelDelegate(UPPanelDelegate* delegate);
    void dispatch(const UPMessage& message);

    std::unique_ptr<platform::HelperProcess> mProcess;
    UPLoader& mLoader;
    PanelProxy mPanel{*this};
    UPPanelDelegate* mPanelDelegate = nullptr;
    PanelHostAdapterDelegate* mDelegate = nullptr;
};
