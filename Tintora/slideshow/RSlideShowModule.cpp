/*
 * Runs a slide show from the first slide to the return to the picker. StartShow makes a transition
 * player, which says when a slide is due, and a canvas, which shows it. Idle steps the player and
 * hands each new slide to the canvas; keys, clicks and the canvas's reports of finished waits go
 * to the player as messages. StopShow silences the canvas and unloads the project's objects, but
 * leaves player and canvas in place until they are reset.
 */
#include "Tintora/slideshow/RSlideShowModule.h"

#include "Gravix/Sources/ZFX/zfxKeyStroke.h"
#include "Tintora/Sources/Interface/alerts/AlertArgument.h"
#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/application/AppMessage.h"
#include "Tintora/application/layout/RSmartLayout.h"
#include "Tintora/application/messaging/ApplicationListener.h"
#include "Tintora/application/settings/GlobalUserSettings.h"
#include "Tintora/document/CurrentDocuments.h"
#include "Tintora/document/UserPortfolio.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/document/projects/RDocument.h"
#include "Tintora/picker/RPicker.h"
#include "Tintora/slideshow/RSlideShowCanvas.h"
#include "Tintora/slideshow/RTransition.h"
#include "Tintora/slideshow/SlideShowMessage.h"
#include "platform/events/Keys.h"

namespace Tintora {
namespace {

// Compared as it is, so a small q counts as an ordinary key.
constexpr char16_t kStopCharacter = u'Q';

bool IsManualAdvance() {
    const GlobalUserSettings* settings = FindGlobalUserSettings();
    return settings && settings->manualAdvance;
}

// A project opens with its slides' headers only, and said then which of those were damaged. The rest of a slide is
// read here, as the show would read it, so that damage is said before the show begins; what can be read is shown.
// The objects go again, as the show's drawing lets them go, so that a show holds only the slide it draws.
void TellOfDamagedSlides(const RDocument& project) {
    for (RPage* slide : project.GetPages()) {
        RPageData& data = slide->GetData();
        // A slide whose objects are already built is passed over, so the release below drops just
        // what this loop has loaded.
        if (slide->IsGreyPage() || !data.IsOpen() || data.IsObjectListBuilt()) continue;
        // Noted before LoadAll, which can find new damage; a slide already known as damaged is not
        // announced twice.
        const bool told = data.IsDamaged();
        const Status read = data.LoadAll();
        data.ReleaseObjects();
        if (read != kNoError || !data.IsDamaged() || told) continue;
        const AlertArgument picture("picture", data.GetName());
        ShowAlert(GetLocalizedString("FileStrings", "CantOpenPage_InvalidFile"), AlertKind::kNotice);
    }
}

}  // namespace

RSlideShowModule::RSlideShowModule() : RModule("SlideShow") {
    SetCurrentPage(nullptr);
}

RSlideShowModule::~RSlideShowModule() {
    // Must come before the resets, since it works through the canvas.
    StopShow();
    mCanvas.reset();
    mTransition.reset();
    SetCurrentPage(nullptr);
}

Status RSlideShowModule::Load() {
    // Taken once here, so Load has to run before StartShow uses it for player and canvas.
    mCanvasRect = RSmartLayout::GetCurrent().GetCanvasRect();
    TellApplication({AppMessage::kApplyToolSounds});
    return kNoError;
}

void RSlideShowModule::HandleMessage(const zfMessage& message, MessageWord) {
    switch (message.code.As<SlideShowMessage>()) {
        case SlideShowMessage::kStart:
            StartShow(message.shortParam);
            return;
        case SlideShowMessage::kEnded:
            StopShow();
            BackToPicker();
            return;
        case SlideShowMessage::kWaitOver:
            // The wait kind itself becomes the message code, so the numbers the canvas reports
            // must be ones the player knows.
            if (mTransition) mTransition->Receive({static_cast<FourCC>(message.data.AsInt())});
            return;
        default:
            break;
    }
    if (message.code == AppMessage::kCloseDocument) {
        // The show lets go of the project's pages before the project is saved and closed.
        StopShow();
        mCanvas.reset();
        mTransition.reset();
        SetCurrentPage(nullptr);
        if (RDocument* project = GetCurrentProject()) {
            (void)RPicker::AskToSaveProject(nullptr, project);
            UserPortfolio::Get().SetProject(nullptr);
        }
    }
}

// True lets the program quit: either no project is open or the question about saving was answered
// with kGoOn.
bool RSlideShowModule::Quit() {
    RDocument* project = GetCurrentProject();
    return !project || RPicker::AskToSaveProject(nullptr, project) == RPicker::kGoOn;
}

void RSlideShowModule::StartShow(int pageNumber) {
    RDocument* project = GetCurrentProject();
    // A show that still has its player or canvas is not started again.
    if (mCanvas || mTransition || !project) return BackToPicker();
    TellOfDamagedSlides(*project);
    mTransition = std::make_unique<RTransition>(*this, mCanvasRect);
    // Page number 0 gives a null start page and leaves the first slide to the player.
    RPage* start = pageNumber != 0 ? project->GetPage(pageNumber) : nullptr;
    mCanvas = std::make_unique<RSlideShowCanvas>(mCanvasRect, *this);
    if (mTransition->Start(start, *mCanvas) != kNoError) {
        // Both go, or the check at the top would turn away the next start.
        mCanvas.reset();
        mTransition.reset();
        return BackToPicker();
    }
    mCanvas->SetRunning(true);
    // In front of the canvas, to see every key and click first.
    Register(kAllEvents);
}

// Kinds 3 to 6 pass unchanged and all others become kOther: 4 stays 4, while 2 becomes 7, which
// the canvas reports at its next idle pass.
void RSlideShowModule::SetWaitKind(int kind) {
    if (!mCanvas) return;
    const bool waits = kind >= RSlideShowCanvas::kReading && kind <= 6;
    mCanvas->SetWaitKind(waits ? kind : RSlideShowCanvas::kOther);
}

void RSlideShowModule::Idle(std::uint32_t) {
    if (!mCanvas || !mTransition) return;
    if (!mCanvas->IsRunning()) {
        mCanvas->StopPageSounds();
        mCanvas->StopSpeech();
        return;
    }
    // A null page means that no new slide is due in this pass.
    RPage* page = mTransition->Step();
    if (!page || !mCanvas) return;
    mShownPage = page;
    // Comes before the media calls, which act on the canvas's current page.
    mCanvas->ShowPage(*page);
    mCanvas->StartOrStopMedia(CanvasMessage::kPlayAll);
    const SlideEntry& slide = page->GetSlideEntry();
    // Sounds and speech start only when mExtra is 0; otherwise those still running are stopped.
    if (slide.mExtra == 0) {
        if (slide.mPlaySound) mCanvas->PlayPageSounds();
        const GlobalUserSettings* settings = FindGlobalUserSettings();
        // Speech needs both the slide's own flag and the user's setting for slide shows.
        if (slide.mReadText && settings && PlaysInSlideShow(settings->readAloud)) mCanvas->ReadPageTextAloud();
    } else {
        mCanvas->StopPageSounds();
        mCanvas->StopSpeech();
    }
    vdUpdateScreen();
}

// Takes every key during a show, whether or not it moves the show on. The text must hold at least
// one character once a player exists.
bool RSlideShowModule::TextInput(std::u16string_view text) {
    if (!mTransition) return true;
    if (text.front() == kStopCharacter || text.front() == platform::kEscapeCharacter) {
        Stop(text.front());
    } else if (mTransition->GetKind() == RTransition::kOnKey || IsManualAdvance()) {
        mTransition->Receive({RTransition::kOnKey});
    }
    return true;
}

bool RSlideShowModule::KeyDown(const zfxKeyStroke& key) {
    // Covers keys that give no character. The others arrive through TextInput, and counting them
    // here too would advance twice.
    if (mTransition && key.character == 0 && (mTransition->GetKind() == RTransition::kOnKey || IsManualAdvance()))
        mTransition->Receive({RTransition::kOnKey});
    return true;
}

bool RSlideShowModule::MouseDown(const MousePress& press) {
    if (!mTransition) return true;
    // A contextual click ends the show just as Escape does.
    if (press.contextual) {
        Stop(platform::kEscapeCharacter);
        return true;
    }
    // A click on a button of an animation is the animation's, and the slide stays.
    if (mCanvas && mCanvas->TrackMediaPointer(InputEvent::Kind::kMouseDown, press.where)) return true;
    if (mTransition->GetKind() == RTransition::kOnClick || IsManualAdvance())
        mTransition->Receive({RTransition::kOnClick, {}, 0, press.where});
    return true;
}

bool RSlideShowModule::MouseUp(Point point) {
    if (mCanvas) mCanvas->TrackMediaPointer(InputEvent::Kind::kMouseUp, point);
    return true;
}

bool RSlideShowModule::MouseMoved(Point point) {
    if (mCanvas) mCanvas->TrackMediaPointer(InputEvent::Kind::kMouseMoved, point);
    // Unlike the other handlers it returns false, so the movement is not claimed.
    return false;
}

// Needs a player, which both callers have checked. The player hears of the stop, with its key,
// before the objects are unloaded.
void RSlideShowModule::Stop(int key) {
    mTransition->Receive({RTransition::kStop, {}, key});
    StopShow();
    BackToPicker();
}

void RSlideShowModule::StopShow() {
    if (mCanvas) {
        // The wait is dropped first, so that silencing the slide is not reported as the end of a
        // wait.
        mCanvas->SetWaitKind(RSlideShowCanvas::kNoWait);
        mCanvas->StartOrStopMedia(CanvasMessage::kStopMedia);
        mCanvas->SetRunning(false);
        mCanvas->StopPageSounds();
        mCanvas->StopSpeech();
    }
    // Last, because the sounds stopped above are themselves objects of the page. This runs without
    // a canvas too, so the method may be called again after a show has ended.
    if (RDocument* project = GetCurrentProject()) project->UnloadAllObjects();
}

void RSlideShowModule::BackToPicker() {
    SendTo(FindApplicationListener(), AppMessage::kGoToPicker);
}

}  // namespace Tintora
