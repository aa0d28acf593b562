#pragma once

#include <array>
#include <cstdint>

#include "Tintora/Sources/Interface/widgets/ButtonRecord.h"
#include "Tintora/Sources/Text/RTextDrawingObject.h"
#include "Tintora/Sources/vDriver/RDrawnSprite.h"
#include "Tintora/Sources/vDriver/vObject.h"
#include "Tintora/application/messaging/RSender.h"

namespace Tintora {

class RHotSpotItem;
class RHotSpotList;
enum class KeyLook;

enum class ButtonState {
    kNormal,
    kPressed,
    kSelected,
    kLocked,  // Takes no presses. A choice button looks chosen, any other dimmed.
};

enum class ButtonMessage {
    // To the button's target, at once, with the RButton* as parameter and as extra argument.
    kSelected = 101,
    kDeselected = 102,
    kDrawn = 8201,  // The short parameter is the ButtonState.

    // For HandleHotSpotMessage.
    kCancelPress = 8194,
    kShowReleased = 8196,
    kShowPressed = 8197,
    kRelease = 8198,
    kLock = 8199,
};

// A button of a screen, panel or dialog: a key with a picture and a word. A click that ends inside it queues its
// message for its target, with the record's `param` as short parameter.
//
// Each state has a bitmap id that names its look: the button's own id for the normal look, then the next three for
// pressed, chosen and dimmed. Id 0 takes the state away.
class RButton : public RTextDrawingObject, public RSender {
public:
    // The record's rectangle is in layout coordinates. Buttons with one `setID` and family are choices among each
    // other.
    RButton(ButtonRecord record, CListener* target, RHotSpotList& list, std::uint32_t spriteFlags = 0, int setID = 0);
    ~RButton() override;

    int GetID() const { return mRecord.id; }
    const std::string& GetName() const { return mRecord.name; }
    const Rect& GetRect() const { return mRecord.rect; }
    ButtonState GetState() const { return mState; }
    bool IsEnabled() const { return mEnabled; }
    bool LooksChosen() const;
    // Null once the list has gone.
    RHotSpotItem* GetHotSpot() const { return mHotSpot; }
    vObject* GetSprite() const { return mSprite.Get(); }

    // Returns the new state. Choosing a choice button releases the others of its family.
    ButtonState HandleHotSpotMessage(ButtonMessage message);
    // A disabled button is not on the screen at all.
    void Enable(ButtonState state = ButtonState::kNormal);
    void Disable();
    void EnableHotSpot(bool on);
    // Dims and locks a push button, or makes it usable again.
    void SetDimmed(bool dimmed);
    // Marks the button for the next frame.
    void Draw() override;
    // Presses and releases it as the mouse would; nothing while its hot spot is off.
    void Click();

    int GetBitmapID(ButtonState state) const { return mBitmapIDs[static_cast<int>(state)]; }
    void SetBitmapID(ButtonState state, int id);
    // Entering that state then sends kDrawn.
    void SetStateNotify(ButtonState state, bool notify) { mNotifies[static_cast<int>(state)] = notify; }
    // Makes it a two-state button, which stays down until the next click.
    void SetHotSpotFlags(bool twoState);
    void SetTarget(CListener* target) { mTarget = target; }
    void SetWord(const tString& word);

    // Null procedures leave the present ones. A draw procedure calls DrawKey and adds to it inside GetIconRect.
    void SetDrawProcs(vObject::TimerProc step, vObject::PreDrawProc preDraw, vObject::Proc draw);
    void DrawKey();
    Rect GetIconRect() const;

    Rect GetTextRect() const override;

private:
    friend class RHotSpotItem;
    friend class RHotSpotList;

    void SetHovered(bool hovered);
    void TrackPress(bool inside);
    void FinishPress();
    void SetState(ButtonState state);
    void Release();
    void ReleaseFamily();
    void Notify(ButtonMessage message);
    bool HasState(ButtonState state) const { return GetBitmapID(state) != 0; }
    KeyLook GetLook() const;
    Point GetFaceOrigin() const;

    ButtonRecord mRecord;
    int mSetID = 0;
    CListener* mTarget = nullptr;
    RHotSpotItem* mHotSpot = nullptr;
    RDrawnSprite mSprite;
    ButtonState mState = ButtonState::kNormal;
    ButtonState mStateBeforePress = ButtonState::kNormal;
    std::array<int, 4> mBitmapIDs{};
    std::array<bool, 4> mNotifies{};
    bool mEnabled = true;
    bool mHovered = false;
};

}  // namespace Tintora
