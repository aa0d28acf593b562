/*
 * Shows either the voice brushes or the hands-free ones as a strip and passes picks to the owner.
 * Its lifetime also governs the coach, which is off while a hands-free panel exists and is turned
 * on again when the panel is destroyed.
 */
#include "Tintora/Sources/Interface/panels/paint/RVoiceSubPanel.h"

#include "Tintora/Sources/Interface/panels/PanelHost.h"
#include "Tintora/Sources/Interface/widgets/strips/RScroller.h"
#include "Tintora/application/AppMessage.h"
#include "Tintora/application/messaging/ApplicationListener.h"
#include "Tintora/tools/framework/RToolMgr.h"
#include "Tintora/tools/framework/ToolNumber.h"

namespace Tintora {

RVoiceSubPanel::RVoiceSubPanel(CListener* owner, PaintMessage kind)
    : RScrollToolPanel(owner), mHandsFree(kind != PaintMessage::kVoiceBrushes) {
    constexpr int kVoiceHelp = 69;
    mItemHelpNumber = kVoiceHelp;
    // A hands-free brush would paint whatever the coach says.
    TellApplication({mHandsFree ? AppMessage::kCoachOff : AppMessage::kCoachOn});
}

RVoiceSubPanel::~RVoiceSubPanel() {
    TellApplication({AppMessage::kCoachOn});
}

int RVoiceSubPanel::GetFirstTool() const {
    return mHandsFree ? tool::kTouchless1 : tool::kCustomVoiceBrush1;
}

// The end is exclusive, so kTouchless1 belongs to the hands-free range and not to the voice range.
int RVoiceSubPanel::GetEndTool() const {
    return mHandsFree ? tool::kXRay : tool::kTouchless1;
}

void RVoiceSubPanel::HandleMessage(const zfMessage& message, MessageWord extra) {
    // Other messages go to the base class. A pick first saves the undo state for a hands-free
    // brush, and this must come before the owner makes the tool, which could otherwise paint
    // before the snapshot.
    if (message.code != StripMessage::kItemPicked && message.code != StripMessage::kItemDoubleClicked)
        return RScrollToolPanel::HandleMessage(message, extra);
    // No press will take the snapshot for a hands-free brush.
    if (RToolMgr* manager = PanelHost::FindToolManager(); manager && mHandsFree)
        manager->SaveUndoState(mCanvasRect, nullptr);
    mOwner->HandleMessage(message, extra);
}

}  // namespace Tintora
