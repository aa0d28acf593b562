#pragma once

#include <memory>
#include <optional>
#include <string>

#include "frameworks/QNDUniPanel/UPUniPanel.h"
#include "platform/system/DistributedNotifications.h"

namespace Tintora {

// What a panel's delegate tells the adapter's delegate: whether a panel runs in the adapter.
class zfxUPPanelDelegate {
public:
    virtual void panelLoaded() = 0;
    virtual void panelUnloaded() = 0;

protected:
    ~zfxUPPanelDelegate() = default;
};

// Hears the adapter for the whole process, and tells the program when the adapter has gone behind another program.
class zfxUPPanelHostAdapterDelegate : public PanelHostAdapterDelegate, public zfxUPPanelDelegate {
public:
    static zfxUPPanelHostAdapterDelegate& sharedInstance();

    void adapterConnected() override;
    void adapterDisconnected() override;
    void adapterReportsActiveState(bool active) override;
    // Asks the adapter, and waits for its answer or its death. False without an adapter.
    bool isAdapterActive();

    void panelLoaded() override { mFlags.IsPanelLoaded = true; }
    void panelUnloaded() override { mFlags.IsPanelLoaded = false; }

private:
    void adapterDidDie();

    std::optional<platform::NotificationObserver> mAdapterDeath;
    struct {
        bool IsPanelLoaded : 1 = false;
        bool IsAdapterActive : 1 = false;
        bool IsActiveStateSynchronized : 1 = false;
    } mFlags;
};

// Hears one panel, and keeps how it ended.
class zfxUniPanelDelegate : public UPPanelDelegate {
public:
    void panelConnected() override;
    void panelDisconnected() override;
    void panelDidEndWithData(const platform::Value& result) override;
    // The dictionary that the panel ended with; null while it runs, or when it died.
    const platform::Value& panelResult() const { return mPanelResult; }

private:
    void panelDidDie() { panelDisconnected(); }

    platform::Value mPanelResult;
    std::optional<platform::NotificationObserver> mPanelDeath;
};

// Runs one panel of the program's plug-ins, and ends it when the object goes.
class zfxUPLoader {
public:
    zfxUPLoader() = default;
    zfxUPLoader(const zfxUPLoader&) = delete;
    zfxUPLoader& operator=(const zfxUPLoader&) = delete;
    virtual ~zfxUPLoader();

    // `bundleName` as in "CRNPrefPanel.bundle". False when there is no such panel.
    virtual bool loadPanel(const std::string& bundleName, bool useAdapter = false);
    virtual void setOptions(const platform::Value& options);
    // The panel's result, which lasts as long as this object; null when it could not be loaded, or died.
    virtual platform::Value runPanel();

protected:
    virtual std::unique_ptr<zfxUniPanelDelegate> makeDelegate() { return std::make_unique<zfxUniPanelDelegate>(); }

private:
    void followActivation(bool inFront);
    platform::Value waitForAdapterPanel();

    std::unique_ptr<zfxUniPanelDelegate> mDelegate;
    int mActivationHandler = 0;
};

}  // namespace Tintora
