/*
 * Runs the life of an eraser: a click leads to Start, which locks the interface and clears the
 * page, and the second idle pass calls Run for the show. Stop fills the area with white and calls
 * Finish, which settles the page's flags and unlocks the interface. mRunning spans all of this and
 * makes further calls to Start or Stop do nothing. With a context set, the page, undo and
 * interface steps are skipped.
 */
#include "Tintora/tools/erasers/REraser.h"

#include <utility>

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Interface/panels/CanvasArea.h"
#include "Tintora/Sources/Interface/panels/PanelHost.h"
#include "Tintora/Sources/Interface/panels/RPanel.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/Sources/vDriver/vdScreen.h"
#include "Tintora/application/AppMessage.h"
#include "Tintora/application/UndoManager.h"
#include "Tintora/application/messaging/ApplicationListener.h"
#include "Tintora/document/CurrentDocuments.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/document/pages/RPageData.h"
#include "Tintora/tools/framework/ToolSection.h"

namespace Tintora {
namespace {

RPanel* FindPanel() {
    const PanelHost* easel = PanelHost::Find();
    return easel ? easel->GetOpenPanel() : nullptr;
}

// Start calls this with false and Finish with true. A path that misses the second call would leave
// undo, the panel and the tools switched off.
void LetChildWork(bool allow) {
    GetUndoManager().SetUndoAllowed(allow);
    if (RPanel* panel = FindPanel()) panel->SetActive(allow);
    if (PanelHost* easel = PanelHost::Find())
        easel->Tell({allow ? EaselMessage::kActivateTools : EaselMessage::kDeactivateTools});
    TellApplication({allow ? AppMessage::kCoachOn : AppMessage::kCoachOff});
    TellApplication({allow ? AppMessage::kActivityEnded : AppMessage::kActivityBegan});
}

}  // namespace

REraser::~REraser() {
    // By now virtual calls reach only this class's versions. A subclass whose own Finish must run,
    // as for RDFirecracker's timer, has to call Stop in its own destructor.
    Stop();
}

void REraser::Install(const Rect& area) {
    mArea = area;
    Register(kAllEvents);
    LoadStartSound();
}

dcPortID REraser::GetPicture() const {
    return mContext ? mContext->picture : GetPicturePort();
}

dcPortID REraser::GetScreen() const {
    if (mContext) return mContext->screen;
    return gDriver ? gDriver->screenPort : kNoPort;
}

void REraser::LoadStartSound() {
    int id = 0;
    ToolSection::Sounds(mEraserNumber).Read("startSoundID", id);
    // An ID of 0 means no sound: mStartSound stays null and PlayStartSound returns early.
    if (id == 0) return;
    mStartSound = std::make_unique<RSpatialSound>(id, SpatialRecord{GetSoundKind()});
    mStartSound->Load();
}

// While it runs it swallows every press, so that no button changes the page under it.
bool REraser::MouseDown(const MousePress& press) {
    if (mRunning) return true;
    // An inactive panel refuses the click, but having no panel at all does not.
    const RPanel* panel = FindPanel();
    if (press.contextual || !mArea.Contains(press.where) || (panel && !panel->IsActive())) return false;
    return Start(press.where);
}

bool REraser::Start(Point point) {
    if (std::exchange(mRunning, true)) return false;
    if (IsOnTheScreen()) {
        LetChildWork(false);
        if (RPage* page = GetCurrentPage()) ClearPage(page->GetData());
    }
    mPendingPoint = point;
    mPendingIsDue = false;
    return true;
}

void REraser::ClearPage(RPageData& page) {
    UndoManager& undo = GetUndoManager();
    // Noted before ClearPicture, so that SettlePage can put the old state back after the wipe.
    mWasModified = page.IsModified();
    if (mWasModified || !page.IsPristine() || undo.GetAction() != 0) {
        undo.Clear();
        page.ClearPicture(mArea);
    }
    // These flags are read after the clearing, while mWasModified still tells how the page was
    // before it.
    if (!page.IsPristine() || page.IsModified())
        mCleanAndSaved = !mWasModified && !page.GetSaveState();
    else if (page.GetSaveState())
        undo.Clear();
}

void REraser::Idle(std::uint32_t /*now*/) {
    // The first pass only sets mPendingIsDue, and the second runs. The point is emptied before Run
    // is entered, so a later pass cannot start the show again.
    if (mPendingPoint && std::exchange(mPendingIsDue, true)) Run(*std::exchange(mPendingPoint, std::nullopt));
}

void REraser::Run(Point /*point*/) {
    PlayStartSound();
}

void REraser::PlayStartSound() {
    ToolSoundSink& sounds = *(mContext ? mContext : &ToolContext::Unattached())->sounds;
    if (!mStartSound || !sounds.IsOn()) return;
    mStartSound->Stop();
    sounds.Play(*mStartSound);
}

void REraser::Stop() {
    if (!mRunning) return;
    // Also holds when Stop comes before Run: the picture is wiped without a show. The white must
    // be in place before Finish, where SettlePage has the page refresh its painting.
    dcGetPixels(GetPicture()).Crop(mArea).Fill(kDcWhite.pixel());
    if (IsOnTheScreen()) vdInvalRect(mArea);
    Finish();
}

void REraser::Finish() {
    // Cleared first, so IsBusy is false by the time the panels and the application are told.
    // Dropping the pending point keeps a stopped eraser from running at the next idle pass.
    mRunning = false;
    mPendingPoint.reset();
    if (!IsOnTheScreen()) return;
    if (RPage* page = GetCurrentPage()) SettlePage(page->GetData());
    LetChildWork(true);
}

// Wiping a saved picture leaves nothing to ask about, and the next save wants a new name: the file keeps the old one.
void REraser::SettlePage(RPageData& page) const {
    // Without the wiped painting the page's picture is an older one: the page stays changed, so that the next save or
    // export takes the painting again, and tells the child when it cannot.
    if (page.RefreshPainting() != kNoError) {
        page.SetModified(true);
        return;
    }
    page.SetModified(mWasModified);
    // Only a page that was unmodified when the wipe began can get past here to have its flags
    // reset.
    if (!mCleanAndSaved) return;
    page.SetModifiedAll(false);
    page.SetPristine(true);
    page.SetSaveState(true);
}

}  // namespace Tintora
