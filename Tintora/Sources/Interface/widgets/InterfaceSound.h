#pragma once

namespace Tintora {

// Sounds of the "General" archive that every screen may play.
enum class InterfaceSound {
    kItemClicked = 31500,
    kItemPlaced = 31501,
    kFlattened = 31502,
    kRefused = 31503,
    kItemRemoved = 31504,
    kButton = 31510,
    kChoice = 31511,
    kScroll = 31512,
    kColor = 31513,
    kDialogOpens = 31514,
};

void PlayInterfaceSound(InterfaceSound sound);

}  // namespace Tintora
