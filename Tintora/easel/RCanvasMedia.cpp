// Playing what is on the page.
#include "Tintora/easel/RCanvas.h"

#include "Tintora/application/RApplication.h"
#include "Tintora/application/settings/GlobalUserSettings.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/easel/REasel.h"
#include "Tintora/easel/frames/REditFrame.h"
#include "Tintora/easel/frames/RFrameMaker.h"

namespace Tintora {
namespace {

std::vector<RPageObject*> ObjectsOnPage(FourCC type = kAnyObjectType) {
    const RPage* page = App().GetCurrentPage();
    return page ? page->GetData().GetExistingObjects(type) : std::vector<RPageObject*>{};
}

bool MayPlayHere(PlayPlaces GlobalUserSettings::*setting) {
    const GlobalUserSettings* settings = App().GetGlobalUserSettings();
    return settings && (FindEasel() ? PlaysInEasel(settings->*setting) : PlaysInSlideShow(settings->*setting));
}

}  // namespace

bool RCanvas::HandleMediaMessage(CanvasMessage message) {
    switch (message) {
        case CanvasMessage::kStopMedia:
        case CanvasMessage::kPlaySelected:
            StopPageSounds();
            ControlPageMedia(message);
            return true;
        case CanvasMessage::kPlayAll:
            mMediaStarted = false;
            ControlPageMedia(message);
            PlayPageSounds();
            return true;
        case CanvasMessage::kPlayPageSounds:
            PlayPageSounds();
            return true;
        case CanvasMessage::kStopPageSounds:
            StopPageSounds();
            return true;
        default:
            return false;
    }
}

void RCanvas::ControlPageMedia(CanvasMessage message) {
    const RPage* page = App().GetCurrentPage();
    if (!page) return;
    const bool stop = message == CanvasMessage::kStopMedia;

    for (RPageObject* object : ObjectsOnPage()) {
        const FourCC type = object->GetType();
        if ((type != kFlashObject && type != kMovieObject) || !object->IsPlayable()) continue;
        if (message == CanvasMessage::kPlaySelected && object != page->GetData().GetSelectedObject()) continue;
        if (stop) {
            object->StopPlaying();
            continue;
        }
        if (type == kMovieObject) object->Rewind();
        object->StartPlaying();
        mMediaStarted = true;
    }

    REditFrame* frame = FindFrameMaker() ? FindFrameMaker()->GetEditFrame() : nullptr;
    if (!frame) return;
    if (stop)
        frame->Stop();
    else
        frame->Play();
}

void RCanvas::PlayPageSounds() {
    if (!MayPlayHere(&GlobalUserSettings::attachedSounds)) return;
    for (RPageObject* sound : ObjectsOnPage(kSoundObject)) {
        sound->RestartSound(true);
        mMediaStarted = mPageSoundsPlaying = true;
    }
}

void RCanvas::StopPageSounds() {
    for (RPageObject* sound : ObjectsOnPage(kSoundObject)) sound->RestartSound(false);
    mPageSoundsPlaying = false;
}

}  // namespace Tintora
