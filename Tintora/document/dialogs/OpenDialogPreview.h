#pragma once

#include "Gravix/Sources/ZFX/files/zfxCustomGetFile.h"
#include "Gravix/audio/AudioFilePlayback.h"
#include "Tintora/document/dialogs/OpenCommands.h"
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
    void SetDialogFileTypes();
    void SetUp(platform::FileDialogOptions& options) const;
    void Start(platform::FileDialog& dialog);
    void ChooseType(int popupItem);
    void ChangeControl(platform::FileDialog& dialog, int item, const tFilePath& selection);
    void Select(platform::FileDialog& dialog, const tFilePath& selection);
    void RememberChoices() const;
    bool ListsFile(const tFilePath& file) const;
    bool ListsFolder(const tFilePath& folder) const;
    bool IsSoundDialog() const;

    void StopSoundPreview();
    void PlaySoundPreview(const tFilePath& selection);
    // The picture of the selected file, laid out on the page as the chosen placement would lay it.
    void UpdatePreviewControl(platform::FileDialog& dialog, const tFilePath& selection) const;
    // The page of a document with what there is to know of its file. True when both were shown.
    bool DrawDocumentPreview(platform::FileDialog& dialog, const tFilePath& selection) const;
    static void EnablePlacementRadios(platform::FileDialog& dialog, bool enable);
    static void SelectPlacementRadio(platform::FileDialog& dialog, PictureLayout placement);

    OpenCommand mCommand{};
    DialogKind mDialogKind{};
    OpenDialogStuff* mRecord = nullptr;
    bool mLibraryAllowed = false;
    ByteSpan mPageImage;
    PictureLayout mPlacement = PictureLayout::kCenter;
    bool mShowPreview = true;
    bool mAddToLibrary = false;
    std::span<const OpenCommandInfo::Type> mTypeList;
    int mFilterIndex = -1;
    int mLastPopupItem = 0;
    std::optional<AudioFilePlayback> mSoundPreview;
};

}  // namespace Tintora
