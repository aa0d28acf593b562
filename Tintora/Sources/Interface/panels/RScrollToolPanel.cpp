#include "Tintora/Sources/Interface/panels/RScrollToolPanel.h"

#include <utility>

#include "Tintora/Sources/Interface/widgets/strips/RDblClckBitmapScroller.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/tools/framework/RTool.h"
#include "content/ids/Easel.h"

namespace Tintora {
namespace {

constexpr int kBackArrowHint = 159;
constexpr int kForwardArrowHint = 160;
constexpr int kBackArrowHelp = 29;
constexpr int kForwardArrowHelp = 30;
constexpr int kCounterHelp = 17;

}  // namespace

RScrollToolPanel::RScrollToolPanel(CListener* owner, std::string archiveName)
    : RToolPanel(owner, std::move(archiveName)) {}

RScrollToolPanel::~RScrollToolPanel() {
    vdRemoveObjectRef(&mCounterID);
}

Status RScrollToolPanel::LoadStrip(int layoutAnimationID, int initialIndex) {
    const Status status = RToolPanel::Load();
    mStrip = CreateStrip();
    if (!mStrip) return status;

    SetUpStrip(layoutAnimationID);
    CreateCounter(layoutAnimationID);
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
    mStrip->Setup(layoutAnimationID);
    mStrip->SetPageScrolling();
    mStrip->SetWrapAround(true);
    mStrip->SetItemHelp(GetItemHintNumber(), GetItemHelpNumber());
    mStrip->SetArrowHints(kBackArrowHint, kForwardArrowHint);
    mStrip->SetArrowHelp(kBackArrowHelp, kForwardArrowHelp);
    mStrip->AddListener(this);
}

void RScrollToolPanel::ShowStrip(bool show) {
    vdRemoveObjectRef(&mCounterID);
    if (!show) return mStrip->Hide();
    mStrip->Show();
    CreateCounter(mLayoutAnimationID);
}

void RScrollToolPanel::FillStrip() {
    if (!mStrip) return;
    std::vector<Bytes> icons;
    for (int number = GetFirstTool(); number < GetEndTool(); ++number) {
        const auto tool = CreateTool(number);
        icons.push_back(tool ? tool->LoadBitmaps() : Bytes());
    }
    mStrip->SetBitmaps(std::move(icons));
}

void RScrollToolPanel::SelectItem(int index) {
    if (!mStrip) return;
    mStrip->ScrollTo(index);
    mStrip->SelectItem(index, true);
}

void RScrollToolPanel::HandleMessage(const zfMessage& message, MessageWord /*extra*/) {
    if (message.code == PanelMessage::kSelectItem)
        SelectItem(message.shortParam);
    else if (message.code == StripMessage::kScrolled && message.param.As<RScroller*>() == mStrip.get())
        ShowCount(message.shortParam + 1);
}

// The counter sits under the forward arrow. Both its parts are the digit 0, which the other nine follow.
void RScrollToolPanel::CreateCounter(int layoutAnimationID) {
    const std::vector<Rect> cells = vdGetAnimationPartRects(layoutAnimationID);
    if (cells.empty()) return;
    const Point anchor = cells.back().BottomRight() + Point{RScroller::kArrowWidth / 2, -6};

    mCounterID = vdNewObject(vObject::kStopAtEnd | vObject::kHasHint | vObject::kHasHelp, ids::Easel::kStripCounter);
    vObject* counter = vdFindObject(mCounterID);
    if (!counter) return;
    counter->setHintNumber(kCounterHelp);
    counter->setHelpItemNumber(kCounterHelp);
    counter->framePartProc = [this, anchor](vObject& self) {
        vObject::Part& tens = self.parts[0];
        vObject::Part& units = self.parts[1];
        tens = {tens.cel + mCount / 10, anchor - Point{self.partRect(tens).Width(), 0}};
        units = {units.cel + mCount % 10, anchor};
    };
}

void RScrollToolPanel::ShowCount(int value) {
    while (value > 99) value /= 10;
    mCount = value;
    if (vObject* counter = vdFindObject(mCounterID)) counter->playAnimation();
}

}  // namespace Tintora
