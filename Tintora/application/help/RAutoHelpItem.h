#pragma once

#include "Gravix/BasicTypes.h"
#include "Gravix/Sources/OS/tString.h"
#include "Tintora/application/messaging/CListener.h"
#include "Tintora/application/messaging/RTimer.h"
#include "content/ids/AutoHelp.h"

namespace Tintora {

class vObject;

// Something on the screen that has a hint: the short text shown in a balloon when the mouse rests on it, and read
// aloud a little later when the user wants that. Items register with the automatic-help handler while they live.
class RAutoHelpItem : public CListener {
public:
    static constexpr int kNoHelp = -1;

    // Where a balloon goes for a text of some length, with the mouse at a point.
    struct BalloonPlacement {
        int sizeClass = 0;
        int index = 0;  // of the balloon's cel, from 1
        Rect balloon;
        Rect text;
    };
    static int SizeClassOf(std::size_t textLength);
    // Where the words of a balloon of that size class go.
    static Size TextBoxOf(int sizeClass);
    static BalloonPlacement PlaceAt(Point mouse, const Rect& item, const Rect& screen, std::size_t textLength,
                                    Size balloonSize);

    RAutoHelpItem();
    ~RAutoHelpItem() override;

    // The key of the item's text in the table "HintStrings".
    void SetHelpId(int id) { mHelpId = id; }
    int GetHelpId() const { return mHelpId; }
    void SetHelpRect(const Rect& rect) { mHelpRect = rect; }
    // Of overlapping items the one with the higher state is asked first.
    void SetHelpState(int state);
    int GetHelpState() const { return mHelpState; }

    virtual Rect GetHelpRect() const { return mHelpRect; }
    virtual int getAutoHelpItemLayer() const { return 0; }
    virtual bool canStartAutoHelpAtPoint(Point point) const;

    // False when a hint is showing already, or the balloon cannot be shown.
    bool startAutoHelp();
    void stopAutoHelp();

    void HandleMessage(const zfMessage& message, MessageWord extra) override;

    // The text of the hint on the screen, if any.
    static const tString* ShowingHintText();

private:
    bool PlaceBalloon(const Rect& itemRect);
    // Moves the balloon sequence onto its rectangle and turns its first cel to the placement's.
    static bool AimBalloon(int sequenceId, const Rect& balloonRect, int placementIndex);
    void DrawHint(vObject& balloon) const;
    void SpeakHint();
    static void StopSpeaking();

    RTimer mTimer{this, RTimer::kOneShot, "TOut"_cc};
    tString mHintText;
    Rect mTextRect;
    int mBalloonId = ids::AutoHelp::kHintBalloon;
    int mHelpId = kNoHelp;
    int mHelpState = 0;
    Rect mHelpRect;
};

}  // namespace Tintora
