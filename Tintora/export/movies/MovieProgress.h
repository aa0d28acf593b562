#pragma once

#include "Gravix/Sources/OS/tString.h"
#include "Tintora/Sources/Interface/alerts/VDriverProgressDialog.h"

namespace Tintora {

// The progress dialog of a movie being made, a modal task that the user may cancel.
class MovieProgress {
public:
    explicit MovieProgress(const tString& message);
    ~MovieProgress();
    MovieProgress(const MovieProgress&) = delete;
    MovieProgress& operator=(const MovieProgress&) = delete;

    // `done` from 0 to 1. False once the user has cancelled.
    bool Update(double done);

private:
    VDriverProgressDialog mDialog;
};

}  // namespace Tintora
