/*
 * Maps each kind of alert to its buttons, in order, and to the answer that closing it gives.
 * Results come in two sorts: some kinds answer with a meaning such as kYes, others with the
 * position of the button. The two overlap in value, so a result can be read only together with its
 * kind.
 */
#include "Tintora/Sources/Interface/alerts/AlertKind.h"

namespace Tintora {

AlertLayout GetAlertLayout(AlertKind kind) {
    using namespace AlertResult;
    switch (kind) {
        case AlertKind::kPlain:
        case AlertKind::kNotice:
            // Leaves the switch for the single OK button at the end, which a value outside the
            // enumeration reaches as well.
            break;
        case AlertKind::kRetry:
            return {{{"RETRY", kRetry}, {"Cancel", kCancel}}, kCancel};
        case AlertKind::kYesNo:
            return {{{"YES", kYes}, {"NO", kNo}}, kNo};
        case AlertKind::kSaveChanges:
            // These are positions: Save answers 1, which is also the value of kCancel, so a caller
            // that compares with kCancel would take Save for a cancellation.
            return {{{"SAVE", kFirstButton}, {"Cancel", kSecondButton}, {"Don't Save", kThirdButton}}, kSecondButton};
        case AlertKind::kSaveOrDiscard:
            // With no close result, Escape and the close box leave the alert waiting until a
            // button is pressed.
            return {{{"SAVE", kFirstButton}, {"Don't Save", kSecondButton}}, std::nullopt};
        case AlertKind::kAddItem:
            return {{{"ADD ITEM", kYes}, {"Cancel", kCancel}}, kCancel};
        case AlertKind::kReplace:
            return {{{"REPLACE", kYes}, {"Cancel", kNo}}, kNo};
        case AlertKind::kDelete:
            return {{{"DELETE", kYes}, {"Cancel", kNo}}, kNo};
        case AlertKind::kContinue:
            return {{{"CONTINUE", kYes}, {"Cancel", kCancel}}, kCancel};
        case AlertKind::kTryAgainOrQuit:
            // Closing answers 0, which neither button gives, so the caller can tell it from Quit.
            return {{{"TRY AGAIN", kRetry}, {"QUIT", kNo}}, kClosed};
        case AlertKind::kRemoveOrFind:
            return {{{"REMOVE", kFirstButton}, {"FIND", kSecondButton}}, kSecondButton};
        case AlertKind::kMissingSlide:
            return {{{"FIND", kFirstButton}, {"REMOVE", kSecondButton}, {"REMOVE ALL MISSING", kThirdButton}},
                    kFirstButton};
        case AlertKind::kFatal:
            return {{{"QUIT", kNo}}, kNo};
        case AlertKind::kLaunchPhotos:
        case AlertKind::kLaunchMusic:
        case AlertKind::kOpenSongMaker:
            return {{{"OPEN", kYes}, {"Cancel", kCancel}}, kCancel};
        case AlertKind::kQuit:
            return {{{"QUIT", kYes}, {"Cancel", kNo}}, kNo};
        case AlertKind::kInsertDiscOrQuit:
            // Quit answers kCancel here, but kNo in kTryAgainOrQuit and kYes in kQuit.
            return {{{"TRY AGAIN", kRetry}, {"QUIT", kCancel}}, kCancel};
        case AlertKind::kInsertDiscOrCancel:
            return {{{"TRY AGAIN", kRetry}, {"Cancel", kCancel}}, kCancel};
        case AlertKind::kSaveAs:
        case AlertKind::kChangedOutside:
            return {{{"SAVE AS", kOK}, {"Cancel", kCancel}}, kCancel};
        case AlertKind::kSaveAsOrDiscard:
            return {{{"SAVE AS", kYes}, {"Cancel", kCancel}, {"Don't Save", kNo}}, kCancel};
    }
    return {{{"OK", kOK}}, kOK};
}

}  // namespace Tintora
