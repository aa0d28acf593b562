#pragma once

#include "frameworks/QNDUniPanel/UPMessage.h"
#include "frameworks/QNDUniPanel/UPUniPanel.h"

// The loader's end of a running adapter. It stands for the adapter, and panel() for the panel in it.
class UPAdapterConnection : public PanelHostAdapter {
public:
    explicit UPAdapterConnection(std::unique_ptr<platform::HelperProcess> process) : mProcess(std::move(process)) {}

    // Waits for the adapter's answer.
    bool loadPanel(const std::filesystem::path& bundle);
    UPUniPanel& panel() { return mPanel; }
    // Hands the messages that have come to the delegates. False once the adapter is gone.
    bool serve();
    int processId() const { return mProcess->ProcessId(); }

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
    PanelProxy mPanel{*this};
    UPPanelDelegate* mPanelDelegate = nullptr;
    PanelHostAdapterDelegate* mDelegate = nullptr;
};
