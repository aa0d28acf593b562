// Messages that several panels share. Each panel names its own beside its class.
#pragma once

namespace Tintora {

enum class PanelMessage {
    // From the easel.
    kHelpEnded = 1257,
    kHelpBegan = 1258,
    kTextureChosen = 1469,
    kSmallKidsChanged = 18900,

    kSize = 18200,        // From a size button. The short parameter is the size, from 1.
    kSelectItem = 18800,  // The short parameter is an item of the panel's strip.
};

}  // namespace Tintora
