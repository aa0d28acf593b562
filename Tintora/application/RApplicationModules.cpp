/*
 * Switches between the screen modules and gives waiting documents to the screen that can open
 * them. SetModule runs the switches one after another through ReplaceModule, which destroys the
 * old module before it makes the next, so the two never exist together. Document requests queue in
 * mDocumentRequests, and HandleDocumentRequest starts at most one per call, once CanOpenDocuments
 * allows it. mScreen, mSwitchingModule and mHandlingDocumentRequest tie the two halves together:
 * no document opens during a switch or while another is being handled.
 */
#include <utility>

#include "Gravix/Sources/OS/sysServices.h"
#include "Gravix/Sources/ZFX/files/NavigationBase.h"
#include "Tintora/Sources/Interface/alerts/VDriverDialog.h"
#include "Tintora/Sources/Utility/EndProgram.h"
#include "Tintora/Sources/Utility/ResourceLoading.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/application/UndoManager.h"
#include "Tintora/application/help/RHelpManager.h"
#include "Tintora/application/layout/RSmartLayout.h"
#include "Tintora/application/portfolio/OpenRecentMenu.h"
#include "Tintora/application/portfolio/RPortfolio.h"
#include "Tintora/application/settings/GlobalUserSettings.h"
#include "Tintora/application/splash/RSplash.h"
#include "Tintora/easel/REasel.h"
#include "Tintora/picker/RPicker.h"
#include "Tintora/slideshow/RSlideShowModule.h"
#include "Tintora/tools/framework/RToolMgr.h"
#include "Tintora/tools/framework/ToolMessage.h"
#include "platform/events/EventLoop.h"

namespace Tintora {

RToolMgr* RApplication::GetToolManager() const {
    REasel* const easel = GetCurrentModuleAs<REasel>();
    return easel ? easel->GetToolManager() : nullptr;
}

// Each hold adds one, but a single release sets the count to 0: after two holds it is 2, and one
// release makes it 0, not 1. The count changes even when no easel is there to receive the message.
void RApplication::HoldTool(bool hold) {
    mModalTasks = hold ? mModalTasks + 1 : 0;
    if (RToolMgr* const tools = GetToolManager()) tools->Receive({hold ? ToolMessage::kLock : ToolMessage::kUnlock});
}

std::unique_ptr<RModule> RApplication::MakeModule(Screen screen) {
    switch (screen) {
        case Screen::kSplash:
            return std::make_unique<RSplash>();
        case Screen::kPicker:
            return std::make_unique<RPicker>();
        case Screen::kSlideShow:
            return std::make_unique<RSlideShowModule>();
        case Screen::kEasel:
            break;
    }
    return std::make_unique<REasel>();
}

// A call made while a switch is running, say from a module's Load, only notes its screen and
// returns; the loop below then makes the switch once the current one is complete. The last request
// wins: if the picker and then the easel are asked for during one switch, only the easel follows.
void RApplication::SetModule(Screen screen) {
    mNextScreen = screen;
    if (std::exchange(mSwitchingModule, true)) return;
    const ScopeExit switched([this] { mSwitchingModule = false; });
    while (mNextScreen) ReplaceModule(*std::exchange(mNextScreen, std::nullopt));
}

void RApplication::ReplaceModule(Screen screen) {
    SaveGlobalSettings();
    GetUndoManager().Clear();
    GetHelpManager().StopExtendedHelp();
    // mScreen still names the old screen here; the same test after Load asks about the new one.
    if (IsDocumentScreen()) GetHelpManager().Stop();
    mModule.Reset();
    // A hold belongs to the module that has just gone. Left above 0, the count would keep
    // CanOpenDocuments false on the next screen.
    mModalTasks = 0;
    vdResetDriver();

    // Set before the menus, the recent files and MakeModule, which all depend on it.
    mScreen = screen;
    mWindow->ResetMenus();
    UpdateMenusForModule();
    // Before the module loads, since what it opens as it comes (the picker's show) goes to its own recent files.
    SelectRecentFiles();
    mModule.Reset(MakeModule(mScreen));
    RModule& module = *GetCurrentModule();
    mLayout->Load(module.GetName());
    // Marked before the module loads, so that a module that updates the screen as it loads composes it whole once.
    vdInvalScreen();
    if (module.Load() != kNoError) EndProgram();
    if (IsDocumentScreen()) GetHelpManager().Start();
    // The splash skips this, so what LoadEaselAhead began at start-up is kept until the easel or
    // the picker has loaded.
    if (IsDocumentScreen()) {
        DropBitmapAhead();
        DropResourcesAhead();
    }
    // The window opens on the first screen that shows something, as that screen has composed itself; the splash
    // shows it when it draws.
    if (mScreen != Screen::kSplash) OpenWindow();
}

void RApplication::SelectRecentFiles() {
    const auto kind = mScreen == Screen::kEasel ? OpenRecentMenu::Kind::kPages : OpenRecentMenu::Kind::kSlideShows;
    GetRecentFiles().SaveListIfSwitching(GetPortfolio().GetUserName(), kind);
    GetRecentFiles().SelectList(GetPortfolio().GetUserName(), kind);
}

void RApplication::RequestDocument(const std::string& path, bool print) {
    mDocumentRequests.push_back({path, print});
}

// A request to print that a screen hands on is printed by the screen that takes it.
void RApplication::RequestDocumentInPicker(const std::string& path) {
    // Goes to the front, so a document handed on opens before those already waiting: C handed on
    // with A and B queued gives C, A, B. Taking mPrintingRequest and clearing it moves the print
    // along too, so HandleDocumentRequest does not also print on the present screen.
    mDocumentRequests.insert(mDocumentRequests.begin(),
                             {path, std::exchange(mPrintingRequest, false), Screen::kPicker});
}

void RApplication::RequestDocumentInEasel(const std::string& path) {
    mDocumentRequests.insert(mDocumentRequests.begin(), {path, std::exchange(mPrintingRequest, false), Screen::kEasel});
}

bool RApplication::CanOpenDocuments() const {
    return GetCurrentModule() && IsDocumentScreen() && !mSwitchingModule && !mHandlingDocumentRequest &&
           !IsModalTaskRunning() && !mWindow->IsBusy() && mWindow->GetCommandDepth() == 0 &&
           !VDriverDialog::GetFront() && !NavigationBase::IsDialogRunning() && !platform::StillDown();
}

void RApplication::HandleDocumentRequest() {
    if (mDocumentRequests.empty()) return;
    sysIdleKeepPace();
    if (!CanOpenDocuments()) return;
    // Only the front request is looked at, so one that waits for the picker also holds back those
    // behind it while the easel shows.
    if (const auto screen = mDocumentRequests.front().screen; screen && mScreen != *screen) return;
    // Copied, since the entry is erased next and OpenDocument may itself insert into the vector.
    const DocumentRequest request = mDocumentRequests.front();
    mDocumentRequests.erase(mDocumentRequests.begin());
    mHandlingDocumentRequest = true;
    mPrintingRequest = request.print;
    const ScopeExit handled([this] { mHandlingDocumentRequest = mPrintingRequest = false; });
    // mPrintingRequest is read after OpenDocument returns, because a screen that handed the
    // document on has cleared it by then.
    if (GetCurrentModule()->OpenDocument(tFilePath(request.path)) && mPrintingRequest) GetCurrentModule()->Print();
}

}  // namespace Tintora
