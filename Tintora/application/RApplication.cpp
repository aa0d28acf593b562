/*
 * Holds the one application object and routes its work: messages change the module, run the
 * log-in, hold the tool, go to the help manager, or fall through to the current module. The paths,
 * portfolio, undo, clipboard and help are reached through holders whose Get gives a reference and
 * whose Peek may give null. Idle time pumps messages, then takes up document requests, then builds
 * the font menu. App() needs a living application; FindApp() is for callers that may run without
 * one.
 */
#include "Tintora/application/RApplication.h"

#include "Tintora/Sources/Text/fonts/FontMenuLoader.h"
#include "Tintora/Sources/vDriver/sound/RSoundManager.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/application/ProductName.h"
#include "Tintora/application/RModule.h"
#include "Tintora/application/UndoManager.h"
#include "Tintora/application/help/RAutoHelpHandler.h"
#include "Tintora/application/help/RHelpManager.h"
#include "Tintora/application/layout/RSmartLayout.h"
#include "Tintora/application/locator/GameFileMgr.h"
#include "Tintora/application/login/RLoginDialog.h"
#include "Tintora/application/messaging/ApplicationListener.h"
#include "Tintora/application/messaging/zfMessageQueue.h"
#include "Tintora/application/panels/UpdateCheck.h"
#include "Tintora/application/portfolio/RPortfolio.h"
#include "Tintora/application/settings/GlobalUserSettings.h"
#include "Tintora/application/settings/Settings.h"
#include "Tintora/document/clipboard/Clipboard.h"
#include "Tintora/document/clipboard/EditCommandRouter.h"
#include "Tintora/document/projects/RDocument.h"
#include "Tintora/slideshow/SlideShowMessage.h"

namespace Tintora {
namespace {

RApplication* sApplication = nullptr;

}  // namespace

RApplication& App() {
    return *sApplication;
}

RApplication* FindApp() {
    return sApplication;
}

RApplication::RApplication()
    : zfxApplication(kProductName),
      mPaths([] { return std::make_unique<Paths>(CopyAppPreference(kLoginlessKey).AsBool()); }),
      mUndoManager([] { return std::make_unique<UndoManager>(kUndoItem); }),
      mHelpManager([] { return std::make_unique<RHelpManager>(); }) {
    // The base class and the members are built before this line, while FindApp() still gives null,
    // so their constructors cannot use App().
    sApplication = this;
    SetApplicationListener(this);
}

RApplication::~RApplication() {
    // What tools and tests made without starting the program may still call back while it goes.
    ReleaseDocuments();
    // Only after the documents have gone. The members are destroyed after this body, when
    // FindApp() already gives null.
    SetApplicationListener(nullptr);
    sApplication = nullptr;
}

void RApplication::HandleMessage(const zfMessage& message, MessageWord extra) {
    switch (message.code.As<AppMessage>()) {
        case AppMessage::kGoToSplash:
            SetModule(Screen::kSplash);
            break;
        case AppMessage::kGoToEasel:
            SetModule(Screen::kEasel);
            break;
        case AppMessage::kLogIn:
            BeginLogIn(message.param.AsCode());
            break;
        case AppMessage::kLogInFinished:
            FinishLogIn(message.shortParam == kUserLoggedIn);
            break;
        case AppMessage::kModalBegan:
            GetHelpManager().StopExtendedHelp();
            // A hint already up would stand over the question and tell of a button that cannot be pressed.
            if (RAutoHelpHandler* const hints = GetHelpManager().FindAutoHelpHandler()) hints->RestartTimer();
            if (message.shortParam == 1) HoldTool(true);
            break;
        case AppMessage::kModalEnded:
            // Releases without asking whether the tool was held, which kModalBegan does only for a
            // short parameter of 1.
            HoldTool(false);
            break;
        case AppMessage::kStopAllSounds:
            vdStopAllSounds();
            break;
        case AppMessage::kApplyToolSounds:
            ApplyToolSoundsSetting();
            break;
        case AppMessage::kGoToPicker:
            SetModule(Screen::kPicker);
            break;
        case AppMessage::kGoToSlideShow:
            SetModule(Screen::kSlideShow);
            // The start goes out only if the slide show is now the screen, in case SetModule left
            // another one. A short parameter of 3 reaches the module as 3.
            if (mScreen == Screen::kSlideShow)
                GetCurrentModule()->Receive({SlideShowMessage::kStart, {}, message.shortParam});
            break;
        case AppMessage::kRestartCoach:
        case AppMessage::kSkipNextTip:
        case AppMessage::kCoachOff:
        case AppMessage::kCoachOn:
        case AppMessage::kRestartHints:
        case AppMessage::kActivityBegan:
        case AppMessage::kActivityEnded:
        case AppMessage::kToggleHints:
        case AppMessage::kHelpStateChanged:
        case AppMessage::kAllowHints:
        case AppMessage::kAllowCoaching:
        case AppMessage::kAllowExtendedHelp:
            // These work on the splash screen too, where the default branch below passes nothing
            // on.
            GetHelpManager().HandleMessage(message, extra);
            break;
        default:
            // Other codes, such as kLibraryChanged, go to the module as they are; without a module
            // or on the splash screen they are dropped.
            if (RModule* const module = GetCurrentModule(); module && mScreen != Screen::kSplash)
                module->HandleMessage(message, extra);
    }
}

Paths& RApplication::GetPaths() {
    return mPaths.Get();
}

RPortfolio& RApplication::GetPortfolio() {
    return mPortfolio.Get();
}

UndoManager& RApplication::GetUndoManager() {
    return mUndoManager.Get();
}

Clipboard& RApplication::GetClipboard() {
    return mClipboard.Get();
}

EditCommandRouter& RApplication::GetEditCommandRouter() {
    return mEditCommandRouter.Get();
}

RHelpManager& RApplication::GetHelpManager() {
    // The cast holds because the function given in the constructor makes an RHelpManager; one that
    // made another type would break it.
    return static_cast<RHelpManager&>(mHelpManager.Get());
}

RDocument* RApplication::GetCurrentProject() {
    return GetPortfolio().GetProject();
}

void RApplication::SetCurrentProject(std::unique_ptr<RDocument> project) {
    GetPortfolio().SetProject(std::move(project));
}

void RApplication::ReleaseDocuments() {
    // Peek, not Get, so that nothing is made merely to be emptied, as when the destructor runs in
    // a tool that never used them.
    if (UndoManager* const undo = mUndoManager.Peek()) undo->Clear();
    if (Clipboard* const clipboard = mClipboard.Peek()) clipboard->Clear();
    if (RPortfolio* const portfolio = mPortfolio.Peek()) portfolio->SetProject(nullptr);
}

void RApplication::idle() {
    PumpMessages();
    HandleDocumentRequest();
    // A single step each time, and only if there is a loader already.
    if (HasFontMenuLoader()) GetFontMenuLoader().BuildStep();
}

platform::Value RApplication::getFontMenu() {
    return GetFontMenuLoader().GetFontImages();
}

bool RApplication::canQuit() {
    return !GetCurrentModule() || GetCurrentModule()->Quit();
}

Status RApplication::openDocuments(const platform::Event& event) {
    // The base class runs first, since TakeDocuments needs its status and reads the document paths
    // afterwards.
    return TakeDocuments(zfxApplication::openDocuments(event));
}

Status RApplication::printDocuments(const platform::Event& event) {
    return TakeDocuments(zfxApplication::printDocuments(event));
}

// Those that come with the start are handed to init instead.
Status RApplication::TakeDocuments(Status gathered) {
    // An error is handed back unchanged, so no path is requested after a failed gathering.
    if (gathered != kNoError || getState() != State::kRunning) return gathered;
    setInFront(true);
    // One action covers the whole batch: with kPrint, three paths give three print requests.
    for (const std::string& path : getDocumentPaths())
        RequestDocument(path, getDocumentAction() == DocumentAction::kPrint);
    return kNoError;
}

}  // namespace Tintora
