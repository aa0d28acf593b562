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
    // Both first serve the adapter's messages, and give null once it has died. The second starts the adapter when the
    // present panel is to run there, and is null for a panel in this process.
    UPUniPanel* loadedPanel();
    UPAdapterConnection* panelHostAdapter();
    // In this process, returns when the panel has ended; in the adapter, at once.
    void runPanel();
    void unloadPanel();

    // What the adapter reports: that it runs, and that it has replaced its panel (with none when the bundle had none).
    void panelHostAdapterLoaded() { mFlags.IsPanelHostAdapterLoaded = true; }
    void panelLoaded(bool hasPanel);

private:
    void serve();
    bool serveUntil(const std::function<bool()>& done);
    void panelDidDie();
    void adapterDidDie();

    std::unique_ptr<UPUniPanel> mPanel;
    std::unique_ptr<UPAdapterConnection> mPanelHostAdapter;
    bool mIsPanelInAdapter = false;
    bool mIsServing = false;
    struct {
        bool IsPanelHostAdapterLoaded : 1 = false;
        bool IsPanelLoaded : 1 = false;
        bool ShouldUseAdapter : 1 = false;
    } mFlags;
};
