#pragma once

// What the application's file dialogs have in common.

#include <string>
#include <string_view>

#include "Gravix/Sources/OS/tString.h"
#include "Tintora/Sources/Interface/alerts/AlertKind.h"

class tFilePath;

namespace Tintora {

// An entry of "NavigationStrings".
std::string NavigationString(std::string_view entry);
// The program's name followed by that entry.
std::string NavigationTitle(std::string_view entry);

// An alert from "FileStrings" about that file. Answers an AlertResult.
int ShowFileAlert(std::string_view entry, const std::string& fileName, AlertKind kind = AlertKind::kNotice);
// Return answers no, so that a child who presses it twice loses nothing.
bool ConfirmReplacing(const tFilePath& file);

// While a file dialog is up, the Undo item does not name an action.
class PlainUndoItemScope {
public:
    PlainUndoItemScope();
    PlainUndoItemScope(const PlainUndoItemScope&) = delete;
    PlainUndoItemScope& operator=(const PlainUndoItemScope&) = delete;
    ~PlainUndoItemScope();

private:
    tString mText;
};

// Gives the engine's file dialogs the application's texts and alerts.
void InstallFileDialogHost();

}  // namespace Tintora
