/*
 * Joins a sprite, which draws the button, to a hot spot, which carries its place, message and
 * hints. A press runs through TrackPress and FinishPress to Release, which settles the new state
 * and tells the target. State changes go through SetState, which has the sprite redrawn. DrawKey
 * then asks GetLook for the look, found by matching the state's entry in mBitmapIDs with the ids
 * that LookID makes.
 */
#include "Tintora/Sources/Interface/widgets/RButton.h"

#include "Tintora/Sources/Interface/widgets/CurrentColor.h"
#include "Tintora/Sources/Interface/widgets/InterfaceSound.h"
#include "Tintora/Sources/Interface/widgets/KeyTemplate.h"
#include "Tintora/Sources/Interface/widgets/RHotSpotList.h"
#include "Tintora/Sources/vDriver/sound/vdSound.h"

namespace Tintora {
namespace {

constexpr double kDimmedOpacity = 0.35;
constexpr int kWordMargin = 3;

// A button's ids follow its own in the order of KeyLook: for button 100, 101 is pressed, 102
// chosen and 103 dimmed. Reordering KeyLook would change them.
int LookID(int buttonID, KeyLook look) {
    return buttonID + static_cast<int>(look);
}

// The view borrows the record's pixels, whose rows follow one another without gaps.
PixelView ViewOf(ButtonPicture& picture) {
    return {picture.pixels.data(), picture.rect.Width(), picture.rect.Height(), picture.rect.Width()};
}

int GetSound(const ButtonRecord& record) {
    if (record.sound >= 0) return record.sound;
    // An arrow gets the scroll sound whatever its type.
    if (record.style != ButtonStyle::kKey && record.style != ButtonStyle::kBare)
        return static_cast<int>(InterfaceSound::kScroll);
    return static_cast<int>(record.type == ButtonType::kPush ? InterfaceSound::kButton : InterfaceSound::kChoice);
}

}  // namespace

RButton::RButton(ButtonRecord record, CListener* target, RHotSpotList& list, std::uint32_t spriteFlags, int setID)
    : mRecord(std::move(record)),
      mSetID(setID),
      mTarget(target),
      mSprite(
          mRecord.rect, [this] { DrawKey(); }, spriteFlags) {
    const auto look = [&](KeyLook which) { return LookID(mRecord.id, which); };
    // Indexed by ButtonState. Button 100 gets 100, 101, 0, 103 as a push button and 100, 101, 102,
    // 103 as a toggle. As a choice it ends in 102 twice, so a locked choice still looks chosen.
    mBitmapIDs = {mRecord.id, look(KeyLook::kPressed), mRecord.type == ButtonType::kPush ? 0 : look(KeyLook::kChosen),
                  look(mRecord.type == ButtonType::kChoice ? KeyLook::kChosen : KeyLook::kDimmed)};
    SetText(mRecord.word);

    mHotSpot = list.AddHotSpot({.name = mRecord.name,
                                .rect = mRecord.rect,
                                .pressMessage = mRecord.message,
                                .number = mRecord.param,
                                .group = mRecord.group,
                                .hintNumber = mRecord.hint,
                                .helpNumber = mRecord.help});
    // ReleaseFamily finds the other buttons through this pointer in the list.
    mHotSpot->mButton = this;
}

RButton::~RButton() {
    // The hot spot points back at this button, so it must leave the list when the button goes.
    if (mHotSpot) mHotSpot->GetList()->RemoveHotSpot(mHotSpot);
}

ButtonState RButton::HandleHotSpotMessage(ButtonMessage message) {
    switch (message) {
        case ButtonMessage::kCancelPress:
            TrackPress(false);
            break;
        case ButtonMessage::kShowPressed:
            SetState(ButtonState::kPressed);
            break;
        case ButtonMessage::kShowReleased:
            SetState(ButtonState::kNormal);
            // A toggle's hot spot comes back on only through SetState, when the toggle leaves
            // kLocked.
            if (mRecord.type != ButtonType::kToggle) EnableHotSpot(true);
            break;
        case ButtonMessage::kRelease:
            Release();
            break;
        case ButtonMessage::kLock:
            if (!HasState(ButtonState::kLocked)) break;
            EnableHotSpot(false);
            // Locking a choice takes the place of the one chosen before, as choosing it would.
            ReleaseFamily();
            SetState(ButtonState::kLocked);
            break;
        default:
            break;
    }
    return mState;
}

void RButton::Release() {
    // During a press mState is only kPressed, so the state from before it decides. A toggle that
    // was selected turns off, and one that was normal turns on.
    const ButtonState resting = mState == ButtonState::kPressed ? mStateBeforePress : mState;
    if (mRecord.type == ButtonType::kToggle && resting == ButtonState::kSelected) {
        SetState(ButtonState::kNormal);
        Notify(ButtonMessage::kDeselected);
    } else if (HasState(ButtonState::kSelected)) {
        ReleaseFamily();
        SetState(ButtonState::kSelected);
        // Sent even when the button was selected already and SetState changed nothing, as when a
        // chosen key is pressed again.
        Notify(ButtonMessage::kSelected);
    } else {
        SetState(ButtonState::kNormal);
    }
}

void RButton::ReleaseFamily() {
    if (mRecord.type != ButtonType::kChoice || !mHotSpot) return;
    const RHotSpotList& list = *mHotSpot->GetList();
    for (int index = 0; index < list.GetItemCount(); ++index) {
        RButton* other = list.GetItem(index)->GetButton();
        // Only choices with both the same set and the same family exclude each other; a toggle is
        // left alone.
        if (other && other != this && other->mRecord.type == ButtonType::kChoice && other->mSetID == mSetID &&
            other->mRecord.family == mRecord.family)
            other->SetState(ButtonState::kNormal);
    }
}

void RButton::SetState(ButtonState state) {
    // Stops here for the state it already has. So a repeated press cannot store kPressed as the
    // state to go back to, and no second notice is sent.
    if (state == mState) return;
    const ButtonState previous = std::exchange(mState, state);
    if (state == ButtonState::kPressed) mStateBeforePress = previous;
    // Locking turned the hot spot off, so leaving that state by any way turns it on again.
    if (previous == ButtonState::kLocked) EnableHotSpot(true);
    Draw();
    if (mEnabled && mNotifies[static_cast<int>(state)]) Notify(ButtonMessage::kDrawn);
}

void RButton::Notify(ButtonMessage message) {
    if (!mTarget) return;
    // The short parameter is the state at this moment, so callers set the state before they
    // notify.
    mTarget->HandleMessage({.code = message, .param = this, .shortParam = static_cast<int>(mState), .sender = this},
                           this);
}

void RButton::TrackPress(bool inside) {
    // The chosen key is down already.
    if (mRecord.type == ButtonType::kChoice && mState == ButtonState::kSelected) return;
    // Sliding off the button brings back the state from before the press, and sliding on again
    // presses it anew.
    if (inside)
        SetState(ButtonState::kPressed);
    else if (mState == ButtonState::kPressed)
        SetState(mStateBeforePress);
}

void RButton::FinishPress() {
    if (const int sound = GetSound(mRecord)) vdPlaySound(sound);
    // The hot spot's message is sent before Release, which sends the selection notice and changes
    // the state. The message comes from the hot spot, but the parameter from the record.
    if (mTarget && mHotSpot->GetMessage()) SendTo(mTarget, mHotSpot->GetMessage(), {}, mRecord.param);
    Release();
}

void RButton::Click() {
    // A click from code takes the same path as one by mouse, and a button whose hot spot is off
    // ignores it.
    if (!mHotSpot || !mHotSpot->IsActive()) return;
    TrackPress(true);
    FinishPress();
}

void RButton::SetHovered(bool hovered) {
    mHovered = hovered;
    Draw();
}

void RButton::Enable(ButtonState state) {
    mEnabled = true;
    mSprite.SetVisible(true);
    if (state == ButtonState::kLocked) {
        HandleHotSpotMessage(ButtonMessage::kLock);
        return;
    }
    EnableHotSpot(true);
    // A state that this button lacks becomes kNormal.
    SetState(HasState(state) ? state : ButtonState::kNormal);
}

void RButton::Disable() {
    // The state itself is kept while the button is hidden, but with mEnabled off its changes send
    // no kDrawn notice.
    EnableHotSpot(false);
    mEnabled = false;
    mSprite.SetVisible(false);
}

void RButton::EnableHotSpot(bool on) {
    if (!mHotSpot) return;
    if (on)
        mHotSpot->Enable();
    else
        mHotSpot->Disable();
}

void RButton::SetDimmed(bool dimmed) {
    // Dimmed means locked here. Asking for what is already so does nothing, so a pressed or
    // selected button is not reset by SetDimmed(false).
    if (dimmed != (mState == ButtonState::kLocked))
        HandleHotSpotMessage(dimmed ? ButtonMessage::kLock : ButtonMessage::kShowReleased);
}

void RButton::SetBitmapID(ButtonState state, int id) {
    mBitmapIDs[static_cast<int>(state)] = id;
    Draw();
}

void RButton::SetHotSpotFlags(bool twoState) {
    mRecord.type = twoState ? ButtonType::kToggle : ButtonType::kPush;
    // The type and the selected entry change together, since GetLook and Release depend on them.
    SetBitmapID(ButtonState::kSelected, twoState ? LookID(mRecord.id, KeyLook::kChosen) : 0);
}

void RButton::SetWord(const tString& word) {
    SetText(word);
    Draw();
}

void RButton::SetDrawProcs(vObject::TimerProc step, vObject::PreDrawProc preDraw, vObject::Proc draw) {
    if (vObject* sprite = GetSprite()) sprite->setProcs(std::move(step), std::move(preDraw), std::move(draw));
    Draw();
}

void RButton::Draw() {
    // Only marks the sprite for redrawing; DrawKey runs when the sprite is next drawn.
    mSprite.Invalidate();
}

KeyLook RButton::GetLook() const {
    // The state's look comes first, so a pressed or chosen key shows neither dimming by its hot
    // spot nor hovering. An id that matches none of the three falls through to those.
    for (const KeyLook look : {KeyLook::kPressed, KeyLook::kChosen, KeyLook::kDimmed})
        if (HasState(mState) && GetBitmapID(mState) == LookID(mRecord.id, look)) return look;
    if (mRecord.dimsWithHotSpot && mHotSpot && !mHotSpot->IsActive()) return KeyLook::kDimmed;
    return mHovered ? KeyLook::kHovered : KeyLook::kNormal;
}

bool RButton::LooksChosen() const {
    return GetLook() == KeyLook::kChosen;
}

Point RButton::GetFaceOrigin() const {
    // Contents are placed from the face, so they sink with the key. An icon at 4, 4 on a button at
    // 100, 50 lies at 104, 54, and at 104, 56 while pressed.
    return GetKeyFace(mRecord.rect, GetLook()).TopLeft();
}

Rect RButton::GetIconRect() const {
    return mRecord.icon.rect.Offset(GetFaceOrigin());
}

Rect RButton::GetTextRect() const {
    if (mRecord.wordRect.IsEmpty()) return GetKeyFace(mRecord.rect, GetLook()).Inset(kWordMargin, 0);
    return mRecord.wordRect.Offset(GetFaceOrigin());
}

void RButton::DrawKey() {
    const KeyLook look = GetLook();
    const double opacity = look == KeyLook::kDimmed ? kDimmedOpacity : 1;
    DrawKeyShape(mRecord.rect, look, mRecord.style);
    DrawPicture(ViewOf(mRecord.icon), GetIconRect(), opacity);
    DrawTintedPicture(ViewOf(mRecord.paint), mRecord.paint.rect.Offset(GetFaceOrigin()), GetCurrentColor(), opacity);

    // A button given a font of its own has its text drawn by the base class; the others get the
    // house caption.
    if (GetFont() != 0) {
        RTextDrawingObject::Draw();
        return;
    }
    const Pixel ink = mRecord.style == ButtonStyle::kKey ? HouseColor::kInk : HouseColor::kKey;
    DrawCaption(GetText().utf16(), GetTextRect(), mRecord.wordSize,
                WithAlpha(ink, look == KeyLook::kDimmed ? 150 : 255));
}

}  // namespace Tintora
