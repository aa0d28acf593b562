#pragma once

#include <string>

#include "frameworks/QNDUniPanel/UPUniPanel.h"

namespace Tintora {

// Runs one panel of the program's plug-ins, and ends it when the object goes.
class zfxUPLoader : private UPPanelDelegate, private PanelHostAdapterDelegate {
public:
    zfxUPLoader() = default;
    zfxUPLoader(const zfxUPLoader&) = delete;
    zfxUPLoader& operator=(const zfxUPLoader&) = delete;
    ~zfxUPLoader() override;

    // `bundleName` as in "CRNPrefPanel.bundle". False when there is no such panel.
    bool loadPanel(const std::string& bundleName, bool useAdapter = false);
    void setOptions(const platform::Value& options);
    // The panel's result; null when it could not be loaded, or died.
    platform::Value runPanel();

protected:
    // What the panel may ask for while it runs; null for an unknown name.
    virtual platform::Value provideOption(const std::string& /*name*/) { return {}; }

private:
    void panelDidEndWithData(const platform::Value& result) override { mPanelResult = result; }
    platform::Value requestPanelOptions(const platform::Value& names) override;
    void adapterDidBecomeActive() override { mIsAdapterActive = true; }
    void adapterDidResignActive() override { mIsAdapterActive = false; }
    void followActivation();

    platform::Value mPanelResult;
    bool mIsAdapterActive = false;
    bool mWasInFront = true;
};

}  // namespace Tintora
