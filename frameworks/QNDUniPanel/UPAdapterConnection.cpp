#include "frameworks/QNDUniPanel/UPAdapterConnection.h"

#include "frameworks/QNDUniPanel/UPLoader.h"

void UPAdapterConnection::loadPanelFromBundleAtPath(const std::filesystem::path& bundle) {
    setPanelDelegate(nullptr);
    send(Kind::kLoadPanel, bundle.string());
}

bool UPAdapterConnection::serve() {
    while (const std::optional<UPMessage> message = UPMessage::receive(mProcess->Channel())) dispatch(*message);
    if (!mProcess->Channel().HasEnded()) return true;
    setPanelDelegate(nullptr);
    setDelegate(nullptr);
    return false;
}

bool UPAdapterConnection::serveUntil(const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + kUPPatience;
    while (!done()) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        const std::optional<UPMessage> message = UPMessage::receive(mProcess->Channel(), left);
        if (!message) return false;
        dispatch(*message);
    }
    return true;
}

void UPAdapterConnection::setDelegate(PanelHostAdapterDelegate* delegate) {
    if (delegate == mDelegate) return;
    if (mDelegate) mDelegate->adapterDisconnected();
    mDelegate = delegate;
    if (mDelegate) mDelegate->adapterConnected();
}

void UPAdapterConnection::setPanelDelegate(UPPanelDelegate* delegate) {
    if (delegate == mPanelDelegate) return;
    if (mPanelDelegate) mPanelDelegate->panelDisconnected();
    mPanelDelegate = delegate;
    send(Kind::kSetHasDelegate, delegate != nullptr);
    if (mPanelDelegate) mPanelDelegate->panelConnected();
}

void UPAdapterConnection::dispatch(const UPMessage& message) {
    UPPanelDelegate nobodyForPanel;
    PanelHostAdapterDelegate nobodyForAdapter;
    UPPanelDelegate& forPanel = mPanelDelegate ? *mPanelDelegate : nobodyForPanel;
    PanelHostAdapterDelegate& forAdapter = mDelegate ? *mDelegate : nobodyForAdapter;
    switch (message.kind) {
        case Kind::kPanelHostAdapterLoaded:
            return mLoader.panelHostAdapterLoaded();
        case Kind::kPanelLoaded:
            return mLoader.panelLoaded(message.argument.AsBool());
        case Kind::kPanelDidEnd:
            return forPanel.panelDidEndWithData(message.argument);
        case Kind::kRequestPanelOptions:
            return send(Kind::kRequestedOptions, forPanel.requestPanelOptions(message.argument));
        case Kind::kWillBecomeActive:
            return forAdapter.adapterWillBecomeActive();
        case Kind::kDidBecomeActive:
            return forAdapter.adapterDidBecomeActive();
        case Kind::kWillResignActive:
            return forAdapter.adapterWillResignActive();
        case Kind::kDidResignActive:
            return forAdapter.adapterDidResignActive();
        case Kind::kWillTerminate:
            return forAdapter.adapterWillTerminate();
        case Kind::kActiveState:
            return forAdapter.adapterReportsActiveState(message.argument.AsBool());
        default:
            return;
    }
}
