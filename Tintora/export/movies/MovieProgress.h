#pragma once

#include <cstdint>
#include <memory>

#include "Gravix/Sources/OS/tString.h"
#include "Tintora/Sources/Interface/alerts/VDriverProgressDialog.h"

namespace Tintora {

// The progress dialog of a movie being made, a modal task that the user may cancel. While the movie editor's or the
// player's export makes its movies, they show in that export's own progress, of which they take the first tenth;
// any other movie has a dialog of its own.
class MovieProgress {
public:
    explicit MovieProgress(const tString& message);
    ~MovieProgress();
    MovieProgress(const MovieProgress&) = delete;
    MovieProgress& operator=(const MovieProgress&) = delete;

    // `done` from 0 to 1. False once the user has cancelled.
    bool Update(double done);

private:
    std::unique_ptr<VDriverProgressDialog> mOwnDialog;
    VDriverProgressDialog* mDialog = nullptr;
    // The dialog's value when the movie is written.
    int mBase = 100;
};

// A movie that failed, or was cancelled, ends the movie editor's or the player's export that asked for it: its
// progress is closed and the export is told that its movies are made.
void EndMovieExportProgressAfterFailure();

}  // namespace Tintora
