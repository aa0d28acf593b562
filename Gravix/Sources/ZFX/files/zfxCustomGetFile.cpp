/*
 * Runs an open dialog inside the constructor and reports each step to the callback: kWillStart,
 * the dialog's own steps, kEnding, then kEnded. The result is final only at kEnded, and the
 * callback's answer matters only for the filter codes.
 */
#include "Gravix/Sources/ZFX/files/zfxCustomGetFile.h"

#include "platform/files/Folders.h"

using Code = zfxGetFileEvent::Code;

zfxCustomGetFile::zfxCustomGetFile(std::vector<platform::FileDialogControl> controls, const tFilePath* startFolder,
                                   Callback callback)
    : mCallback(std::move(callback)) {
    mCreationOptions.controls = std::move(controls);
    mCallback({Code::kWillStart, mCreationOptions});
    // Comes after kWillStart, so a start folder replaces one that the callback put in the options.
    if (startFolder && MakeDefaultLocation(*startFolder) != kNoError)
        (void)MakeDefaultLocation(tFilePath(platform::DocumentsFolder()));
    Run();
    mCallback({Code::kEnding, mCreationOptions});
    // A chosen file that does not exist is dropped and reported before kEnded.
    if (mResult && mResult->exists() != kNoError) {
        mResult.reset();
        Host().reportMissingFile();
    }
    mCallback({Code::kEnded, mCreationOptions});
}

void zfxCustomGetFile::Started(platform::FileDialog& dialog) {
    mCallback({Code::kStarted, mCreationOptions, &dialog});
}

// Replaces the type list test of FileGetter: the callback alone decides about items that exist.
bool zfxCustomGetFile::Filter(const std::filesystem::path& item) {
    const tFilePath path(item);
    if (path.exists() != kNoError) return false;
    return mCallback({path.isFolder() ? Code::kFilterFolder : Code::kFilterFile, mCreationOptions, nullptr, 0, path});
}

void zfxCustomGetFile::Selected(platform::FileDialog& dialog, const std::filesystem::path& item) {
    // Kept for ControlChanged, which is given no path of its own.
    mSelection = tFilePath(item);
    mCallback({Code::kSelected, mCreationOptions, &dialog, 0, mSelection});
}

void zfxCustomGetFile::ControlChanged(platform::FileDialog& dialog, int item) {
    mCallback({Code::kControlChanged, mCreationOptions, &dialog, item, mSelection});
}

void zfxCustomGetFile::TypeChosen(platform::FileDialog& dialog, int index) {
    mCallback({Code::kTypeChosen, mCreationOptions, &dialog, index});
}

bool zfxCustomGetFile::Accept(platform::FileDialog& dialog, std::filesystem::path&) {
    mCallback({Code::kAccepted, mCreationOptions, &dialog});
    return true;
}
