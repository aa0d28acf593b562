#include "Tintora/document/dialogs/OpenDialogPreview.h"

#include "Tintora/document/dialogs/FileDialogHost.h"
#include "Tintora/document/dialogs/FilePreviews.h"
#include "Tintora/document/dialogs/OpenCommands.h"
#include "Tintora/document/files/FileTypes.h"

namespace Tintora {
namespace {

using Control = platform::FileDialogControl;

constexpr std::pair<PictureLayout, const char*> kPlacements[] = {{PictureLayout::kCenter, "placeCenter"},
                                                                 {PictureLayout::kStretch, "placeStretch"},
                                                                 {PictureLayout::kFit, "placeFit"},
                                                                 {PictureLayout::kTile, "placeTile"}};

}  // namespace

OpenDialogPreview::OpenDialogPreview(OpenCommand command, DialogKind kind, ByteSpan pageImage)
    : mCommand(command), mKind(kind), mRecord(OpenDialogStuff::ForKind(kind)), mPageImage(pageImage) {}

std::vector<Control> OpenDialogPreview::MakeControls() const {
    const Control picture{kPictureItem, Control::Kind::kPicture};
    const Control addToLibrary{kAddToLibraryItem, Control::Kind::kCheckBox, NavigationString("addToLibrary")};
    const Control showPreview{kShowPreviewItem, Control::Kind::kCheckBox, NavigationString("showPreview")};
    if (DescribeOpenCommand(mCommand).previewsDocuments)
        return {picture, {kFileInformationItem, Control::Kind::kCaption}};
    if (mKind == DialogKind::kImportSound || mKind == DialogKind::kImportSong) return {showPreview, addToLibrary};
    // Only pictures are placed in a choice of ways; a movie goes in the middle of the page or fills its slide.
    if (mKind != DialogKind::kImportBackground && mKind != DialogKind::kAddGraphic) return {};

    std::vector<Control> controls{picture, showPreview, addToLibrary};
    for (const auto& [layout, key] : kPlacements)
        controls.push_back({static_cast<int>(layout), Control::Kind::kRadioButton, NavigationString(key)});
    return controls;
}

bool OpenDialogPreview::DialogEventCallback(const zfxGetFileEvent& event) {
    using enum zfxGetFileEvent::Code;
    switch (event.code) {
        case kWillStart:
            SetUp(event.options);
            break;
        case kStarted:
            Start(*event.dialog);
            break;
        case kFilterFile:
            return ListsFileType(mCommand, mPopupItem, RecognizeFileType(event.path));
        case kFilterFolder:
            return ListsFolder(event.path);
        case kTypeChosen:
            mPopupItem = event.item;
            break;
        case kSelected:
            event.dialog->SetAcceptAllowed(RecognizeFileType(event.path) != kSavedSearchFileType);
            ShowSelection(*event.dialog, event.path);
            PlaySoundPreview(event.path);
            break;
        case kControlChanged:
            ChangeControl(*event.dialog, event.item);
            if (event.item != kAddToLibraryItem) ShowSelection(*event.dialog, event.path);
            if (event.item == kShowPreviewItem) PlaySoundPreview(event.path);
            break;
        case kAccepted:
            RememberChoices();
            break;
        case kEnding:
        case kEnded:
            mSoundPreview.reset();
            break;
    }
    return false;
}

void OpenDialogPreview::SetUp(platform::FileDialogOptions& options) const {
    options.title = FileDialogTitle(mCommand);
    if (options.title.empty()) options.title = mRecord ? mRecord->GetTitle() : "Name file to import:";
    if (const char* key = DescribeOpenCommand(mCommand).buttonKey) options.actionButton = NavigationString(key);
    options.typeChoices = FileTypePopupItems(mCommand);
    if (mCommand == OpenCommand::kImportSong) {
        options.packageExtensions = {".band"};
        options.message = NavigationString("importGarageBandSoundDlgBannerMessage");
    }
}

void OpenDialogPreview::Start(platform::FileDialog& dialog) {
    dialog.SetNewFolderAllowed(mCommand != OpenCommand::kOpenZazoVerorir);
    if (!mRecord) return;
    mPlacement = mRecord->mLastChoice;
    if (!mRecord->mShowOptions) return;
    mShowPreview = mRecord->mFirstOption;
    mAddToLibrary = mRecord->mSecondOption;
    dialog.SetValue(static_cast<int>(mPlacement), true);
    dialog.SetValue(kShowPreviewItem, mShowPreview);
    dialog.SetValue(kAddToLibraryItem, mAddToLibrary);
    dialog.SetEnabled(kAddToLibraryItem, mRecord->AllowsAddingToLibrary());
}

void OpenDialogPreview::ChangeControl(platform::FileDialog& dialog, int item) {
    if (item == kShowPreviewItem)
        mShowPreview = dialog.GetValue(item) != 0;
    else if (item == kAddToLibraryItem)
        mAddToLibrary = dialog.GetValue(item) != 0;
    else
        mPlacement = static_cast<PictureLayout>(item);
}

void OpenDialogPreview::RememberChoices() const {
    if (!mRecord || !mRecord->mShowOptions) return;
    mRecord->mFirstOption = mShowPreview;
    if (mRecord->AllowsAddingToLibrary()) mRecord->mSecondOption = mAddToLibrary;
}

bool OpenDialogPreview::ListsFolder(const tFilePath& folder) const {
    const std::string& name = folder.getPath();
    return mCommand != OpenCommand::kImportSong || !(name.ends_with(".rtfd") || name.ends_with(".iMovieProject"));
}

void OpenDialogPreview::PlaySoundPreview(const tFilePath& selection) {
    mSoundPreview.reset();
    if (!mShowPreview || (mKind != DialogKind::kImportSound && mKind != DialogKind::kImportSong)) return;
    mSoundPreview.emplace(RecognizeFileType(selection) == kSongFileType ? tFilePath(selection, kSongSoundPath)
                                                                        : selection);
}

void OpenDialogPreview::ShowSelection(platform::FileDialog& dialog, const tFilePath& selection) const {
    platform::Image preview;
    if (mShowPreview && selection.isFile())
        preview = BuildFilePreview(selection, platform::FileDialog::kPictureSize, mPlacement, mPageImage,
                                   mKind == DialogKind::kImportBackground);
    dialog.SetPicture(kPictureItem, preview.View());
    dialog.SetText(kFileInformationItem, preview.IsEmpty() ? std::string() : DescribeDocumentFile(selection));
}

}  // namespace Tintora
