/*
 * Fills the table of callbacks through which the page model asks about the screen above it. The
 * callbacks look up the current module when they are called, so the table can be filled before
 * there is an application. Without an easel, those that need one answer null, false or kNoPort, or
 * do nothing, except that a painting is then taken from the backdrop.
 */
#include "Tintora/Sources/Interface/panels/RPanel.h"
#include "Tintora/application/DocumentHosts.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/document/pages/PageScreen.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/easel/REasel.h"
#include "Tintora/easel/frames/RFrameMaker.h"
#include "Tintora/tools/framework/RToolMgr.h"

namespace Tintora {
namespace {

RModule* CurrentModule() {
    // App() dereferences its pointer, so FindApp() is asked first.
    return FindApp() ? App().GetCurrentModule() : nullptr;
}

REasel* Easel() {
    // Null for another screen and for none, as the cast passes null through.
    return dynamic_cast<REasel*>(CurrentModule());
}

RPanel* OpenPanel() {
    return Easel() ? Easel()->GetOpenPanel() : nullptr;
}

}  // namespace

void InstallPageScreenHost() {
    PageScreen::Host& host = PageScreen::GetHost();
    host.easelShowing = [] { return Easel() != nullptr; };
    host.pickerShowing = [] { return CurrentModule() && CurrentModule()->GetName() == "Picker"; };
    host.easelPage = []() -> const RPageData* {
        const RPage* page = Easel() ? App().GetCurrentPage() : nullptr;
        return page ? &page->GetData() : nullptr;
    };
    host.painting = [] {
        const REasel* easel = Easel();
        return easel ? easel->CapturePainting() : PageScreen::CaptureBackdrop();
    };
    host.undoPort = [] {
        const RToolMgr* tools = Easel() ? Easel()->GetToolManager() : nullptr;
        return tools ? tools->GetUndoPort() : kNoPort;
    };
    host.dropEditFrame = [] {
        if (REasel* easel = Easel()) easel->Receive({EaselMessage::kStopPlaying});
    };
    host.objectsChanged = [] {
        if (REasel* easel = Easel()) easel->Receive({EaselMessage::kObjectsChanged});
    };
    host.hasPanel = [] { return OpenPanel() != nullptr; };
    // An open panel implies an easel, so Easel() needs no check of its own.
    host.soundPanelOpen = [] { return OpenPanel() && Easel()->GetCurrentPanelMessage() == EaselMessage::kSoundsPanel; };
    host.forgetObject = [](const RPageObject& object) {
        if (RFrameMaker* frames = FindFrameMaker()) frames->ForgetObject(object);
    };
    host.tellPanel = [](PageObjectMessage message, RPageObject& object) {
        if (!OpenPanel()) return;
        const bool isBack = message == PageObjectMessage::kObjectIsBack;
        // Only the scissors put a frame round a movie.
        if (isBack && object.GetType() == kMovieObject && Easel()->GetCurrentPanelMessage() != EaselMessage::kCutPanel)
            return;
        // The frames hear first. An object that is back reaches them only when they frame its
        // type; other messages reach them whatever the type.
        if (RFrameMaker* frames = FindFrameMaker(); frames && (!isBack || frames->IsFraming(object.GetType())))
            frames->Receive({message, &object, isBack});
        OpenPanel()->Receive({message, &object, isBack});
    };
    host.dropPanelFrames = [] { return Easel() && Easel()->DropPanelFrames(); };
    host.rebuildPanelFrames = [] {
        if (REasel* easel = Easel()) easel->RebuildPanelFrames();
    };
}

}  // namespace Tintora
