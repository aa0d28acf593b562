#pragma once

#include "Tintora/document/clipboard/Clipboard.h"
#include "Tintora/picker/PickerCommand.h"

namespace Tintora {

// The picker's pending slide command on the application's clipboard, so that a slide copied before a visit to the
// easel can still be pasted after it.
class PickerClip : public ClipObject {
public:
    explicit PickerClip(const PickerCommand& command) : ClipObject(kSlideClip, 0), mItem(command) {}
    const PickerCommand& GetCommand() const { return mItem; }

private:
    PickerCommand mItem;
};

}  // namespace Tintora
