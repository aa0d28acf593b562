/*
 * Picks a print job from the screen that is open, runs it as a modal task, and edits the page
 * format through a print session. Both commands first tie the settings to the current user.
 * ModalTask brackets the work in both, so that its destructor undoes the lock on every way out.
 */
#include "Tintora/export/printing/PrintCommands.h"

#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/application/AppMessage.h"
#include "Tintora/application/ProductName.h"
#include "Tintora/application/UndoManager.h"
#include "Tintora/application/hosts/Menus.h"
#include "Tintora/application/messaging/ApplicationListener.h"
#include "Tintora/document/UserPortfolio.h"
#include "Tintora/easel/REasel.h"
#include "Tintora/export/printing/RPictureJob.h"
#include "Tintora/export/printing/RSlideShowJob.h"
#include "Tintora/picker/RPicker.h"
#include "platform/base/ScopeExit.h"
#include "platform/graphics/PrintSession.h"

namespace Tintora {
namespace {

// The easel is looked for first and wins if both are found.
std::optional<PrintJobKind> KindOfCurrentModule() {
    if (FindEasel()) return PrintJobKind::kPicture;
    // The picker has no page being edited, but has the project.
    if (!FindPicker()) return std::nullopt;
    return PrintJobKind::kSlides;
}

// A modal task: the menus wait, and the tool is held, until it ends.
class ModalTask {
public:
    // The text kept here goes back through SwapUndoMenuItemText in the destructor.
    ModalTask() : mUndoText(ResetUndoMenuItemText()) {
        TellApplication({.code = AppMessage::kModalBegan, .shortParam = 1});
        if (Menus* const menus = Menus::Find()) menus->LockMenus(true);
    }
    ~ModalTask() {
        // Unlocking builds the menus of the current screen again.
        if (Menus* const menus = Menus::Find()) menus->LockMenus(false);
        TellApplication({AppMessage::kModalEnded});
        SwapUndoMenuItemText(mUndoText);
    }
    ModalTask(const ModalTask&) = delete;
    ModalTask& operator=(const ModalTask&) = delete;

private:
    tString mUndoText;
};

// The key is set before the load, and a page format already held is not loaded again.
void UseCurrentUser(PrintSettings& settings) {
    settings.SetPreferenceKey(UserPortfolio::Get().GetUserName());
    if (!settings.HasPageFormat()) (void)settings.LoadPageFormat();
}

}  // namespace

void PrintCurrentDocument(PrintSettings& settings) {
    const std::optional<PrintJobKind> kind = KindOfCurrentModule();
    if (!kind) return;
    UseCurrentUser(settings);
    if (*kind == PrintJobKind::kPicture)
        settings.SetJob(std::make_unique<RPictureJob>(settings.GetPictureOption()), *kind);
    else
        settings.SetJob(std::make_unique<RSlideShowJob>(settings.GetSlideLayout()), *kind);
    // Declared before `task`, so destroyed after it: the job is dropped only once the modal task
    // has ended.
    const platform::ScopeExit dropJob([&] { settings.SetJob(nullptr, *kind); });
    const ModalTask task;
    settings.GetJob()->Run(*kind);
}

void ShowPageSetup(PrintSettings& settings) {
    UseCurrentUser(settings);
    platform::PrintSession session({});
    settings.CopyPageFormatTo(session);
    bool accepted = false;
    {
        // The inner block ends the task as soon as the dialog closes, before the format is stored
        // or the command returns on a cancel.
        const ModalTask task;
        accepted =
            session.RunPageSetupDialog(kProductName + GetLocalizedString("PrintStrings", "pageSetupDlgTitle").bytes());
    }
    if (!accepted) return;
    settings.StorePageFormat(session);
    (void)settings.SavePageFormat();
}

}  // namespace Tintora
