/*
 * Asks the owner for a spray gun, then tells the listeners which pattern it sprays. Moving drops
 * depend on the loaded animation, so they are finished before it is unloaded, both on a new choice
 * and at the end.
 */
#include "Tintora/Sources/Interface/panels/RSpraySubPanel.h"

#include "Tintora/Sources/Interface/widgets/strips/RScroller.h"
#include "Tintora/Sources/vDriver/vdAnimations.h"
#include "Tintora/tools/stamps/RSprayGun.h"

namespace Tintora {
namespace {

constexpr int kSprayHelp = 136;

// Counts the ids in a row from the first: 24100 to 24102 without 24103 gives 3.
int CountSequences(int animationID) {
    int count = 0;
    while (vdFindFrameRecord(animationID + count)) ++count;
    return count;
}

}  // namespace

RSpraySubPanel::RSpraySubPanel(CListener* owner) : RPatternSubPanel(owner, "RSprayPanel") {
    mItemHelpNumber = kSprayHelp;
}

RSpraySubPanel::~RSpraySubPanel() {
    // Must come before the base destructor, which unloads the pattern.
    RSprayGun::FinishDrops();
}

void RSpraySubPanel::OfferTool(int index) {
    mOwner->Receive({.code = StripMessage::kItemPicked, .shortParam = tool::kSprayGun});
    ChoosePattern(index);
}

void RSpraySubPanel::ChoosePattern(int index) {
    // Unloading the old pattern would take its moving drops with it.
    RSprayGun::FinishDrops();
    const int animationID = LoadPattern(index);
    Broadcast({.code = PatternMessage::kSprayChosen, .shortParam = index});
    Broadcast({PatternMessage::kSprayPattern, animationID, CountSequences(animationID)});
}

}  // namespace Tintora
