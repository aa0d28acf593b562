/*
 * Shows a hint in a balloon by the mouse and reads it aloud after a delay. Show fetches the text,
 * Place picks the balloon sequence and the spot, and Aim writes both into the frame record before
 * the object is made. The timer's message later reaches HandleMessage, which speaks if the balloon
 * is still up. Hide resets the object, owner, text and timer together.
 */
#include "Tintora/application/help/HintBalloon.h"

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
#include "Tintora/application/RApplication.h"
#include "Tintora/application/help/HelpTextSettings.h"
#include "Tintora/application/hosts/RAutoHelpItem.h"
#include "Tintora/application/layout/RSmartLayout.h"
#include "Tintora/easel/REasel.h"

namespace Tintora {
namespace {

// Distances from the mouse to the top left corners of the balloon and of its text.
struct Offsets {
    int balloonX, balloonY, textX, textY;
};

// Width and height by size class. Class 4 is as wide as class 2 and twice as high.
constexpr std::array<Size, 5> kTextBoxes{{{95, 27}, {177, 27}, {252, 27}, {342, 27}, {252, 54}}};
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

int Half(int value) {
    return value / 2;
}

}  // namespace

// Each limit is inclusive: 13 characters give class 0, 14 give class 1, 50 give class 3 and 51
// give class 4. An empty text is class 0.
int HintBalloon::SizeClassOf(std::size_t textLength) {
    for (int sizeClass = 0; sizeClass < std::ssize(kLongestOfClass); ++sizeClass)
        if (textLength <= kLongestOfClass[sizeClass]) return sizeClass;
    return static_cast<int>(kLongestOfClass.size());
}

Size HintBalloon::TextBoxOf(int sizeClass) {
    // A class outside 0 to 4 throws here, a negative one too, since it turns into a huge index.
    return kTextBoxes.at(static_cast<std::size_t>(sizeClass));
}

HintBalloon::Placement HintBalloon::PlaceAt(Point mouse, const Rect& item, const Rect& screen, std::size_t textLength,
                                            Size balloonSize) {
    Placement placement;
    placement.sizeClass = SizeClassOf(textLength);
    // The item's centre is compared with the screen's, and a tie counts as right or below. On the
    // right the offsets reach further left, so the balloon opens towards the middle.
    const bool left = Half(item.left + item.right) < Half(screen.left + screen.right);
    const bool above = Half(item.top + item.bottom) < Half(screen.top + screen.bottom);
    const int quadrant = left ? (above ? 0 : 1) : (above ? 2 : 3);
    const Offsets& at = kOffsets[placement.sizeClass][quadrant];
    const Size box = kTextBoxes[placement.sizeClass];
    // Four cels to a class, counted from 1: class 2 at the lower right gives 2 * 4 + 3 + 1 = 12.
    // The range is 1 to 20.
    placement.index = placement.sizeClass * 4 + quadrant + 1;
    const int x = mouse.x + at.balloonX;
    const int y = mouse.y + at.balloonY;
    // With the mouse at (600, 400), class 1 and an item at the upper right, the balloon starts at
    // (413, 400) and the text box runs from (427, 431) to (604, 458).
    placement.balloon = {x, y, x + balloonSize.width, y + balloonSize.height};
    const int textX = mouse.x + at.textX;
    const int textY = mouse.y + at.textY;
    placement.text = {textX, textY, textX + box.width, textY + box.height};
    return placement;
}

HintBalloon::~HintBalloon() {
    mTimer.Stop();
}

bool HintBalloon::Show(RAutoHelpItem& item, HintSpeech speech) {
    if (vdFindObject(mObjectId)) return false;
    const tString text = GetLocalizedString("HintStrings", std::to_string(item.GetHelpId()));
    // Set before Place, which measures mText to choose the balloon.
    mText = text;
    if (!Place(item.GetHelpRect())) return false;

    vObject* const balloon = vdFindObject(vdNewObject(vObject::kStopAtEnd, mBalloonId));
    if (!balloon) return false;
    balloon->userData1 = &item;
    // The balloon draws what it was shown with, so that it never reaches back into a help that has gone.
    balloon->drawProc = [text = mText, textRect = mTextRect](vObject& self) {
        // An empty hint still has its object, but neither balloon nor words are drawn.
        if (text.isEmpty()) return;
        self.draw();
        const dcPortScope port(gDriver->screenPort);
        const dcFontID font = GetAutoHelpFont();
        // A font of 0 means that the settings name none.
        const dcFontScope chosen(font ? font : dcGetFont());
        const dcPenScope pen(kHintInk);
        (void)dcDrawTextBox(textRect, kDcAlignCentered, text.bytes());
    };
    balloon->setLayerRelativeTo(true, vObject::kTailId);
    mObjectId = balloon->id;
    mOwner = &item;

    // A delay of 2 seconds gives 2000, and one of 0 gives 1, so the timer never starts with zero.
    if (speech.speak) mTimer.Start(std::max<std::uint32_t>(1, speech.delaySeconds * 1000U));
    return true;
}

void HintBalloon::Hide(const RAutoHelpItem& item) {
    if (mOwner == &item || !mOwner) Hide();
    // Stops the reading even when the balloon belongs to another item and stays up.
    StopSpeaking();
}

void HintBalloon::Hide() {
    vdRemoveObjectRef(&mObjectId);
    mOwner = nullptr;
    mText = tString();
    mTimer.Stop();
}

void HintBalloon::Forget(const RAutoHelpItem& item) {
    // The test keeps an item that owns nothing from silencing another's hint.
    if (mOwner == &item) Hide(item);
}

const tString* HintBalloon::ShowingText() const {
    return vdFindObject(mObjectId) ? &mText : nullptr;
}

bool HintBalloon::Place(const Rect& itemRect) {
    const int sizeClass = SizeClassOf(mText.length());
    mBalloonId = ids::AutoHelp::kHintBalloon + sizeClass;
    const std::vector<Rect> parts = vdGetAnimationPartRects(mBalloonId);
    if (parts.empty()) return false;
    const Size size{parts.front().Width(), parts.front().Height()};
    const Placement placement =
        PlaceAt(App().GetMouseInLayout(), itemRect, App().GetLayout().GetFittedRect(), mText.length(), size);
    mTextRect = placement.text;
    return Aim(mBalloonId, placement.balloon, placement.index);
}

bool HintBalloon::Aim(int sequenceId, const Rect& balloonRect, int placementIndex) {
    // 0 is the default of an unfilled Placement; PlaceAt counts from 1.
    if (placementIndex == 0) return false;
    const std::optional<vdFrameRecord> record = vdFindFrameRecord(sequenceId);
    if (!record) return false;
    record->setRect(balloonRect);
    const std::optional<vdFrameRecord::Command> cels = record->firstCelCommand();
    if (!cels || cels->entryCount == 0) return false;
    // The entry is read, changed and written back, so that its other fields stay as they were.
    vdFrameRecord::Entry first = record->entry(*cels, 0);
    first.cel = placementIndex;
    record->setEntry(*cels, 0, first);
    return true;
}

void HintBalloon::HandleMessage(const zfMessage& message, MessageWord /*extra*/) {
    // A message that arrives after the hint has gone is dropped.
    if (message.code == "TOut"_cc && mOwner && vdFindObject(mObjectId)) Speak();
}

void HintBalloon::Speak() {
    if (!IsSpeechAvailable()) return;
    if (const REasel* easel = App().GetCurrentModuleAs<REasel>())
        if (const RAudioPanel* sounds = easel->GetOpenPanelAs<RAudioPanel>(); sounds && sounds->IsUsingTheAudio())
            return;
    StopSpeaking();
    if (mText.isEmpty()) return;
    RSpeechHandler& speech = GetSharedSpeechHandler();
    // Asked again after the stop: if the handler is still busy, the hint stays silent.
    if (!speech.IsBusy()) speech.Speak(mText.bytes());
}

void HintBalloon::StopSpeaking() {
    if (HasSharedSpeechHandler() && GetSharedSpeechHandler().IsBusy()) GetSharedSpeechHandler().Stop();
}

}  // namespace Tintora
