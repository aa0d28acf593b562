#pragma once

#include <string>

#include "Gravix/BasicTypes.h"
#include "Tintora/Sources/Interface/widgets/Cursors.h"
#include "Tintora/application/messaging/zfMessage.h"

namespace Tintora {

enum class HotSpotKind {
    // Leaves every press to the input objects behind its list.
    kArea = 4,
    // Takes the presses inside it, if it has a press or release message.
    kTarget = 5,
};

// Describes one hot spot. Its messages are queued, with the RHotSpotItem* as parameter and the mouse point as data
// word; a message of 0 is not sent.
struct HSInfo {
    HotSpotKind kind = HotSpotKind::kTarget;
    std::string name{};  // What RHotSpotList::Find knows it by.
    Rect rect{};
    MessageCode pressMessage{};    // Short parameter: `number`.
    MessageCode releaseMessage{};  // Short parameter: 1 when released inside, else 0.
    MessageCode hoverMessage{};    // Short parameter: 1 when the mouse enters, 0 when it leaves.
    int hoverCursor = CursorID::kHover;
    int pressCursor = CursorID::kPress;
    int imageID = 0;  // The sequence that a sprite hot spot shows.
    int number = 0;
    int group = 0;  // For RHotSpotList::ApplyToRange.
    int hintNumber = -1;
    int helpNumber = -1;
    CListener* listener = nullptr;  // Null: the list's owner.
    void* userData = nullptr;
};

}  // namespace Tintora
