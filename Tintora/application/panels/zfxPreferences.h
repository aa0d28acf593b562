#pragma once

#include "Tintora/application/panels/zfxUPLoader.h"

namespace Tintora {

// Answers the preferences panel's requests for the lists that it offers.
class zfxPreferencesPanelDelegate : public zfxUniPanelDelegate {
public:
    // From an array of names to a dictionary of those known; null when none is.
    platform::Value requestPanelOptions(const platform::Value& names) override;
};

// The preferences panel.
class zfxPreferences : public zfxUPLoader {
public:
    void setPreferences(const platform::Value& preferences);
    // The edited preferences; null unless the user pressed OK.
    platform::Value runPanel() override;

protected:
    std::unique_ptr<zfxUniPanelDelegate> makeDelegate() override {
        return std::make_unique<zfxPreferencesPanelDelegate>();
    }
};

// The Preferences command.
void EditPreferences();

}  // namespace Tintora
