/*
 * Supplies the words, alerts and notices that file dialogs need from the application.
 * InstallFileDialogHost stores callbacks in the engine's host record, and the engine's dialogs
 * reach this code through them. Texts are looked up when a callback runs, not when it is
 * installed. The string and alert helpers also serve the application's own dialogs directly.
 */
#include "Tintora/document/dialogs/FileDialogHost.h"

#include "Gravix/Sources/ZFX/files/NavigationBase.h"
#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/application/AppMessage.h"
#include "Tintora/application/ProductName.h"
#include "Tintora/application/hosts/Menus.h"
#include "Tintora/application/messaging/ApplicationListener.h"

namespace Tintora {
namespace {

void TellDialogRunning(bool dialogRunning) {
    zfMessage message{dialogRunning ? AppMessage::kModalBegan : AppMessage::kModalEnded};
    message.param = message.shortParam = dialogRunning ? 1 : 0;
    TellApplication(message);
}

// Nothing hands `name` to Expand. It works by being in scope, so it must be declared before the
// call even though it looks unused.
std::string DescribeLocked(const tFilePath& item) {
    const AlertArgument name("file", item.getFileName());
    return AlertArgument::Expand(NavigationString("lockedItem"));
}

}  // namespace

std::string NavigationString(std::string_view entry) {
    return GetLocalizedString("NavigationStrings", entry).bytes();
}

std::string NavigationTitle(std::string_view entry) {
    return kProductName + NavigationString(entry);
}

// Swapping returns the text that was there, which the destructor puts back. Scopes that overlap
// must therefore end in reverse order.
PlainUndoItemScope::PlainUndoItemScope()
    : mText(SwapMenuItemText(kUndoItem, GetLocalizedString("UndoStrings", "UndoMenuItem"))) {}

PlainUndoItemScope::~PlainUndoItemScope() {
    SwapMenuItemText(kUndoItem, mText);
}

bool ConfirmReplacing(const tFilePath& file) {
    constexpr int kCancelButton = 2;
    const AlertArgument name("file", file.getFileName());
    const tString question = GetLocalizedString("FileStrings", "IMFileAlreadyExist");
    // Only an explicit yes replaces the file; every other answer counts as no.
    return ShowAlert(question, AlertKind::kReplace, {}, kCancelButton) == AlertResult::kYes;
}

int ShowFileAlert(std::string_view entry, const std::string& fileName, AlertKind kind) {
    const AlertArgument name("file", fileName);
    return ShowAlert(GetLocalizedString("FileStrings", entry), kind);
}

void InstallFileDialogHost() {
    NavigationBase::Host() = {.runningChanged = TellDialogRunning,
                              .defaultFileName = [] { return NavigationString("defaultFileName"); },
                              .reportMissingFile = [] { ShowFileAlert("CannotFindFile", {}); },
                              .confirmReplace = ConfirmReplacing,
                              .describeLocked = DescribeLocked,
                              .describeHiddenName = [] { return NavigationString("hiddenName"); }};
}

}  // namespace Tintora
