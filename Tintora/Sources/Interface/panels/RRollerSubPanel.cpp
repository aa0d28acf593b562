/*
 * Makes its own RCyclic and gives it the chosen pattern. Loading sends kMakeRoller; its handler
 * tells the owner that the roller takes over, then makes the tool and sets the pattern, in that
 * order, because ChoosePattern does nothing without a tool.
 */
#include "Tintora/Sources/Interface/panels/RRollerSubPanel.h"

#include "Tintora/Sources/Interface/widgets/strips/RScroller.h"
#include "Tintora/Sources/vDriver/vdAnimations.h"
#include "Tintora/tools/stamps/RCyclic.h"

namespace Tintora {
namespace {

// Queued while loading. The short parameter is the pattern.
constexpr int kMakeRoller = 101;

}  // namespace

void RRollerSubPanel::OfferTool(int index) {
    SendTo(this, kMakeRoller, {}, index);
}

void RRollerSubPanel::HandleMessage(const zfMessage& message, MessageWord extra) {
    if (message.code != FourCC{kMakeRoller}) return RPatternSubPanel::HandleMessage(message, extra);
    mOwner->Receive({StripMessage::kItemPicked, kRollerTakesOver});
    ChooseTool(tool::kSimpleBitmap);
    ChoosePattern(message.shortParam);
}

std::unique_ptr<RTool> RRollerSubPanel::CreateTool(int /*toolNumber*/) {
    return std::make_unique<RCyclic>();
}

void RRollerSubPanel::ChoosePattern(int index) {
    if (!mTool) return;
    const int animation = LoadPattern(index);
    // The cast holds because CreateTool makes an RCyclic whatever the number.
    static_cast<RCyclic&>(*mTool).SetPattern(vdGetAnimationStore(), animation, index);
    Broadcast({.code = PatternMessage::kRollerChosen, .shortParam = index});
}

}  // namespace Tintora
