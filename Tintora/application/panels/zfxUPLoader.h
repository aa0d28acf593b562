#pragma once

#include <memory>
#include <string>

#include "frameworks/QNDUniPanel/UPUniPanel.h"

namespace Tintora {

// Hears the adapter for the whole process, and tells whether the adapter is the program in front.
class zfxUPPanelHostAdapterDelegate : public PanelHostAdapterDelegate {
public:
    static zfxUPPanelHostAdapterDelegate& sharedInstance();

    // Also when the adapter dies, which ends a wait for its answer.
    void adapterDisconnected() override { adapterReportsActiveState(false); }
    void adapterReportsActiveState(bool active) override;
    // Asks the adapter, and waits for its answer or its death. False without an adapter.
    bool isAdapterActive();

private:
    struct {
        bool IsAdapterActive : 1 = false;
        bool IsActiveStateSynchronized : 1 = false;
    } mFlags;
};

// Hears one panel, and keeps how it ended.
class zfxUniPanelDelegate : public UPPanelDelegate {
public:
    void panelDidEndWithData(const platform::Value& result) override;
    // The dictionary that the panel ended with; null while it runs, or when it died.
    const platform::Value& panelResult() const { return mPanelResult; }

private:
    platform::Value mPanelResult;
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
