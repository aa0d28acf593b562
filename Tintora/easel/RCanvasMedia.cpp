// Playing what is on the page.
#include "Tintora/document/CurrentDocuments.h"
#include "Tintora/easel/RCanvas.h"

#include <algorithm>

#include "Tintora/Sources/Text/speech/RSpeechHandler.h"
#include "Tintora/application/settings/GlobalUserSettings.h"
#include "Tintora/document/objects/RVectorGraphicPageObject.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/easel/REasel.h"
#include "Tintora/easel/frames/REditFrame.h"
#include "Tintora/easel/frames/RFrameMaker.h"

namespace Tintora {
namespace {

// Without a current page the list is empty, so the loops that use it need no check of their own.
std::vector<RPageObject*> ObjectsOnPage(FourCC type = kAnyObjectType) {
    const RPage* page = GetCurrentPage();
    return page ? page->GetData().GetExistingObjects(type) : std::vector<RPageObject*>{};
}

// Takes a pointer to the settings field, so one test serves page sounds and reading aloud. Whether
// an easel exists decides which place is asked about, and without settings nothing plays.
bool MayPlayHere(PlayPlaces GlobalUserSettings::*setting) {
    const GlobalUserSettings* settings = FindGlobalUserSettings();
    return settings && (FindEasel() ? PlaysInEasel(settings->*setting) : PlaysInSlideShow(settings->*setting));
}

}  // namespace

// Sorts by top edge, then by left edge, on its own copy of the list. Texts at top 10, left 200 and
// top 10, left 20 are read the second one first, but a text at top 11 follows both, however far
// left it is. Texts with the same corner keep the order they came in, and a space after each keeps
// words from running together.
std::string JoinInReadingOrder(std::vector<RPageObject*> texts) {
    std::ranges::stable_sort(
        texts, {}, [](const RPageObject* text) { return std::pair(text->GetRect().top, text->GetRect().left); });
    std::string words;
    for (const RPageObject* text : texts) words += text->GetSpokenText() + ' ';
    return words;
}

// Returns false only for a message that is not about media, so the caller can tell that it still
// needs handling.
bool RCanvas::HandleMediaMessage(CanvasMessage message) {
    switch (message) {
        // Playing the selected object also silences speech and page sounds first, just as stopping
        // does.
        case CanvasMessage::kStopMedia:
        case CanvasMessage::kPlaySelected:
            StopReadAloud();
            StopPageSounds();
            ControlPageMedia(message);
            return true;
        case CanvasMessage::kPlayAll:
            // Cleared first because the next two calls set it when something starts; ReadAloud()
            // then takes it as its quiet option. Reading aloud must therefore stay last.
            mMediaStarted = false;
            ControlPageMedia(message);
            PlayPageSounds();
            ReadAloud(mMediaStarted);
            return true;
        case CanvasMessage::kPlayPageSounds:
            PlayPageSounds();
            return true;
        case CanvasMessage::kStopPageSounds:
            StopPageSounds();
            return true;
        case CanvasMessage::kReadAloud:
            ReadAloud(true);
            return true;
        case CanvasMessage::kStopReadAloud:
            StopReadAloud();
            return true;
        case CanvasMessage::kSpeakSelectedText:
            if (const RPage* page = GetCurrentPage(); page && page->GetData().GetSelectedObject())
                SpeakTextObject(*page->GetData().GetSelectedObject());
            return true;
        default:
            return false;
    }
}

void RCanvas::ControlPageMedia(CanvasMessage message) {
    const RPage* page = GetCurrentPage();
    if (!page) return;
    const bool stop = message == CanvasMessage::kStopMedia;

    for (RPageObject* object : ObjectsOnPage()) {
        const FourCC type = object->GetType();
        // Sounds are left out here; they have their own pair of methods below.
        if ((type != kFlashObject && type != kMovieObject) || !object->IsPlayable()) continue;
        if (message == CanvasMessage::kPlaySelected && object != page->GetData().GetSelectedObject()) continue;
        if (stop) {
            object->StopPlaying();
            continue;
        }
        // Only a movie is taken back to its beginning; an animation is started without a rewind.
        if (type == kMovieObject) object->Rewind();
        object->StartPlaying();
        mMediaStarted = true;
    }

    // An object still being placed is not among the page's objects, so it has to be reached
    // through its frame.
    REditFrame* frame = FindFrameMaker() ? FindFrameMaker()->GetEditFrame() : nullptr;
    if (!frame) return;
    if (stop)
        frame->Stop();
    else
        frame->Play();
}

// Goes through the animations from the last in the list to the first and returns whether one of
// them took the event. Any kind of input other than button down or up is passed on as a move.
bool RCanvas::TrackMediaPointer(InputEvent::Kind kind, Point where) {
    using enum swf::player::pointerEvent;
    const swf::player::pointerEvent event = kind == InputEvent::Kind::kMouseDown ? kPressed
                                            : kind == InputEvent::Kind::kMouseUp ? kReleased
                                                                                 : kMoved;
    bool taken = false;
    const std::vector<RPageObject*> animations = ObjectsOnPage(kFlashObject);
    for (auto object = animations.rbegin(); object != animations.rend(); ++object) {
        // A press goes to one button only; the others still hear that the pointer moved.
        const bool pressTaken = taken && event == kPressed;
        auto* animation = dynamic_cast<RVectorGraphicPageObject*>(*object);
        // TrackPointer() stands before "|| taken" on purpose: the other way round, an animation
        // that took a move or release would keep the rest from hearing it.
        if (animation && !pressTaken) taken = animation->TrackPointer(event, where) || taken;
    }
    return taken;
}

void RCanvas::PlayPageSounds() {
    if (!MayPlayHere(&GlobalUserSettings::attachedSounds)) return;
    for (RPageObject* sound : ObjectsOnPage(kSoundObject)) {
        sound->RestartSound(true);
        // Both flags are set only when there is a sound to start, so a page without sounds does
        // not count as having started media.
        mMediaStarted = mPageSoundsPlaying = true;
    }
}

// Asks no setting, so sounds can be stopped even if the setting was turned off while they played.
void RCanvas::StopPageSounds() {
    for (RPageObject* sound : ObjectsOnPage(kSoundObject)) sound->RestartSound(false);
    mPageSoundsPlaying = false;
}

void RCanvas::ReadAloud(bool quiet) {
    // Earlier speech ends even when the setting then forbids new speech.
    StopReadAloud();
    if (MayPlayHere(&GlobalUserSettings::readAloud))
        Speak(JoinInReadingOrder(ObjectsOnPage(kTextObject)), {.quiet = quiet});
}

// Unlike ReadAloud(), this does not depend on the readAloud setting.
void RCanvas::SpeakTextObject(const RPageObject& text) {
    StopReadAloud();
    Speak(text.GetSpokenText(), {});
}

void RCanvas::Speak(std::string_view text, const SpeakOptions& options) {
    // A page without texts yields an empty string and ends here, leaving mSpeaking false.
    if (text.empty()) return;
    GetSharedSpeechHandler().Speak(text, options);
    mSpeaking = true;
}

bool RCanvas::IsMediaPlaying() const {
    // The speech handler is shared, so its being busy counts only when the canvas itself began
    // speaking.
    if (mSpeaking && HasSharedSpeechHandler() && GetSharedSpeechHandler().IsBusy()) return true;
    return std::ranges::any_of(ObjectsOnPage(), [](const RPageObject* object) { return object->IsPlaying(); });
}

// The flag is cleared and tested in one step: a second call does nothing, and speech that the
// canvas did not start is left alone.
void RCanvas::StopReadAloud() {
    if (std::exchange(mSpeaking, false) && HasSharedSpeechHandler()) GetSharedSpeechHandler().Stop();
}

}  // namespace Tintora
