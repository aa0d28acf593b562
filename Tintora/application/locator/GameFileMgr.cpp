/*
 * Gives tContents its side towards the user: an alert when files are missing, and for each problem
 * the choice between another attempt, giving up and ending the program.
 */
#include "Tintora/application/locator/GameFileMgr.h"

#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Utility/Configuration.h"
#include "Tintora/Sources/Utility/EndProgram.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/application/paths/Paths.h"

namespace Tintora {

GameFileMgr::GameFileMgr() : tContents(*GetConfigFile()) {}

bool GameFileMgr::askForDisc(int) {
    return ShowAlert(GetLocalizedString("ContentStrings", "volNotPrsntTwo"), AlertKind::kRetry) == AlertResult::kRetry;
}

bool GameFileMgr::handleProblem(Problem problem) {
    switch (problem) {
        case kDiscDeclined:
            if (ShowAlert(GetLocalizedString("ContentStrings", "AreYouSureQuit"), AlertKind::kYesNo) ==
                AlertResult::kYes)
                EndProgram();
            // Declining to quit answers true, so open() starts the attempt again and asks for the
            // disc once more if files are still missing.
            return true;
        case kUnknownName:
        case kCannotOpen:
        case kNoTableOfContents:
            ShowStandardAlert(StandardAlert::kResourceNotFound);
            EndProgram();
        default:
            // A second locator ends up here; the tContents constructor throws whatever the answer.
            return false;
    }
}

void GameFileMgr::discFound() {
    GetPaths().Reload();
}

}  // namespace Tintora
