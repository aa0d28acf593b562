#pragma once

#include "Tintora/application/messaging/CListener.h"

namespace Tintora {

class REditFrame;

// Each code is also the key of the change's name in "UndoStrings".
enum class FrameAction : FourCC { kMove = "pMov"_cc, kFit = "pFit"_cc, kResize = "pSiz"_cc };

// The last change of an edit frame's rectangle, undone and redone by turns. The frame owns it.
class UndoFrame final : public CListener {
public:
    explicit UndoFrame(REditFrame& frame) : mFrame(frame) {}
    ~UndoFrame() override;

    // Called before the change. An object that is still being placed has no undo.
    bool Record(FrameAction action);
    void HandleMessage(const zfMessage& message, MessageWord extra) override;

private:
    REditFrame& mFrame;
    Rect mBounds;
    bool mModified = false;
};

}  // namespace Tintora
