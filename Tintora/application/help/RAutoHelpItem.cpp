/*
 * Gives an item on the screen its hint, shown in a balloon and read aloud after a delay. An item
 * joins the handler's list when made and leaves it when destroyed, and in between the handler
 * starts and stops its help. The one balloon on the screen is tracked in variables that the items
 * share, while text, timer and rectangle belong to each item. Starting goes from text to placement
 * to the balloon object, and then to the timer.
 */
#include "Tintora/application/help/RAutoHelpItem.h"

#include <array>

#include "Gravix/graphics/dcGraphics.h"
#include "Gravix/graphics/dcScopes.h"
#include "Gravix/graphics/text/dcText.h"
#include "Tintora/Sources/Interface/panels/sounds/RAudioPanel.h"
#include "Tintora/Sources/Text/speech/RSpeechHandler.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/Sources/vDriver/vdAnimations.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/Sources/vDriver/vdObjects.h"
#include "Tintora/application/AppMessage.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/application/help/HelpTextSettings.h"
#include "Tintora/application/help/RAutoHelpHandler.h"
#include "Tintora/application/help/RHelpManager.h"
#include "Tintora/application/layout/RSmartLayout.h"
#include "Tintora/easel/REasel.h"

namespace Tintora {
namespace {

// Offsets from the mouse position, for the balloon's corner and for the corner of its text.
struct Offsets {
    int balloonX, balloonY, textX, textY;
};

constexpr std::array<Size, 5> kTextBoxes{{{95, 27}, {177, 27}, {252, 27}, {342, 27}, {252, 54}}};
// The longest text of classes 0 to 3; whatever is longer falls into class 4.
constexpr std::array<std::size_t, 4> kLongestOfClass{13, 24, 40, 50};

// By size class and quarter of the screen. Class 3 and 4 have offsets of their own, which the balloons' art follows.
constexpr std::array<std::array<Offsets, 4>, 5> kOffsets{{
    {{{-18, 0, -4, 31}, {-28, -70, -14, -63}, {-105, 0, -91, 31}, {-100, -70, -86, -63}}},
    {{{-18, 0, -4, 31}, {-28, -70, -14, -63}, {-187, 0, -173, 31}, {-182, -70, -168, -63}}},
    {{{-18, 0, -4, 31}, {-28, -70, -14, -63}, {-262, 0, -248, 31}, {-257, -70, -243, -63}}},
    {{{-18, 0, -4, 31}, {-28, -70, -14, -63}, {-352, 0, -358, 31}, {-347, -70, -333, -63}}},
    {{{-18, 0, -8, 31}, {-28, -90, -14, -85}, {-352, 0, -362, 31}, {-257, -90, -245, -83}}},
}};

constexpr dcColor kHintInk{0, 0, 155};

// At most one hint is on the screen.
int sHintObjectId = 0;
// The item whose balloon is up. Only its address is compared, to tell whether a stop, a timer
// message or a destructor concerns that balloon.
const RAutoHelpItem* sHintOwner = nullptr;
// A copy, so that the static ShowingHintText can answer without knowing the item.
tString sShowingText;

int Half(int value) {
    return value / 2;
}

RAutoHelpHandler* FindHandler() {
    RApplication* const application = FindApp();
    return application ? &application->GetHelpManager().GetAutoHelpHandler() : nullptr;
}

}  // namespace

// The first limit that the length does not exceed decides: 25 and 40 characters both give class 2,
// and 41 give class 3.
int RAutoHelpItem::SizeClassOf(std::size_t textLength) {
    for (int sizeClass = 0; sizeClass < std::ssize(kLongestOfClass); ++sizeClass)
        if (textLength <= kLongestOfClass[sizeClass]) return sizeClass;
    return static_cast<int>(kLongestOfClass.size());
}

Size RAutoHelpItem::TextBoxOf(int sizeClass) {
    return kTextBoxes.at(static_cast<std::size_t>(sizeClass));
}

RAutoHelpItem::BalloonPlacement RAutoHelpItem::PlaceAt(Point mouse, const Rect& item, const Rect& screen,
                                                       std::size_t textLength, Size balloonSize) {
    BalloonPlacement placement;
    placement.sizeClass = SizeClassOf(textLength);
    // On a screen from 0 to 640 the middle is 320; an item from 300 to 340 has the same middle and
    // so counts as right.
    const bool left = Half(item.left + item.right) < Half(screen.left + screen.right);
    const bool above = Half(item.top + item.bottom) < Half(screen.top + screen.bottom);
    // 0 is upper left, 1 lower left, 2 upper right and 3 lower right, which is the order of each
    // row in kOffsets.
    const int quadrant = left ? (above ? 0 : 1) : (above ? 2 : 3);
    const Offsets& at = kOffsets[placement.sizeClass][quadrant];
    const Size box = kTextBoxes[placement.sizeClass];
    // Class 4 at the upper left gives 4 * 4 + 0 + 1 = 17.
    placement.index = placement.sizeClass * 4 + quadrant + 1;
    const int x = mouse.x + at.balloonX;
    const int y = mouse.y + at.balloonY;
    // With the mouse at (100, 400), class 0 and an item at the lower left, the balloon starts at
    // (72, 330) and the text box runs from (86, 337) to (181, 364).
    placement.balloon = {x, y, x + balloonSize.width, y + balloonSize.height};
    const int textX = mouse.x + at.textX;
    const int textY = mouse.y + at.textY;
    placement.text = {textX, textY, textX + box.width, textY + box.height};
    return placement;
}

RAutoHelpItem::RAutoHelpItem() {
    if (RAutoHelpHandler* handler = FindHandler()) handler->AddItem(this);
}

RAutoHelpItem::~RAutoHelpItem() {
    // The balloon's draw procedure holds a pointer to this item, so the balloon must go first.
    if (sHintOwner == this) stopAutoHelp();
    mTimer.Stop();
    // The application may be gone by now, or the handler, so both are tested before the item
    // leaves the list.
    if (RApplication* application = FindApp())
        if (RAutoHelpHandler* handler = application->GetHelpManager().FindAutoHelpHandler()) handler->RemoveItem(this);
}

void RAutoHelpItem::SetHelpState(int state) {
    mHelpState = state;
    // The handler's list is sorted by this state, so the application is told of the change.
    if (RApplication* application = FindApp()) application->Receive({AppMessage::kHelpStateChanged});
}

bool RAutoHelpItem::canStartAutoHelpAtPoint(Point point) const {
    // An item without a help id is passed over, and the search goes on to items registered before
    // it.
    return mHelpId != kNoHelp && GetHelpRect().Contains(point);
}

bool RAutoHelpItem::startAutoHelp() {
    // A balloon that is up, even this item's own, has to be stopped before another can start.
    if (vdFindObject(sHintObjectId)) return false;
    const tString text = GetLocalizedString("HintStrings", std::to_string(mHelpId));
    // A lookup without text leaves mHintText as it was, so a text the item already holds is used
    // instead.
    if (text.hasText()) mHintText = text;
    // Needs the text, and sets the sequence id and text rectangle that the lines below and
    // DrawHint use.
    if (!PlaceBalloon(GetHelpRect())) return false;

    vObject* const balloon = vdFindObject(vdNewObject(vObject::kStopAtEnd, mBalloonId));
    if (!balloon) return false;
    balloon->userData1 = this;
    // The item is captured, not its text, so DrawHint reads the members as they are at each
    // drawing.
    balloon->drawProc = [this](vObject& self) { DrawHint(self); };
    balloon->setLayerRelativeTo(true, vObject::kTailId);
    sHintObjectId = balloon->id;
    sHintOwner = this;
    sShowingText = mHintText;

    const HintSpeech speech = FindHandler() ? FindHandler()->GetSpeech() : HintSpeech{};
    // Seconds become milliseconds, with 1 as the least: 3 gives 3000 and 0 gives 1.
    if (speech.speak) mTimer.Start(std::max<std::uint32_t>(1, speech.delaySeconds * 1000U));
    return true;
}

void RAutoHelpItem::stopAutoHelp() {
    // Another item's balloon is left up, but the lines after this block run in either case and
    // stop the speech, whoever began it.
    if (sHintOwner == this || !sHintOwner) {
        vdRemoveObjectRef(&sHintObjectId);
        sHintOwner = nullptr;
        sShowingText = tString();
    }
    mTimer.Stop();
    StopSpeaking();
    // Emptied so that the next start cannot fall back on the words of this one.
    mHintText = tString();
}

const tString* RAutoHelpItem::ShowingHintText() {
    return vdFindObject(sHintObjectId) ? &sShowingText : nullptr;
}

bool RAutoHelpItem::PlaceBalloon(const Rect& itemRect) {
    const int sizeClass = SizeClassOf(mHintText.length());
    // The five size classes have sequences with consecutive ids.
    mBalloonId = ids::AutoHelp::kHintBalloon + sizeClass;
    const std::vector<Rect> parts = vdGetAnimationPartRects(mBalloonId);
    // Without parts there is no size to place the balloon by, and the start fails.
    if (parts.empty()) return false;
    const Size size{parts.front().Width(), parts.front().Height()};
    const BalloonPlacement placement =
        PlaceAt(App().GetMouseInLayout(), itemRect, App().GetLayout().GetFittedRect(), mHintText.length(), size);
    mTextRect = placement.text;
    return AimBalloon(mBalloonId, placement.balloon, placement.index);
}

bool RAutoHelpItem::AimBalloon(int sequenceId, const Rect& balloonRect, int placementIndex) {
    if (placementIndex == 0) return false;
    const std::optional<vdFrameRecord> record = vdFindFrameRecord(sequenceId);
    if (!record) return false;
    // Done before the cel is checked, so a failure below leaves the sequence moved but its cel
    // unchanged.
    record->setRect(balloonRect);
    const std::optional<vdFrameRecord::Command> cels = record->firstCelCommand();
    if (!cels || cels->entryCount == 0) return false;
    vdFrameRecord::Entry first = record->entry(*cels, 0);
    first.cel = placementIndex;
    record->setEntry(*cels, 0, first);
    return true;
}

void RAutoHelpItem::DrawHint(vObject& balloon) const {
    // With no text the balloon itself is not drawn either.
    if (mHintText.isEmpty()) return;
    balloon.draw();
    const dcPortScope port(gDriver->screenPort);
    const dcFontID font = GetAutoHelpFont();
    // Without a font from the settings the current one is kept; the scope puts the earlier font
    // back at the end.
    const dcFontScope chosen(font ? font : dcGetFont());
    const dcPenScope pen(kHintInk);
    (void)dcDrawTextBox(mTextRect, kDcAlignCentered, mHintText.bytes());
}

void RAutoHelpItem::HandleMessage(const zfMessage& message, MessageWord /*extra*/) {
    // Each item has its own timer, so a message may come when the balloon has gone or belongs to
    // another item; it is then ignored.
    if (message.code == "TOut"_cc && sHintOwner == this && vdFindObject(sHintObjectId)) SpeakHint();
}

void RAutoHelpItem::SpeakHint() {
    if (!IsSpeechAvailable()) return;
    // While the easel's audio panel is using the audio, the hint is shown but not read.
    if (const REasel* easel = App().GetCurrentModuleAs<REasel>())
        if (const RAudioPanel* sounds = easel->GetOpenPanelAs<RAudioPanel>(); sounds && sounds->IsUsingTheAudio())
            return;
    StopSpeaking();
    if (mHintText.isEmpty()) return;
    RSpeechHandler& speech = GetSharedSpeechHandler();
    // If the handler is still busy after the stop, the words are not read, and no later try is
    // made for this showing.
    if (!speech.IsBusy()) speech.Speak(mHintText.bytes());
}

void RAutoHelpItem::StopSpeaking() {
    // Whether a shared handler exists is asked first, so that stopping does not call for one when
    // there is none.
    if (HasSharedSpeechHandler() && GetSharedSpeechHandler().IsBusy()) GetSharedSpeechHandler().Stop();
}

}  // namespace Tintora
