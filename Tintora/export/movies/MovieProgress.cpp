/*
 * Reports how far a movie has got, in a dialog borrowed from a running export or in one of its
 * own, and closes such an export when its movie fails. The purpose set for the movie export
 * decides which of the two is used.
 */
#include "Tintora/export/movies/MovieProgress.h"

#include "Tintora/application/AppMessage.h"
#include "Tintora/application/messaging/ApplicationListener.h"
#include "Tintora/export/movieeditor/MovieEditorExport.h"

namespace Tintora {

MovieProgress::MovieProgress(const tString& message) {
    const std::uint32_t purpose = GetMovieExportPurpose();
    if (purpose == kMoviesForMovieEditor || purpose == kMoviesForPlayer) {
        // The first report opens the export's progress with its own message.
        if (purpose == kMoviesForMovieEditor)
            (void)ExportToIMovieProgressProc(nullptr, 0, {}, {}, iMovieExportNotificationBegin, 0, nullptr);
        else
            (void)ExportToIPodProgressProc(nullptr, 0, {}, {}, iMovieExportNotificationBegin, 0, nullptr);
        mDialog = GetMovieProgressDialog();
        mBase = 10;
    }
    // Also reached when the export has no dialog to lend, so `mDialog` is set from here on.
    if (!mDialog) {
        mOwnDialog = std::make_unique<VDriverProgressDialog>(message);
        mDialog = mOwnDialog.get();
        mBase = 100;
        TellApplication({AppMessage::kModalBegan});
        mDialog->Show();
    }
    mDialog->SetProgress(mBase / 10);
}

MovieProgress::~MovieProgress() {
    // A borrowed dialog began no modal task here, so none is ended.
    if (mOwnDialog) TellApplication({AppMessage::kModalEnded});
}

bool MovieProgress::Update(double done) {
    // The first tenth is already shown, and `done` spreads over the other nine. At 0.5 a dialog of
    // its own shows 10 + 45 = 55, and a borrowed one 1 + 4 = 5, the fraction being cut off.
    mDialog->SetProgress(mBase / 10 + static_cast<int>(done * mBase * 9 / 10));
    return !mDialog->IsCancelled();
}

void EndMovieExportProgressAfterFailure() {
    const std::uint32_t purpose = GetMovieExportPurpose();
    if (purpose == kMoviesForMovieEditor) {
        (void)ExportToIMovieProgressProc(nullptr, 0, {}, {}, iMovieExportNotificationDone, 0, nullptr);
        SetMovieExportPurpose(kMoviesMadeForMovieEditor);
    } else if (purpose == kMoviesForPlayer) {
        (void)ExportToIPodProgressProc(nullptr, 0, {}, {}, iMovieExportNotificationDone, 0, nullptr);
        SetMovieExportPurpose(kMoviesMadeForPlayer);
    }
}

}  // namespace Tintora
