#include "frameworks/QNDUniPanel/UPAdapterConnection.h"

bool UPAdapterConnection::loadPanel(const std::filesystem::path& bundle) {
    setPanelDelegate(nullptr);
    send(Kind::kLoadPanel, bundle.string());
    while (const std::optional<UPMessage> message = UPMessage::receive(mProcess->Channel(), kUPPatience)) {
        if (message->kind == Kind::kPanelLoaded) return message->argument.AsBool();
        dispatch(*message);
    }
    return false;
}

bool UPAdapterConnection::serve() {
    while (const std::optional<UPMessage> message = UPMessage::receive(mProcess->Channel())) dispatch(*message);
    if (!mProcess->Channel().HasEnded()) return true;
    setPanelDelegate(nullptr);
    setDelegate(nullptr);
    return false;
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
        case Kind::kPanelDidEnd:
            return forPanel.panelDidEndWithData(message.argument);
        case Kind::kRequestPanelOptions:
            return send(Kind::kRequestedOptions, forPanel.requestPanelOptions(message.argument));
        case Kind::kDidBecomeActive:
            return forAdapter.adapterDidBecomeActive();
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
