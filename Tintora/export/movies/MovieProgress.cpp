#include "Tintora/export/movies/MovieProgress.h"

#include "Tintora/application/AppMessage.h"
#include "Tintora/application/messaging/ApplicationListener.h"
#include "Tintora/export/movieeditor/MovieEditorExport.h"

namespace Tintora {
namespace {

constexpr std::uint32_t kForMovieEditor = 0;
constexpr std::uint32_t kForPlayer = 100;

}  // namespace

MovieProgress::MovieProgress(const tString& message) {
    const std::uint32_t purpose = GetMovieExportPurpose();
    if (purpose == kForMovieEditor || purpose == kForPlayer) {
        // The first report opens the export's progress with its own message.
        if (purpose == kForMovieEditor)
            (void)ExportToIMovieProgressProc(nullptr, 0, {}, {}, iMovieExportNotificationBegin, 0, nullptr);
        else
            (void)ExportToIPodProgressProc(nullptr, 0, {}, {}, iMovieExportNotificationBegin, 0, nullptr);
        mDialog = GetMovieProgressDialog();
        mBase = 10;
    }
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
    if (mOwnDialog) TellApplication({AppMessage::kModalEnded});
}

bool MovieProgress::Update(double done) {
    mDialog->SetProgress(mBase / 10 + static_cast<int>(done * mBase * 9 / 10));
    return !mDialog->IsCancelled();
}

void EndMovieExportProgressAfterFailure() {
    const std::uint32_t purpose = GetMovieExportPurpose();
    if (purpose == kForMovieEditor) {
        (void)ExportToIMovieProgressProc(nullptr, 0, {}, {}, iMovieExportNotificationDone, 0, nullptr);
        SetMovieExportPurpose(2);
    } else if (purpose == kForPlayer) {
        (void)ExportToIPodProgressProc(nullptr, 0, {}, {}, iMovieExportNotificationDone, 0, nullptr);
        SetMovieExportPurpose(102);
    }
}

}  // namespace Tintora
