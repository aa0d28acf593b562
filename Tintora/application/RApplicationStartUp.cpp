/*
 * Brings the program up and takes it down again. init starts the engine services, then the
 * content, the window with its drawing ports and driver, the sound manager and lastly the splash,
 * each step relying on those before it. shutdown saves the user's state and releases the objects,
 * and it also serves as the undo for an init that fails partway. The engine services are not part
 * of it: their ends are registered with sysAtExit as each one starts.
 */
#include "Gravix/Sources/OS/files/fileAPI.h"
#include "Gravix/Sources/OS/sysServices.h"
#include "Gravix/graphics/dcDisplay.h"
#include "Gravix/resources/archives/resources.h"
#include "Gravix/resources/ini/ini.h"
#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Utility/Configuration.h"
#include "Tintora/Sources/Utility/EndProgram.h"
#include "Tintora/Sources/Utility/FreeSpaceCheck.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/Sources/Utility/OffscreenPorts.h"
#include "Tintora/Sources/Utility/ResourceLoading.h"
#include "Tintora/Sources/Utility/SharedObjects.h"
#include "Tintora/Sources/vDriver/sound/RSoundManager.h"
#include "Tintora/Sources/vDriver/vdAnimationFormat.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/application/RModule.h"
#include "Tintora/application/help/RHelpManager.h"
#include "Tintora/application/layout/RSmartLayout.h"
#include "Tintora/application/locator/ContentArchives.h"
#include "Tintora/application/locator/GameFileMgr.h"
#include "Tintora/application/login/RLoginDialog.h"
#include "Tintora/application/portfolio/OpenRecentMenu.h"
#include "Tintora/application/settings/GlobalUserSettings.h"
#include "Tintora/document/dialogs/FileDialogHost.h"
#include "Tintora/easel/REasel.h"
#include "content/ids/Easel.h"
#include "platform/windows/Screen.h"

namespace Tintora {
namespace {

constexpr Size kLargestDisplay{1024, 768};
constexpr int kQuietestVolume = 1;

// The easel is the screen after log-in. Its backdrop takes a while to unpack, and its animations and those of its hints
// to read: that is done while the window opens.
void LoadEaselAhead() {
    RHelpManager::LoadAhead();
    const ContentArchive easel(REasel::kModuleName);
    if (!easel.IsOpen()) return;
    LoadBitmapAhead(REasel::kModuleName, ids::Easel::kBackground);
    constexpr int kAnimations[] = {ids::Easel::kScreen, ids::Easel::kPanels, ids::Easel::kWashBubbles};
    LoadResourcesAhead(kFrameSetType, kAnimations);
}

[[noreturn]] void ReportBrokenInstallation() {
    ShowStandardAlert(StandardAlert::kResourceNotFound);
    EndProgram();
}

// Each end function is registered only after its service has started. If iniInit fails, for
// example, memShutdown and fileTerm are registered, but iniTerm and resShutdown are not.
[[nodiscard]] Status StartEngineServices() {
    if (const Status status = memInit()) return status;
    sysAtExit(memShutdown);
    if (const Status status = fileInit()) return status;
    sysAtExit(fileTerm);
    if (const Status status = iniInit()) return status;
    sysAtExit(iniTerm);
    if (const Status status = resInit()) return status;
    sysAtExit(resShutdown);
    return kNoError;
}

// The size comes in holding the defaults, and width and height are read separately, each with
// limits of 1 to INT16_MAX. The statuses are dropped, so a failed read does not stop the start-up.
Size ReadResolution(const char* section, Size size) {
    (void)iniGetLong(GetSettingsFile(), section, "width", size.width, 1, INT16_MAX);
    (void)iniGetLong(GetSettingsFile(), section, "height", size.height, 1, INT16_MAX);
    return size;
}

// With the default maximum, a 1920 by 1080 screen gives the modes 1920 by 1080 and 1024 by 768,
// while an 800 by 600 screen gives its own size twice.
std::unique_ptr<RSmartLayout> MakeLayout() {
    const Size minimum = ReadResolution("MinResolution", RSmartLayout::kDesignSize);
    const Size maximum = ReadResolution("MaxResolution", kLargestDisplay);
    const Rect screen = platform::MainScreenBounds();
    // The screen's mode is never changed, but it can show any size that it holds.
    const Size modes[] = {screen.GetSize(), screen.Intersection(Rect::OfSize(maximum)).GetSize()};
    return std::make_unique<RSmartLayout>(minimum, maximum, modes);
}

}  // namespace

Status RApplication::init(DocumentAction action, std::span<const std::string> documentPaths) {
    // The configuration file is asked for only if the services started, because the second test is
    // skipped when the first one fails.
    if (StartEngineServices() != kNoError || !GetConfigFile()->isFile()) ReportBrokenInstallation();
    // From here until Dismiss, leaving early runs shutdown, which must therefore cope with members
    // that have not been made yet.
    ScopeExit undoStartUp([this] { shutdown(); });
    InstallFileDialogHost();
    // Installed as a function, so the easel is looked up when it is asked for; it does not exist
    // yet, and it comes and goes with the module switches.
    PanelHost::Install([]() -> PanelHost* { return FindEasel(); });
    EnableFreeSpaceCheck();
    CheckFreeDiskSpace(false);
    mLocator = std::make_unique<GameFileMgr>();
    (void)OpenContentArchive("General");
    LoadEaselAhead();
    if (const Status status = OpenScreen()) {
        ShowAlert(GetLocalizedString("HardwareStrings", "NoScreen"), AlertKind::kFatal);
        return status;
    }
    mSoundManager = std::make_unique<RSoundManager>();

    // These are only queued. The splash is not a document screen, so they wait until the easel or
    // the picker is showing.
    for (const std::string& path : documentPaths) RequestDocument(path, action == DocumentAction::kPrint);
    SetModule(Screen::kSplash);
    undoStartUp.Dismiss();
    return kNoError;
}

// The layout, the window and the offscreen port must exist before FitToWindow, which makes the
// window port from them. A failure leaves the finished parts in place for shutdown to release.
Status RApplication::OpenScreen() {
    mLayout = MakeLayout();
    mWindow = std::make_unique<RDisplayWindow>();
    sysSetMainWindow(mWindow->getWindowRef());
    if (const Status status = dcInit({}, false)) return status;
    sysAtExit(dcShutdown);
    mOffscreenPort = CreateOffscreenPort(mLayout->GetDisplayRect());
    // There is no driver yet, so this call sets up the geometry and the window port but draws
    // nothing. Without an offscreen port it returns at once, and the test below reports the
    // failure.
    FitToWindow();
    if (!mOffscreenPort || !mWindowPort) return kDcOutOfMemory;
    // The driver is given both port ids and the layout, so it comes after them. When FitToWindow
    // later replaces the window port, it passes the new id to the driver.
    mDriver = std::make_unique<vdDriverState>(GetWindowPort(), GetOffscreenPort(), *mLayout);
    if (GetIniFlag(GetSettingsFile(), "DebugSettings", "lowVol") == IniFlag::kTrue)
        mDriver->volumeLevel = kQuietestVolume;
    return kNoError;
}

// Resetting an empty unique_ptr does nothing, so those resets also work after a partial start.
void RApplication::shutdown() {
    SaveGlobalSettings();
    GetRecentFiles().SaveList();
    mLoginDialog.reset();
    // The module goes before the documents, the driver and the window that it works with.
    mModule.Reset();
    ReleaseDocuments();
    ReleaseSharedObjects();
    DisableFreeSpaceCheck();
    (void)sysSetPositionProvider({});
    mSoundManager.reset();
    // Released before the ports whose ids it holds.
    mDriver.reset();
    mOffscreenPort.reset();
    mWindowPort.reset();
    // Cleared while the window still exists, so that no pointer to a destroyed window stays
    // registered.
    sysSetMainWindow(nullptr);
    mWindow.reset();
    mLocator.reset();
}

}  // namespace Tintora
