#pragma once

#include "frameworks/QNDUniPanel/UPAdapterConnection.h"

// Posted, without an object, when the adapter ends.
inline constexpr char kUPPanelDidDieNotification[] = "kUPPanelDidDieNotification";
inline constexpr char kUPAdapterDidDieNotification[] = "kUPAdapterDidDieNotification";

// Loads one panel at a time, into this process or into the adapter, which it starts when needed and then keeps. What
// it hands out lasts only until its next call.
class UPLoader {
public:
    static UPLoader& sharedInstance();

    // Null when the bundle has no panel or the adapter cannot be started.
    UPUniPanel* loadPanelFromBundleAtPath(const std::filesystem::path& bundle, bool useAdapter = false);
    // Both first serve the adapter's messages, and give null once it has died. The second is also null for a panel in
    // this process.
    UPUniPanel* loadedPanel();
    UPAdapterConnection* panelHostAdapter();
    // In this process, returns when the panel has ended; in the adapter, at once.
    void runPanel();
    void unloadPanel();

private:
    void serve();

    std::unique_ptr<UPUniPanel> mOwnPanel;
    std::unique_ptr<UPAdapterConnection> mAdapter;
    bool mIsPanelInAdapter = false;
};
