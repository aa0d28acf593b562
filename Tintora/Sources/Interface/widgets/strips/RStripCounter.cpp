/*
 * Shows a page number with a two-part display object, one part for each digit. SetPageCounter
 * stores the value and plays the object, whose frame procedure then picks the digits.
 */
#include "Tintora/Sources/Interface/widgets/strips/RStripCounter.h"

#include "Tintora/Sources/Interface/widgets/strips/RScroller.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "content/ids/Easel.h"

namespace Tintora {
namespace {

constexpr int kCounterHelp = 17;

}  // namespace

// Both of the object's parts are the digit 0, which the other nine follow.
RStripCounter::RStripCounter(int layoutAnimationID) {
    const std::vector<Rect> cells = vdGetAnimationPartRects(layoutAnimationID);
    if (cells.empty()) return;
    // Half an arrow's width, 17, to the right of the last cell and 6 above its bottom.
    const Point anchor = cells.back().BottomRight() + Point{RScroller::kArrowWidth / 2, -6};

    mObjectID = vdNewObject(vObject::kStopAtEnd | vObject::kHasHint | vObject::kHasHelp, ids::Easel::kStripCounter);
    vObject* counter = vdFindObject(mObjectID);
    if (!counter) return;
    counter->setHintNumber(kCounterHelp);
    counter->setHelpItemNumber(kCounterHelp);
    counter->framePartProc = [this, anchor](vObject& self) {
        vObject::Part& tens = self.parts[0];
        vObject::Part& units = self.parts[1];
        // For 42 the tens move on 4 cels and the units 2. The tens digit is set to the left by its
        // own width, so that it ends where the units begin.
        tens = {tens.cel + mValue / 10, anchor - Point{self.partRect(tens).Width(), 0}};
        units = {units.cel + mValue % 10, anchor};
    };
}

RStripCounter::~RStripCounter() {
    // The frame procedure holds this counter's address, so the object must not outlive it.
    vdRemoveObjectRef(&mObjectID);
}

void RStripCounter::SetPageCounter(int value) {
    while (value > 99) value /= 10;
    // 1234 has become 123 and then 12 here.
    mValue = value;
    if (vObject* counter = vdFindObject(mObjectID)) counter->playAnimation();
}

void RStripCounter::Show() {
    if (vObject* counter = vdFindObject(mObjectID)) counter->show();
}

void RStripCounter::Hide() {
    if (vObject* counter = vdFindObject(mObjectID)) counter->hide();
}

}  // namespace Tintora
