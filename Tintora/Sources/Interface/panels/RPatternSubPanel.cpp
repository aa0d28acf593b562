/*
 * Fills the strip with the pattern icons of the archive and keeps the animation of the chosen
 * pattern loaded, one at a time. Loading builds the strip, has the derived class offer its tool,
 * then shows the selection. Later picks go from HandleMessage to the derived ChoosePattern, which
 * calls LoadPattern for the new animation.
 */
#include "Tintora/Sources/Interface/panels/RPatternSubPanel.h"

#include <cstdint>
#include <utility>

#include "Tintora/Sources/Interface/widgets/strips/RBitmapScroller.h"
#include "Tintora/Sources/Utility/ResourceLoading.h"
#include "Tintora/Sources/vDriver/vdAnimations.h"
#include "content/ids/Easel.h"

namespace Tintora {
namespace {

// That of a pattern's icon, and of its animation.
constexpr int PatternID(int index) {
    return 24000 + 100 * index;
}

}  // namespace

RPatternSubPanel::~RPatternSubPanel() {
    UnloadPattern();
}

Status RPatternSubPanel::LoadWithVariant(int index) {
    // Nothing is selected yet, since the index can be checked only against a filled strip: 7 in a
    // strip of five, or -1, becomes 0.
    const Status status = LoadStrip(ids::Easel::kBrushStrip, RScroller::kNoItem);
    if (status != kNoError) return status;
    if (index < 0 || index >= mStrip->GetItemCount()) index = 0;
    OfferTool(index);
    SelectItem(index);
    return status;
}

void RPatternSubPanel::FillStrip() {
    std::vector<Bytes> icons;
    // The icons must be numbered without a gap, as the first one missing ends the strip. The last
    // id that fits is 65500, for index 415.
    for (int index = 0; PatternID(index) <= UINT16_MAX; ++index) {
        Bytes icon = LoadBitmapResource(PatternID(index));
        if (icon.empty()) break;
        icons.push_back(std::move(icon));
    }
    mStrip->SetBitmaps(std::move(icons));
}

void RPatternSubPanel::HandleMessage(const zfMessage& message, MessageWord extra) {
    if (message.code == StripMessage::kItemPicked || message.code == StripMessage::kItemDoubleClicked)
        ChoosePattern(message.shortParam);
    else
        RScrollToolPanel::HandleMessage(message, extra);
}

int RPatternSubPanel::LoadPattern(int index) {
    UnloadPattern();
    mPatternAnimation = PatternID(index);
    vdLoadAnimation(mPatternAnimation);
    return mPatternAnimation;
}

void RPatternSubPanel::UnloadPattern() {
    if (mPatternAnimation >= 0) vdUnloadAnimation(std::exchange(mPatternAnimation, -1));
}

}  // namespace Tintora
