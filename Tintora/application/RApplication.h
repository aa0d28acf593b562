#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gravix/Sources/ZFX/zfxApplication.h"
#include "Gravix/graphics/dcScopes.h"
#include "Tintora/Sources/Utility/ServiceHolder.h"
#include "Tintora/application/AppMessage.h"
#include "Tintora/application/RModule.h"
#include "Tintora/application/hosts/Coaching.h"
#include "Tintora/application/messaging/CListener.h"
#include "Tintora/application/messaging/RSender.h"
#include "Tintora/application/window/RDisplayWindow.h"
#include "Tintora/document/CurrentDocuments.h"

namespace Tintora {

class Clipboard;
class EditCommandRouter;
class GameFileMgr;
class Help;
class Paths;
class RDocument;
class RHelpManager;
class RLoginDialog;
class RPage;
class RPortfolio;
class RSmartLayout;
class RSoundManager;
class RTool;
class RToolMgr;
class UndoManager;
class UpdateCheck;
struct GlobalUserSettings;
struct vdDriverState;

// The program. It starts everything up, owns the main window, the one current screen module and the services that the
// screens share, and switches between modules and between users. main() makes the one instance; App() finds it.
class RApplication : public zfxApplication, public CListener, public RSender, public DocumentRequests {
public:
    RApplication();
    ~RApplication() override;

    void HandleMessage(const zfMessage& message, MessageWord extra) override;

    // Screens. RApplicationModules.cpp.
    RModule* GetCurrentModule() const { return mModule.Peek(); }
    // Null when the current module is another.
    template <typename Module>
    Module* GetCurrentModuleAs() const {
        return dynamic_cast<Module*>(GetCurrentModule());
    }
    // Null unless the easel is showing.
    RToolMgr* GetToolManager() const;
    // Whether a kModalBegan that holds the tool still waits for its kModalEnded.
    bool IsModalTaskRunning() const { return mModalTasks > 0; }

    // Documents. The page belongs to the module that made it current; the project belongs to the portfolio.
    RPage* GetCurrentPage() const { return mCurrentDocuments.Get().page; }
    RDocument* GetCurrentProject();
    void SetCurrentProject(std::unique_ptr<RDocument> project);
    // Opens a picture, template or project on the screen that it belongs to, as soon as that is possible.
    void RequestDocument(const std::string& path, bool print = false);
    void RequestDocumentInPicker(const std::string& path) override;
    void RequestDocumentInEasel(const std::string& path) override;
    bool IsHandlingDocumentRequest() const override { return mHandlingDocumentRequest; }
    void ClearDocumentRequest() override { mHandlingDocumentRequest = false; }

    // Shared services, made on first use.
    Paths& GetPaths();
    RPortfolio& GetPortfolio();
    UndoManager& GetUndoManager();
    Clipboard& GetClipboard();
    EditCommandRouter& GetEditCommandRouter();
    RHelpManager& GetHelpManager();
    // Null before start-up.
    RSoundManager* GetSoundManager() const { return mSoundManager.get(); }

    // The user. RApplicationUser.cpp.
    bool IsLoginless();
    // Makes that user the current one. On failure, which the caller reports, the previous one stays.
    [[nodiscard]] Status StartUserSession(const std::string& userName);
    // Null before the first log-in.
    GlobalUserSettings* GetGlobalUserSettings() const { return mUserSettings.Peek(); }
    bool IsSmallKidsMode() const;
    void LoadGlobalSettings();
    std::string GetABCString() const;
    void SetABCString(const std::string& text);
    bool AreToolSoundsOn() const { return mToolSounds; }
    void SetToolSounds(bool on);
    void ApplyToolSoundsSetting();

    // What the child is looking at, for the coach.
    int GetCoachingTool() const { return mCoaching.Get().tool; }
    int GetCoachingDetail() const { return mCoaching.Get().detail; }

    // The screen. RApplicationScreen.cpp. Global coordinates are the main window's.
    RDisplayWindow* getDisplayWindow() override { return mWindow.get(); }
    zfxWindow* getMainWindow() override { return mWindow.get(); }
    dcPortID GetWindowPort() const { return mWindowPort.id(); }
    // Where the screens are composed, in layout coordinates.
    dcPortID GetOffscreenPort() const { return mOffscreenPort.id(); }
    RSmartLayout& GetLayout();
    const Rect& GetLayoutCanvasRect();
    const Rect& GetLayoutDesignRect();
    Point GetMouseInLayout();
    Point GlobalToLayoutPoint(Point point);
    Point LayoutToGlobalPoint(Point point);
    Rect LayoutToGlobalRect(const Rect& rect);
    // Fits the screens to the window's present size.
    void FitToWindow();
    // Shows the main window the first time; it stays hidden until the first screen that shows something is drawn.
    void OpenWindow();

    // Menus. The items are those of MenuItems.h.
    void UpdateMenusForModule();
    // The previews of the font menu; waits for the helper that draws them.
    platform::Value getFontMenu() override;

private:
    enum class Screen { kSplash, kEasel, kPicker, kSlideShow };
    struct DocumentRequest {
        std::string path;
        bool print = false;
        // Where it waits to be opened; anywhere when there is none.
        std::optional<Screen> screen;
    };

    // RApplicationStartUp.cpp.
    [[nodiscard]] Status init(DocumentAction action, std::span<const std::string> documentPaths) override;
    void shutdown() override;
    [[nodiscard]] Status OpenScreen();

    // RApplication.cpp.
    void idle() override;
    bool canQuit() override;
    [[nodiscard]] Status openDocuments(const platform::Event& event) override;
    [[nodiscard]] Status printDocuments(const platform::Event& event) override;
    [[nodiscard]] Status TakeDocuments(Status gathered);
    void ReleaseDocuments();

    // RApplicationModules.cpp.
    static std::unique_ptr<RModule> MakeModule(Screen screen);
    void SetModule(Screen screen);
    void ReplaceModule(Screen screen);
    bool IsDocumentScreen() const { return mScreen == Screen::kEasel || mScreen == Screen::kPicker; }
    void HoldTool(bool hold);
    void SelectRecentFiles();
    bool CanOpenDocuments() const;
    void HandleDocumentRequest();

    // RApplicationUser.cpp.
    void BeginLogIn(MessageCode reply);
    void FinishLogIn(bool loggedIn);

    // Each service that the levels below reach through their own headers is held here, and made on first use.
    ServiceHolder<Paths> mPaths;
    std::unique_ptr<GameFileMgr> mLocator;
    std::unique_ptr<RSmartLayout> mLayout;
    std::unique_ptr<RDisplayWindow> mWindow;
    dcOwnedPort mWindowPort;
    dcOwnedPort mOffscreenPort;
    std::unique_ptr<vdDriverState> mDriver;
    std::unique_ptr<RSoundManager> mSoundManager;
    // Outlives the portfolio, which makes its project current.
    ServiceHolder<CurrentDocuments> mCurrentDocuments;
    ServiceHolder<RPortfolio> mPortfolio;
    ServiceHolder<UndoManager> mUndoManager;
    ServiceHolder<GlobalUserSettings> mUserSettings;
    std::unique_ptr<UpdateCheck> mUpdateCheck;
    // Outlives the module, whose hot spots are its items.
    ServiceHolder<Help> mHelpManager;
    // Given each module as it is made, never made on first use.
    ModuleHolder mModule{[] { return nullptr; }};
    Screen mScreen = Screen::kSplash;
    std::optional<Screen> mNextScreen;
    bool mSwitchingModule = false;
    bool mWindowOpened = false;
    ServiceHolder<Clipboard> mClipboard;
    ServiceHolder<EditCommandRouter> mEditCommandRouter;
    std::unique_ptr<RLoginDialog> mLoginDialog;
    MessageCode mLogInReply;
    std::vector<DocumentRequest> mDocumentRequests;
    bool mHandlingDocumentRequest = false;
    // The request being handled asks for a print that no other screen has taken on.
    bool mPrintingRequest = false;
    bool mToolSounds = true;
    int mModalTasks = 0;
    ServiceHolder<CoachingFocus> mCoaching;
};

RApplication& App();
// For what also works without the program around it. Null before it is made and after it is gone.
RApplication* FindApp();

}  // namespace Tintora
