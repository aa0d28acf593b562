#pragma once

// The protocol between the program and a panel, which is a window with its code in a bundle of its own. The panel may
// run in the program or in the adapter process; neither side can tell.

#include <filesystem>
#include <memory>

#include "platform/base/Value.h"

// In a result: how the panel ended.
inline constexpr char kUPPanelResultKey[] = "UPPanelResult";
// Posted in the adapter process when the program that it serves is gone: a panel forgets its delegate on it, and tells
// nothing more to the program.
inline constexpr char kUPPanelDelegateDidBecameInvalidNotification[] =
    "UPPanelDelegateDidBecameInvalidNotificationName";

class UPPanelDelegate {
public:
    virtual ~UPPanelDelegate() = default;
    virtual void panelConnected() {}
    virtual void panelDisconnected() {}
    // A dictionary; empty when the window was merely closed.
    virtual void panelDidEndWithData(const platform::Value& /*result*/) {}
    // From an array of names to a dictionary of those that the delegate knows, or null.
    virtual platform::Value requestPanelOptions(const platform::Value& /*names*/) { return {}; }
};

class UPUniPanel {
public:
    virtual ~UPUniPanel() = default;
    // Shows the panel and returns.
    virtual void run() = 0;
    // Returns when the panel has ended.
    virtual void runModal() = 0;
    virtual void terminate() = 0;
    virtual void setPanelOptions(const platform::Value& options) = 0;
    // A delegate is taken away before it goes.
    virtual void setDelegate(UPPanelDelegate* delegate) = 0;
    // Above 0, a panel without a parent window floats over other windows.
    virtual void setWindowLayer(int level) = 0;
    virtual void showWindow() = 0;
    virtual void hideWindow() = 0;
};

// Makes the panel of a bundle in this process, through its function extern "C" UPUniPanel* Create<NSPrincipalClass>().
// Null when the bundle has none.
std::unique_ptr<UPUniPanel> UPCreatePanel(const std::filesystem::path& bundle);

class PanelHostAdapterDelegate {
public:
    virtual ~PanelHostAdapterDelegate() = default;
    virtual void adapterConnected() {}
    // Also when the adapter dies.
    virtual void adapterDisconnected() {}
    virtual void adapterWillBecomeActive() {}
    virtual void adapterDidBecomeActive() {}
    virtual void adapterWillResignActive() {}
    virtual void adapterDidResignActive() {}
    virtual void adapterWillTerminate() {}
    virtual void adapterReportsActiveState(bool /*active*/) {}
};

class PanelHostAdapter {
public:
    virtual ~PanelHostAdapter() = default;
    virtual void setDelegate(PanelHostAdapterDelegate* delegate) = 0;
    virtual void activate() = 0;
    virtual void terminate() = 0;
    virtual void reportActiveState() = 0;
};

// What only the loader asks of the adapter.
class PanelHostAdapterPrivate : public PanelHostAdapter {
public:
    // Replaces the adapter's panel; the adapter reports panelLoaded to the loader, with or without one.
    virtual void loadPanelFromBundleAtPath(const std::filesystem::path& bundle) = 0;
};
