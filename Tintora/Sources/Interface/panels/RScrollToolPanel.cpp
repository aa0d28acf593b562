/*
 * Builds a strip and its page counter, fills the strip with icons and follows it as it scrolls.
 * LoadStrip keeps a fixed order: the strip is laid out and listened to, the counter made, the
 * icons set, and only then an item selected. Derived classes change the steps through CreateStrip
 * and FillStrip, and handle the picks themselves.
 */
#include "Tintora/Sources/Interface/panels/RScrollToolPanel.h"

#include <utility>

#include "Tintora/Sources/Interface/widgets/strips/RDblClckBitmapScroller.h"
#include "Tintora/Sources/Interface/widgets/strips/RStripCounter.h"
#include "Tintora/tools/framework/RTool.h"

namespace Tintora {

RScrollToolPanel::RScrollToolPanel(CListener* owner, std::string archiveName)
    : RToolPanel(owner, std::move(archiveName)) {}

// Defined here, where the strip and counter classes are complete, as their unique_ptrs need that
// to delete them.
RScrollToolPanel::~RScrollToolPanel() = default;

Status RScrollToolPanel::LoadStrip(int layoutAnimationID, int initialIndex) {
    const Status status = RToolPanel::Load();
    mStrip = CreateStrip();
    if (!mStrip) return status;

    SetUpStrip(layoutAnimationID);
    // HandleMessage uses the counter when the strip scrolls, so it is made before the strip is
    // filled or moved.
    mCounter = std::make_unique<RStripCounter>(layoutAnimationID);
    FillStrip();
    if (initialIndex != RScroller::kNoItem) {
        mStrip->SelectItem(initialIndex, true);
        mStrip->ScrollTo(initialIndex);
    }
    return status;
}

std::unique_ptr<RBitmapScroller> RScrollToolPanel::CreateStrip() {
    return std::make_unique<RDblClckBitmapScroller>(this, kSpriteFlags);
}

void RScrollToolPanel::SetUpStrip(int layoutAnimationID) {
    mLayoutAnimationID = layoutAnimationID;
    mStrip->SetUpForPanel(layoutAnimationID, GetItemHintNumber(), GetItemHelpNumber());
    mStrip->AddListener(this);
}

void RScrollToolPanel::ShowStrip(bool show) {
    mCounter.reset();
    if (!show) return mStrip->Hide();
    mStrip->Show();
    mCounter = std::make_unique<RStripCounter>(mLayoutAnimationID);
}

void RScrollToolPanel::FillStrip() {
    if (!mStrip) return;
    std::vector<Bytes> icons;
    // A number without a tool leaves no gap: the strip shows only the tools there are, in number order.
    for (int number = GetFirstTool(); number < GetEndTool(); ++number)
        if (const auto tool = CreateTool(number)) icons.push_back(tool->LoadBitmaps());
    mStrip->SetBitmaps(std::move(icons));
}

void RScrollToolPanel::SelectItem(int index) {
    if (!mStrip) return;
    mStrip->ScrollTo(index);
    mStrip->SelectItem(index, true);
}

// The sender is compared with mStrip, so that another strip cannot move this counter. Pages count
// from 0 in the message and from 1 on the counter.
void RScrollToolPanel::HandleMessage(const zfMessage& message, MessageWord /*extra*/) {
    if (message.code == PanelMessage::kSelectItem)
        SelectItem(message.shortParam);
    else if (message.code == StripMessage::kScrolled && message.param.As<RScroller*>() == mStrip.get())
        mCounter->SetPageCounter(message.shortParam + 1);
}

}  // namespace Tintora
