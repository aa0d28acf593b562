#pragma once

// The one way a picture or a project is saved: the Save dialog when a name is needed, the write, and after a failed
// write the alert of "FileStrings" that says why, with what it offers. The kinds differ only in the table of
// JudgeFailure.

#include <optional>

#include "Gravix/Sources/OS/files/tFilePath.h"

namespace Tintora {

enum class SavedKind { kPicture, kProject };

// What the child is offered after a failed write.
enum class SaveOffer {
    kNothing,           // told, and the save ends
    kAnotherName,       // told, with "Save As", which runs the Save dialog again, and "Cancel", which ends the save
    kNameAfterTelling,  // told with a plain alert, after which the Save dialog runs again
    kNameAfterRetry,    // after a Save As or a locked file, the Save dialog runs again without a word; else told, and
                        // the save ends
    kWriteAgain,        // written again once without a word; after that, as kNothing
};

struct SaveFailure {
    Status alert = kNoError;  // for ReportFileError
    SaveOffer offer = SaveOffer::kNothing;
};

SaveFailure JudgeFailure(SavedKind kind, Status status);

// The part of a save that depends on what is saved.
class SaveTarget {
public:
    virtual ~SaveTarget() = default;

    struct Written {
        // kNoError; kUserCancelledError, which ends the save without a word; FileFailure::kModifiedOutside when someone
        // else changed the file since it was read, and nothing was written; or the write's failure.
        Status status = kNoError;
        // The file that the alert names.
        tFilePath file;
    };

    // The Save dialog, proposing the name of `path`; nothing when it was cancelled.
    virtual std::optional<tFilePath> AskForPath(const tFilePath& path) = 0;
    // `chosen` tells that the Save dialog has just named the path.
    virtual Written Write(const tFilePath& path, bool chosen) = 0;
    // Takes away what a failed write left that was not there before.
    virtual void Abandon() {}
};

struct SaveOutcome {
    enum class End { kSaved, kCancelled, kFailed };
    End end = End::kCancelled;
    // The alert that was shown, for kFailed.
    Status failure = kNoError;
    tFilePath path;
    // Whether the Save dialog named the path.
    bool chosen = false;
};

// Writes to `path`, asking first with `askFirst`, until the write succeeds, the child gives up or a failure ends it.
SaveOutcome SaveAndRetry(SavedKind kind, SaveTarget& target, tFilePath path, bool askFirst);

}  // namespace Tintora
