#pragma once

#include "Gravix/Sources/ZFX/files/zfxCustomGetFile.h"
#include "Gravix/audio/AudioFilePlayback.h"
#include "Tintora/document/dialogs/OpenDialog.h"

namespace Tintora {

// One run of the open dialog: sets it up for a command, decides what it lists, shows the selected file and keeps the
// child's choices.
class OpenDialogPreview {
public:
    enum Item {
        kFileInformationItem = 1,
        kPictureItem = 2,
        kShowPreviewItem = 3,
        kAddToLibraryItem = 4,
        // The placement buttons have the numbers of their PictureLayout.
    };

    OpenDialogPreview(OpenCommand command, DialogKind kind, ByteSpan pageImage);

    std::vector<platform::FileDialogControl> MakeControls() const;
    bool DialogEventCallback(const zfxGetFileEvent& event);

    PictureLayout GetPlacement() const { return mPlacement; }
    bool AddsToLibrary() const { return mAddToLibrary; }

private:
    void SetUp(platform::FileDialogOptions& options) const;
    void Start(platform::FileDialog& dialog);
    void ChangeControl(platform::FileDialog& dialog, int item);
    void RememberChoices() const;
    bool ListsFolder(const tFilePath& folder) const;
    void PlaySoundPreview(const tFilePath& selection);
    void ShowSelection(platform::FileDialog& dialog, const tFilePath& selection) const;

    OpenCommand mCommand{};
    DialogKind mKind{};
    OpenDialogStuff* mRecord = nullptr;
    ByteSpan mPageImage;
    PictureLayout mPlacement = PictureLayout::kCenter;
    bool mShowPreview = true;
    bool mAddToLibrary = false;
    int mPopupItem = 0;
    std::optional<AudioFilePlayback> mSoundPreview;
};

}  // namespace Tintora
