#pragma once

#include "Gravix/BasicTypes.h"
#include "Gravix/Sources/OS/tString.h"
#include "Tintora/application/messaging/CListener.h"
#include "Tintora/application/messaging/RTimer.h"
#include "content/ids/AutoHelp.h"

namespace Tintora {

class RAutoHelpItem;
class vObject;

struct HintSpeech {
    bool speak = false;
    int delaySeconds = 0;
};

// The balloon of a hint, of which the help manager shows one at a time, beside the mouse and away from the edges of
// the screen; the words in it are read aloud a little later when the user wants that.
class HintBalloon final : public CListener {
public:
    // Where a balloon goes for a text of some length, with the mouse at a point.
    struct Placement {
        int sizeClass = 0;
        int index = 0;  // of the balloon's cel, from 1
        Rect balloon;
        Rect text;
    };
    static int SizeClassOf(std::size_t textLength);
    // Where the words of a balloon of that size class go.
    static Size TextBoxOf(int sizeClass);
    static Placement PlaceAt(Point mouse, const Rect& item, const Rect& screen, std::size_t textLength,
                             Size balloonSize);

    HintBalloon() = default;
    ~HintBalloon() override;

    // The item's hint: false when a hint is showing already, or the balloon cannot be shown.
    bool Show(RAutoHelpItem& item, HintSpeech speech);
    // Takes down the item's hint, or one that nobody owns, and stops reading aloud.
    void Hide(const RAutoHelpItem& item);
    // Takes down whatever hint shows.
    void Hide();
    // An item that goes takes its hint with it.
    void Forget(const RAutoHelpItem& item);

    // The text of the hint on the screen, if any.
    const tString* ShowingText() const;

    void HandleMessage(const zfMessage& message, MessageWord extra) override;

private:
    bool Place(const Rect& itemRect);
    // Moves the balloon sequence onto its rectangle and turns its first cel to the placement's.
    static bool Aim(int sequenceId, const Rect& balloonRect, int placementIndex);
    void Speak();
    static void StopSpeaking();

    RTimer mTimer{this, RTimer::kOneShot, "TOut"_cc};
    tString mText;
    Rect mTextRect;
    int mBalloonId = ids::AutoHelp::kHintBalloon;
    int mObjectId = 0;
    const RAutoHelpItem* mOwner = nullptr;
};

}  // namespace Tintora
