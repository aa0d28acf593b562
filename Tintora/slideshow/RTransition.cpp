/*
 * Runs a show as a state machine that its owner drives. Start picks the first slide and paints the
 * show's colour, and each Step acts on the state it finds: it draws a slide, looks at the clock or
 * moves on. HandleMessage draws nothing itself and only changes the state for the next Step to act
 * on. Two pictures trade places after each effect, so that the next effect starts from what is on
 * screen. Start must succeed before the first Step, which uses the project and the canvas that it
 * sets.
 */
#include "Tintora/slideshow/RTransition.h"

#include <cmath>

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Interface/widgets/Cursors.h"
#include "Tintora/Sources/Interface/widgets/RHotSpotList.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/Sources/vDriver/vdScreen.h"
#include "Tintora/application/layout/RSmartLayout.h"
#include "Tintora/application/settings/GlobalUserSettings.h"
#include "Tintora/document/CurrentDocuments.h"
#include "Tintora/document/UserPortfolio.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/document/projects/RDocument.h"
#include "Tintora/slideshow/RSlideShowCanvas.h"
#include "Tintora/slideshow/RSlideShowModule.h"
#include "Tintora/slideshow/SlideShowMessage.h"
#include "Tintora/slideshow/SlideTransitions.h"
#include "platform/system/Clock.h"

namespace Tintora {

RTransition::RTransition(RSlideShowModule& owner, const Rect& canvasRect)
    : mOwner(owner), mLastNumber(UserPortfolio::Get().GetMaxProjectSize()) {
    SetView(canvasRect);
}

void RTransition::SetView(const Rect& canvasRect) {
    mCanvasRect = canvasRect;
    mCurrentPicture = dcOwnedPort(canvasRect.GetSize());
    mNextPicture = dcOwnedPort(canvasRect.GetSize());
}

// Stands here because the header only declares RHotSpotList, and a unique_ptr can delete only a
// complete type.
RTransition::~RTransition() = default;

namespace {

int CursorForKind(int kind) {
    switch (kind) {
        case RTransition::kOnClick:
            return CursorID::kClickToGoOn;
        case RTransition::kOnKey:
            return CursorID::kKeyToGoOn;
        case RTransition::kAfterReading:
            return CursorID::kPointingHand;
        default:
            return CursorID::kDot;
    }
}

}  // namespace

std::int64_t RTransition::NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(platform::Now()).count();
}

// Without settings the answer is false, so the slides then move on by themselves.
bool RTransition::IsManualAdvance() {
    const GlobalUserSettings* settings = FindGlobalUserSettings();
    return settings && settings->manualAdvance;
}

bool RTransition::IsLooping() {
    const GlobalUserSettings* settings = FindGlobalUserSettings();
    return settings && settings->loopSlideShow;
}

Status RTransition::Start(RPage* page, RSlideShowCanvas& canvas) {
    mProject = GetCurrentProject();
    if (!mProject) return 1;
    mCanvas = &canvas;
    mSounds = OpenTransitionSounds();
    PaintBackground();
    // A page given by the caller is shown even if it is grey, since only FindSlideAfter skips
    // those. A null page, or a number outside 1 to mLastNumber, starts the whole show at its first
    // slide.
    if (page && page->GetNumber() >= 1 && page->GetNumber() <= mLastNumber) {
        mCurrentPage = mSinglePage = page;
    } else {
        mCurrentPage = FindSlideAfter(0);
    }
    if (!mCurrentPage) {
        mState = State::kFinished;
        mKind = kFinishedKind;
        return 1;
    }
    mCurrentNumber = mCurrentPage->GetNumber();
    mHotSpots = std::make_unique<RHotSpotList>(this);
    SetCursorHotSpot(CursorID::kDot);
    mState = State::kFirst;
    return kNoError;
}

// The show's colour everywhere, on the screen and in both pictures.
void RTransition::PaintBackground() {
    // mCurrentPicture is painted too because the first effect starts from it: the first slide
    // comes in over the plain colour.
    PaintShowBackground(mProject, dcGetPixels(mCurrentPicture.id()));
    PaintShowBackground(mProject, dcGetPixels(mNextPicture.id()));
    if (!gDriver) return;
    PaintShowBackground(mProject, dcGetPixels(gDriver->backdropPort));
    PaintShowBackground(mProject, dcGetPixels(gDriver->screenPort));
    vdInvalScreen();
    // The first transition holds the screen, and shows only its own part of it: the screen that was there before
    // would stay around it.
    vdBlitWholeScreen();
}

// The search begins one past the number, so 0 starts at page 1. After 3, with page 4 grey, it
// gives page 5.
RPage* RTransition::FindSlideAfter(int number) const {
    for (int next = number + 1; next <= mLastNumber; ++next) {
        RPage* page = mProject->GetPage(next);
        if (!page->IsGreyPage()) return page;
    }
    return nullptr;
}

RPage* RTransition::Step() {
    switch (mState) {
        case State::kFirst:
            return ShowCurrentSlide();
        case State::kNext:
            if (RPage* page = ShowNextSlide()) return page;
            // Going back to 0 makes the search start again at page 1. A show of a single page is
            // left out, so it ends even when looping is on.
            if (IsLooping() && !mSinglePage) {
                mCurrentNumber = 0;
                if (RPage* page = ShowNextSlide()) return page;
            }
            mState = State::kFinished;
            SetKind(kFinishedKind);
            mCurrentPage = nullptr;
            // Sent last, when the state is already final, and no member is touched after it.
            mOwner.Receive({SlideShowMessage::kEnded});
            return nullptr;
        case State::kAdvance:
            // The dot goes up one pass before the next slide, because loading and drawing that
            // slide and playing its effect all happen within a single Step.
            SetCursorHotSpot(CursorID::kDot);
            mState = State::kNext;
            return nullptr;
        case State::kTimed:
            // The interval counts in whole seconds, since the cast drops the fraction: 2.5 waits
            // 2000 ms. Manual advance is asked on each pass, so a change of that setting also
            // holds for the slide on screen.
            if (!IsManualAdvance() && NowMs() >= mStartTime + 1000 * static_cast<std::int64_t>(mInterval))
                mState = State::kAdvance;
            return nullptr;
        default:
            return nullptr;
    }
}

RPage* RTransition::ShowNextSlide() {
    if (mSinglePage) return nullptr;
    RPage* next = FindSlideAfter(mCurrentNumber);
    if (!next) return nullptr;
    mCurrentNumber = next->GetNumber();
    // Whatever the old slide still plays or speaks is stopped before the new one is loaded and its
    // effect begins.
    mCanvas->StartOrStopMedia(CanvasMessage::kStopMedia);
    mCanvas->StopSpeech();
    mCanvas->StopPageSounds();
    SetCurrentPage(nullptr);
    return ShowSlide(*next);
}

// The first slide: nothing of a page is running yet but the words and sounds that led to the show.
RPage* RTransition::ShowCurrentSlide() {
    mCanvas->StopSpeech();
    mCanvas->StopPageSounds();
    return ShowSlide(*mCurrentPage);
}

RPage* RTransition::ShowSlide(RPage& page) {
    mState = State::kDrawing;
    // A project opens its slides with their headers only; what waits for what depends on the objects.
    if (!page.GetData().IsObjectListBuilt()) (void)page.GetData().LoadAll();
    if (!DrawSlideInto(mProject, page, mNextPicture)) {
        mState = State::kAdvance;
        return nullptr;
    }
    PlayEffect(mCurrentPicture, mNextPicture, page.GetTransition(), page.GetTransitionSound());
    // The picture just shown becomes the start of the next effect, and the old one is free to be
    // drawn over.
    std::swap(mCurrentPicture, mNextPicture);

    const SlideEntry& slide = page.GetSlideEntry();
    SlideEntry::TimingMode mode{};
    page.GetSlideTiming(mInterval, mode);
    // Taken after the effect has ended, so the time of the transition does not count towards the
    // slide's own.
    mStartTime = NowMs();
    mState = mode == SlideEntry::TimingMode::kAfterInterval ? State::kTimed : State::kWaiting;
    mCurrentPage = &page;

    int kind = static_cast<int>(mode);
    const GlobalUserSettings* settings = FindGlobalUserSettings();
    // A slide that waits for a sound it does not have, or is not to play, would never be told that
    // the sound is over. It waits for a click instead, and so does a slide whose words will not be
    // read.
    if (kind == kAfterSound && !(slide.mPlaySound && !page.GetData().GetExistingObjects(kSoundObject).empty())) {
        kind = kOnClick;
    } else if (kind == kAfterReading) {
        const bool reads = settings && PlaysInSlideShow(settings->readAloud);
        if (slide.mReadText && reads && !page.GetData().GetExistingObjects(kTextObject).empty()) {
            // Reading holds the slide for at least one second. The state stays kReading until the
            // message that the words are over, and this interval serves if kTimed has to wait out
            // the rest.
            mInterval = 1;
            mState = State::kReading;
        } else {
            kind = kOnClick;
        }
    }
    SetKind(kind);
    return &page;
}

// Runs to its end before it returns.
void RTransition::PlayEffect(const dcOwnedPort& from, const dcOwnedPort& to, int transition, int soundTransition) {
    PlayTransition(dcGetPixels(from.id()), dcGetPixels(to.id()), mCanvasRect, transition, soundTransition,
                   mSounds.get());
}

void RTransition::SetKind(int kind) {
    SetCursorHotSpot(CursorForKind(kind));
    mKind = kind;
    mOwner.SetWaitKind(kind);
}

void RTransition::SetCursorHotSpot(int cursorID) {
    // Does nothing before Start has made the list. The same cursor is set only once, but the first
    // call always adds a spot, even if its number equals the initial mCursorID.
    if (!mHotSpots || (mScreenHotSpot && cursorID == mCursorID)) return;
    mHotSpots->RemoveHotSpot(std::exchange(mScreenHotSpot, nullptr));
    mCursorID = cursorID;
    mScreenHotSpot = mHotSpots->AddHotSpot({.name = "Show",
                                            .rect = RSmartLayout::GetCurrent().GetWindowRect(),
                                            .hoverCursor = cursorID,
                                            .pressCursor = cursorID});
    RHotSpotList::RefreshCursor();
}

void RTransition::HandleMessage(const zfMessage& message, MessageWord) {
    const int code = static_cast<int>(static_cast<FourCC>(message.code));
    switch (code) {
        case kAfterInterval:
        case kAfterSound:
            if (!IsManualAdvance()) mState = State::kAdvance;
            break;
        case kOnClick:
        case kOnKey:
        case kAdvance:
            // A click or a key moves on from a timed or reading slide too, and under manual
            // advance, but does not revive a finished show.
            if (mState != State::kFinished) mState = State::kAdvance;
            break;
        case kAfterReading:
            if (mState == State::kReading && !IsManualAdvance())
                mState = NowMs() >= mStartTime + 1000 ? State::kAdvance : State::kTimed;
            break;
        case kStop:
            // Unlike a show that runs out of slides in Step, this sends the owner no kEnded.
            mState = State::kFinished;
            mKind = kFinishedKind;
            break;
        default:
            break;
    }
}

}  // namespace Tintora
