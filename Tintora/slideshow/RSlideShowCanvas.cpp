/*
 * Shows the slides of a running show and watches over their media. The module calls ShowPage
 * first, then starts movies, sounds and speech, which act on that page. Flags note whether sounds
 * or speech really began, and Idle checks them against the wait kind until it can report the wait
 * as over.
 */
#include "Tintora/slideshow/RSlideShowCanvas.h"

#include "Tintora/Sources/Interface/panels/CanvasMessage.h"
#include "Tintora/Sources/Text/speech/RSpeechHandler.h"
#include "Tintora/document/CurrentDocuments.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/document/projects/RDocument.h"
#include "Tintora/easel/RCanvas.h"
#include "Tintora/slideshow/SlideShowMessage.h"

namespace Tintora {

RSlideShowCanvas::RSlideShowCanvas(const Rect& bounds, CListener& module)
    : mBounds(bounds), mModule(module), mCanvas(std::make_unique<RCanvas>(bounds)) {
    Register(kIdleEvents);
}

// The inner canvas still exists here, since members are destroyed after this body.
RSlideShowCanvas::~RSlideShowCanvas() {
    StopSpeech();
    StopPageSounds();
}

void RSlideShowCanvas::ShowPage(RPage& page) {
    if (RDocument* project = GetCurrentProject()) project->SetCurrentPage(&page);
    SetCurrentPage(&page);
    mCanvas->ShowPage(&page, true);
}

void RSlideShowCanvas::StartOrStopMedia(CanvasMessage code) {
    if (GetCurrentPage()) mCanvas->ControlPageMedia(code);
}

bool RSlideShowCanvas::TrackMediaPointer(InputEvent::Kind event, Point where) {
    return mRunning && GetCurrentPage() && mCanvas->TrackMediaPointer(event, where);
}

void RSlideShowCanvas::PlayPageSounds() {
    mCanvas->PlayPageSounds();
    // Asked after the start, so a page without sounds leaves the flag false and a wait for sound
    // ends at the next idle pass.
    mSoundsPlaying = AreSoundsPlaying();
}

void RSlideShowCanvas::StopPageSounds() {
    if (GetCurrentPage()) mCanvas->StopPageSounds();
    mSoundsPlaying = false;
}

void RSlideShowCanvas::ReadPageTextAloud() {
    mCanvas->ReadAloud(true);
    // The shared handler is asked for only when one exists.
    mSpeaking = HasSharedSpeechHandler() && GetSharedSpeechHandler().IsBusy();
}

void RSlideShowCanvas::StopSpeech() {
    mCanvas->StopReadAloud();
    mSpeaking = false;
}

bool RSlideShowCanvas::AreSoundsPlaying() const {
    const RPage* page = GetCurrentPage();
    if (!page) return false;
    for (const RPageObject* sound : page->GetData().GetExistingObjects(kSoundObject))
        if (sound->IsPlaying()) return true;
    return false;
}

void RSlideShowCanvas::HandleMessage(const zfMessage& message, MessageWord) {
    switch (message.code.As<CanvasMessage>()) {
        case CanvasMessage::kStopMedia:
            StopSpeech();
            StopPageSounds();
            StartOrStopMedia(CanvasMessage::kStopMedia);
            break;
        case CanvasMessage::kPlayAll:
            StartOrStopMedia(CanvasMessage::kPlayAll);
            PlayPageSounds();
            ReadPageTextAloud();
            break;
        default:
            break;
    }
}

// Reports the end of what the slide waits for to the module, which tells the transition player.
void RSlideShowCanvas::Idle(std::uint32_t) {
    if (!mRunning) {
        StopPageSounds();
        StopSpeech();
        return;
    }
    switch (mWaitKind) {
        case kNoWait:
            return;
        case kSound:
            // The assignment is intended: it refreshes the flag, and once that is false the wait
            // is over.
            if (mSoundsPlaying && (mSoundsPlaying = AreSoundsPlaying())) return;
            break;
        case kReading:
            if (mSpeaking && HasSharedSpeechHandler() && GetSharedSpeechHandler().IsBusy()) return;
            mSpeaking = false;
            break;
        default:
            break;
    }
    // Cleared before the module is told, so each wait is reported once and a new wait set during
    // the report is not overwritten.
    const int kind = std::exchange(mWaitKind, kNoWait);
    mModule.Receive({SlideShowMessage::kWaitOver, {}, 0, kind});
}

}  // namespace Tintora
