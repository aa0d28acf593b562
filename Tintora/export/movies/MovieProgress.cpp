#include "Tintora/export/movies/MovieProgress.h"

#include "Tintora/application/AppMessage.h"
#include "Tintora/application/RApplication.h"

namespace Tintora {

MovieProgress::MovieProgress(const tString& message) : mDialog(message) {
    App().Receive({AppMessage::kModalBegan});
    mDialog.Show();
    mDialog.SetProgress(10);
}

MovieProgress::~MovieProgress() {
    App().Receive({AppMessage::kModalEnded});
}

bool MovieProgress::Update(double done) {
    mDialog.SetProgress(10 + static_cast<int>(done * 90));
    return !mDialog.IsCancelled();
}

}  // namespace Tintora
