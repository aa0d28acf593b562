#include "Tintora/document/files/SaveAndRetry.h"

#include <utility>

#include "Gravix/Sources/OS/files/fileErrors.h"
#include "Gravix/resources/ini/ini.h"
#include "Tintora/document/files/FileErrors.h"
#include "platform/base/Status.h"
#include "platform/files/FileSystem.h"

namespace Tintora {

using Offer = SaveOffer;
using namespace FileFailure;

SaveFailure JudgeFailure(SavedKind kind, Status status) {
    if (kind == SavedKind::kPicture) {
        switch (status) {
            case kModifiedOutside:
            case kFileBusy:
            case platform::kFileBusyError:
                return {kModifiedOutside, Offer::kAnotherName};
            case kFileAccessRefused:
                return {kFileAccessRefused, Offer::kNameAfterTelling};
            case kPictureCaptureFailed:
                return {kPictureCaptureFailed, Offer::kNameAfterRetry};
            case kFileDiskFull:
                return {kSavePictureDiskFull, Offer::kNameAfterRetry};
            case kFileInvalidArgument:
                return {kBadNameForSaving, Offer::kNameAfterRetry};
            default:
                return {kSaveFailed, Offer::kNameAfterRetry};
        }
    }
    switch (status) {
        case kModifiedOutside:
            return {kModifiedOutside, Offer::kAnotherName};
        case kFileAccessRefused:
        case kFileNotPermitted:
            return {kProjectLocked, Offer::kAnotherName};
        // Once more, in case the file was only busy; a project that is too long stays too long.
        case kIniTooLong:
            return {kSaveFailed, Offer::kWriteAgain};
        case kPictureCaptureFailed:
            return {kPictureCaptureFailed, Offer::kNothing};
        case kFileDiskFull:
            return {kSaveProjectDiskFull, Offer::kNothing};
        default:
            return {kSaveFailed, Offer::kNothing};
    }
}

namespace {

using End = SaveOutcome::End;

// Whether the alert leads to the Save dialog again, rather than ending the save.
bool AsksAgain(Offer offer) {
    return offer == Offer::kAnotherName || offer == Offer::kNameAfterTelling;
}

// Runs the Save dialog into `path`; the end of the save when it gave no path to write.
std::optional<SaveOutcome> AskForPath(SaveTarget& target, tFilePath& path) {
    const std::optional<tFilePath> chosen = target.AskForPath(path);
    if (!chosen) return SaveOutcome{End::kCancelled};
    // A name that cannot be made into a path is too long for the folder.
    if (!chosen->isValid()) {
        target.Abandon();
        ReportFileError(kFileNameTooLong, path.getFileName());
        return SaveOutcome{End::kFailed, kFileNameTooLong};
    }
    path = *chosen;
    return std::nullopt;
}

}  // namespace

SaveOutcome SaveAndRetry(SavedKind kind, SaveTarget& target, tFilePath path, bool askFirst) {
    bool ask = askFirst;
    // Whether this write follows a Save As or a locked file; one after someone else's change starts the save over.
    bool retried = false;
    bool wroteAgain = false;
    for (;;) {
        if (ask) {
            if (std::optional<SaveOutcome> end = AskForPath(target, path)) return *end;
        }
        const SaveTarget::Written written = target.Write(path, ask);
        if (written.status == kNoError) return {End::kSaved, kNoError, path, ask};
        if (written.status == platform::kUserCancelledError) return {End::kCancelled};

        const SaveFailure failure = JudgeFailure(kind, written.status);
        if (failure.offer == Offer::kWriteAgain && !std::exchange(wroteAgain, true)) {
            target.Abandon();
            continue;
        }
        if (failure.offer == Offer::kNameAfterRetry && retried) {
            ask = true;
            continue;
        }
        const bool asksAgain = AsksAgain(failure.offer);
        if (!asksAgain) target.Abandon();
        const int answer = ReportFileError(failure.alert, (written.file.isValid() ? written.file : path).getFileName());
        if (!asksAgain) return {End::kFailed, failure.alert};
        if (failure.offer == Offer::kAnotherName && !IsSaveAsAnswer(answer)) return {End::kCancelled};
        ask = true;
        retried = written.status != kModifiedOutside;
    }
}

}  // namespace Tintora
