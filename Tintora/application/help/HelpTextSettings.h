#pragma once

#include "Gravix/graphics/text/dcText.h"

namespace Tintora {

// The letters of the help texts, from the bundle's "HelpTextSettings.plist". 0 when the settings say nothing, and the
// texts are then drawn in the port's font.
dcFontID GetAutoHelpFont();
dcFontID GetExtendedHelpFont();

}  // namespace Tintora
