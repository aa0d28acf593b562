/*
 * Shows one of two neighbouring ranges of brush tools as a strip, the range being fixed by the
 * kind given at construction. Picks and double clicks go on to the owner, which chooses the tool.
 */
#include "Tintora/Sources/Interface/panels/paint/RBrushSubPanel.h"

#include "Tintora/Sources/Interface/widgets/pickers/RColorPicker.h"
#include "Tintora/Sources/Interface/widgets/strips/RAlphaBitmapScroller.h"
#include "Tintora/tools/framework/ToolNumber.h"

namespace Tintora {

RBrushSubPanel::RBrushSubPanel(CListener* owner, PaintMessage kind)
    : RScrollToolPanel(owner), mPlain(kind == PaintMessage::kPlainBrushes) {
    constexpr int kBrushHelp = 136;
    mItemHelpNumber = kBrushHelp;
}

int RBrushSubPanel::GetFirstTool() const {
    return mPlain ? tool::kRealBrush : tool::kHalo;
}

// The end is exclusive: the plain range stops just before kHalo, where the wacky one begins.
int RBrushSubPanel::GetEndTool() const {
    return mPlain ? tool::kHalo : tool::kCustomVoiceBrush1;
}

std::unique_ptr<RBitmapScroller> RBrushSubPanel::CreateStrip() {
    if (mPlain) return std::make_unique<RAlphaBitmapScroller>(this, kSpriteFlags);
    return RScrollToolPanel::CreateStrip();
}

void RBrushSubPanel::HandleMessage(const zfMessage& message, MessageWord extra) {
    if (message.code == StripMessage::kItemPicked || message.code == StripMessage::kItemDoubleClicked)
        mOwner->HandleMessage(message, extra);
    else if (mPlain && mStrip &&
             (message.code == ColorMessage::kColorChosen || message.code == ColorMessage::kColorChanging))
        mStrip->Redraw();
    else
        RScrollToolPanel::HandleMessage(message, extra);
}

}  // namespace Tintora
