#pragma once

#include <memory>

#include "Gravix/graphics/dcScopes.h"
#include "Gravix/resources/archives/resources.h"
#include "Tintora/application/messaging/CListener.h"

namespace Tintora {

class RDocument;
class RHotSpotItem;
class RHotSpotList;
class RPage;
class RSlideShowCanvas;
class RSlideShowModule;

// Plays a show: takes the slides in the order of their numbers, brings each in with its picture transition and its
// sound, and decides when the next one comes: after the slide's time, on a click or a key, once its sound or its words
// are over, or only by hand. The slide-show module owns it for the length of a show and steps it on every idle pass.
class RTransition : public CListener {
public:
    // How the slide on screen is left. The numbers are those of SlideEntry::TimingMode, and the module's messages.
    enum Kind : int { kAfterInterval = 0, kOnClick = 1, kOnKey = 2, kAfterReading = 3, kAfterSound = 4 };
    static constexpr int kFinishedKind = 262144;
    // Event codes of HandleMessage, beside the kinds.
    static constexpr int kAdvance = 5;
    static constexpr int kStop = 262144;

    enum class State { kFirst, kNext, kDrawing, kTimed, kWaiting, kReading, kAdvance, kFinished };

    RTransition(RSlideShowModule& owner, const Rect& canvasRect);
    ~RTransition() override;

    // 0 when the show starts; 1 when there is nothing to show. With a page, the show is that page alone.
    [[nodiscard]] Status Start(RPage* page, RSlideShowCanvas& canvas);
    // The page newly brought in by this pass, or null.
    RPage* Step();
    int GetKind() const { return mKind; }
    State GetState() const { return mState; }

    void HandleMessage(const zfMessage& message, MessageWord extra) override;

private:
    // Where the slides are drawn, and the two pictures of that size that a transition goes between.
    void SetView(const Rect& canvasRect);
    RPage* ShowNextSlide();
    RPage* ShowCurrentSlide();
    RPage* ShowSlide(RPage& page);
    void PlayEffect(const dcOwnedPort& from, const dcOwnedPort& to, int transition, int soundTransition);
    RPage* FindSlideAfter(int number) const;
    void PaintBackground();
    void SetKind(int kind);
    // The pointer says what the slide waits for: a click, a key, the words being read.
    void SetCursorHotSpot(int cursorID);
    static bool IsManualAdvance();
    static bool IsLooping();
    static std::int64_t NowMs();

    RSlideShowModule& mOwner;
    RSlideShowCanvas* mCanvas = nullptr;
    RDocument* mProject = nullptr;
    RPage* mCurrentPage = nullptr;
    RPage* mSinglePage = nullptr;
    State mState = State::kFirst;
    int mKind = kAfterInterval;
    int mCurrentNumber = 0;
    int mLastNumber = 0;
    float mInterval = 0;
    std::int64_t mStartTime = 0;
    Rect mCanvasRect;
    // What is on screen, and what comes next.
    dcOwnedPort mCurrentPicture;
    dcOwnedPort mNextPicture;
    OwnedArchive mSounds;
    std::unique_ptr<RHotSpotList> mHotSpots;
    RHotSpotItem* mScreenHotSpot = nullptr;
    int mCursorID = 0;
};

}  // namespace Tintora
