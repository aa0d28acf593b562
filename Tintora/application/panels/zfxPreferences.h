#pragma once

#include "Tintora/application/panels/zfxUPLoader.h"

namespace Tintora {

// The preferences panel, with the lists that it offers.
class zfxPreferences : public zfxUPLoader {
public:
    // The edited preferences; null unless the user pressed OK.
    platform::Value edit(const platform::Value& preferences, bool useAdapter = false);

private:
    platform::Value provideOption(const std::string& name) override;
};

// The Preferences command.
void EditPreferences();

}  // namespace Tintora
