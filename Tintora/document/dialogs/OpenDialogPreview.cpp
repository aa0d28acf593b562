/*
 * Drives the extra controls, the file filter and the previews of the general open dialog.
 * MakeControls is called before the dialog runs, and after that everything arrives through
 * DialogEventCallback, which passes each event to one method. Start loads the remembered choices
 * from the record, the control events change the members, and RememberChoices writes the options
 * back on acceptance. The command selects words and types, while the dialog kind decides about
 * sound and placement. At most one sound preview exists at a time.
 */
#include "Tintora/document/dialogs/OpenDialogPreview.h"

#include "Tintora/document/dialogs/FileDialogHost.h"
#include "Tintora/document/dialogs/FilePreviews.h"
#include "Tintora/document/dialogs/OpenCommands.h"
#include "Tintora/document/files/FileTypes.h"
#include "platform/graphics/PictureCodecs.h"

namespace Tintora {
namespace {

using Control = platform::FileDialogControl;

// Each layout's numeric value doubles as the item number of its radio button, so these values must
// differ from the numbers of the picture, caption and check box items.
constexpr std::pair<PictureLayout, const char*> kPlacements[] = {{PictureLayout::kCenter, "placeCenter"},
                                                                 {PictureLayout::kStretch, "placeStretch"},
                                                                 {PictureLayout::kFit, "placeFit"},
                                                                 {PictureLayout::kTile, "placeTile"}};

}  // namespace

// mLibraryAllowed reads mRecord, and members are initialised in the order of their declaration, so
// mRecord has to be declared first. A kind without a record never allows adding to the library.
OpenDialogPreview::OpenDialogPreview(OpenCommand command, DialogKind kind, ByteSpan pageImage)
    : mCommand(command),
      mDialogKind(kind),
      mRecord(OpenDialogStuff::ForKind(kind)),
      mLibraryAllowed(mRecord && mRecord->AllowsAddingToLibrary()),
      mPageImage(pageImage) {
    SetDialogFileTypes();
}

// Every type of the command is listed until the child picks one in the pop-up.
void OpenDialogPreview::SetDialogFileTypes() {
    // The list is a view into the static command table, so it stays valid for as long as the
    // dialog needs it.
    mTypeList = DescribeOpenCommand(mCommand).types;
    mFilterIndex = -1;
}

std::vector<Control> OpenDialogPreview::MakeControls() const {
    const Control picture{kPictureItem, Control::Kind::kPicture};
    const Control addToLibrary{kAddToLibraryItem, Control::Kind::kCheckBox, NavigationString("addToLibrary")};
    const Control showPreview{kShowPreviewItem, Control::Kind::kCheckBox, NavigationString("showPreview")};
    // The first match decides. Documents get a picture and a caption without check boxes, sounds
    // get check boxes without a picture, and placed pictures get everything including the radio
    // buttons.
    if (DescribeOpenCommand(mCommand).previewsDocuments)
        return {picture, {kFileInformationItem, Control::Kind::kCaption}};
    if (IsSoundDialog()) return {showPreview, addToLibrary};
    // Only pictures are placed in a choice of ways; a movie goes in the middle of the page or fills its slide.
    if (mDialogKind != DialogKind::kImportBackground && mDialogKind != DialogKind::kAddGraphic) return {};

    std::vector<Control> controls{picture, showPreview, addToLibrary};
    for (const auto& [layout, key] : kPlacements)
        controls.push_back({static_cast<int>(layout), Control::Kind::kRadioButton, NavigationString(key)});
    return controls;
}

bool OpenDialogPreview::DialogEventCallback(const zfxGetFileEvent& event) {
    using enum zfxGetFileEvent::Code;
    // The answer matters for the two filter events, which return directly. All other events fall
    // out of the switch to the common false.
    switch (event.code) {
        case kWillStart:
            SetUp(event.options);
            break;
        case kStarted:
            Start(*event.dialog);
            break;
        case kFilterFile:
            return ListsFile(event.path);
        case kFilterFolder:
            return ListsFolder(event.path);
        case kTypeChosen:
            ChooseType(event.item);
            break;
        case kSelected:
            // Saved searches pass the filter so that they can be seen, but they cannot be accepted
            // as a file. The button is set again at every selection.
            event.dialog->SetAcceptAllowed(RecognizeFileType(event.path) != kSavedSearchFileType);
            Select(*event.dialog, event.path);
            break;
        case kControlChanged:
            ChangeControl(*event.dialog, event.item, event.path);
            break;
        // Options are written back only here, so cancelling leaves the remembered ones as they
        // were.
        case kAccepted:
            RememberChoices();
            break;
        case kEnding:
        case kEnded:
            StopSoundPreview();
            break;
    }
    return false;
}

void OpenDialogPreview::SetUp(platform::FileDialogOptions& options) const {
    options.title = FileDialogTitle(mCommand);
    // The title is empty only for a command that is not in the table. The record's own title then
    // serves, or the fixed text when there is no record.
    if (options.title.empty()) options.title = mRecord ? mRecord->LoadTitle() : "Name file to import:";
    // Without a key the button keeps the text that the options came with.
    if (const char* key = DescribeOpenCommand(mCommand).buttonKey) options.actionButton = NavigationString(key);
    options.typeChoices = FileTypePopupItems(mCommand);
    if (mCommand == OpenCommand::kImportSong) {
        options.packageExtensions = {".band"};
        options.message = NavigationString("importGarageBandSoundDlgBannerMessage");
    }
}

void OpenDialogPreview::Start(platform::FileDialog& dialog) {
    dialog.SetNewFolderAllowed(mCommand != OpenCommand::kOpenZazoVerorir);
    SetDialogFileTypes();
    if (!mRecord) return;
    // The placement is taken over before the test for options, so GetPlacement answers the last
    // choice even in a dialog that shows none.
    mPlacement = mRecord->mLastChoice;
    if (!mRecord->mShowOptions) return;
    mShowPreview = mRecord->mFirstOption;
    mAddToLibrary = mRecord->mSecondOption;
    // Sound dialogs have no placement buttons to set.
    if (mCommand != OpenCommand::kImportSound && mCommand != OpenCommand::kImportSong)
        SelectPlacementRadio(dialog, mPlacement);
    dialog.SetValue(kShowPreviewItem, mShowPreview);
    dialog.SetValue(kAddToLibraryItem, mAddToLibrary);
    // The box still shows the remembered value when adding to the library is not allowed, but it
    // cannot be changed.
    dialog.SetEnabled(kAddToLibraryItem, mLibraryAllowed);
    if (mCommand == OpenCommand::kAddMovie) EnablePlacementRadios(dialog, false);
}

// The same item again changes nothing; the separator, like "All", lists every type.
void OpenDialogPreview::ChooseType(int popupItem) {
    if (popupItem == mLastPopupItem) return;
    mLastPopupItem = popupItem;
    // Item 4, for example, gives index 2, the third type of the command.
    mFilterIndex = FilterIndexOfPopupItem(popupItem);
}

void OpenDialogPreview::ChangeControl(platform::FileDialog& dialog, int item, const tFilePath& selection) {
    if (item == kAddToLibraryItem) {
        mAddToLibrary = dialog.GetValue(item) != 0;
        // This box changes nothing in the picture, so the preview is not built again.
        return;
    }
    if (item == kShowPreviewItem) {
        mShowPreview = dialog.GetValue(item) != 0;
        // The sound stops whichever way the box was switched, and starts from the beginning only
        // if previews are now on.
        StopSoundPreview();
        if (mShowPreview && IsSoundDialog()) PlaySoundPreview(selection);
    } else {
        // Every item other than the two boxes is taken for a placement button, whose number is the
        // layout itself.
        mPlacement = static_cast<PictureLayout>(item);
        SelectPlacementRadio(dialog, mPlacement);
    }
    UpdatePreviewControl(dialog, selection);
}

void OpenDialogPreview::Select(platform::FileDialog& dialog, const tFilePath& selection) {
    // Stopping comes first, so the previous file falls silent even when the new one is not a sound
    // or previews are off.
    StopSoundPreview();
    if (IsSoundDialog()) {
        if (mShowPreview) PlaySoundPreview(selection);
    } else if (DescribeOpenCommand(mCommand).previewsDocuments) {
        (void)DrawDocumentPreview(dialog, selection);
    } else {
        UpdatePreviewControl(dialog, selection);
    }
}

void OpenDialogPreview::RememberChoices() const {
    if (!mRecord || !mRecord->mShowOptions) return;
    mRecord->mFirstOption = mShowPreview;
    // A disabled box was not the child's choice, so the stored option is left alone.
    if (mLibraryAllowed) mRecord->mSecondOption = mAddToLibrary;
}

// A picture is listed only when it has a reader, so that the child never picks what cannot be brought in.
bool OpenDialogPreview::ListsFile(const tFilePath& file) const {
    const FourCC type = RecognizeFileType(file);
    if (!ListsFileType(mTypeList, mFilterIndex, type)) return false;
    const bool picturesOnly = mCommand == OpenCommand::kAddGraphic || mCommand == OpenCommand::kImportBackground;
    if (!picturesOnly || type == kSavedSearchFileType) return true;
    // Known by its name, or else by the name that its kind would give it.
    const std::string named = file.native().extension().string();
    // The extension comes with its dot, so ".png" becomes "png". `named` must outlive the view
    // that points into it, which is why it is a variable of its own.
    const std::string_view extension = named.empty() ? FileTypeExtension(type) : std::string_view(named).substr(1);
    // With no extension from either source there is nothing to test, and the file is listed on its
    // type alone.
    return extension.empty() || platform::HasPictureDecoder(extension);
}

bool OpenDialogPreview::ListsFolder(const tFilePath& folder) const {
    const std::string& name = folder.getPath();
    return mCommand != OpenCommand::kImportSong || !(name.ends_with(".rtfd") || name.ends_with(".iMovieProject"));
}

bool OpenDialogPreview::IsSoundDialog() const {
    return mDialogKind == DialogKind::kImportSound || mDialogKind == DialogKind::kImportSong;
}

void OpenDialogPreview::StopSoundPreview() {
    mSoundPreview.reset();
}

void OpenDialogPreview::PlaySoundPreview(const tFilePath& selection) {
    StopSoundPreview();
    // A song is a folder and fails isFile, so it is let through by its type. Other folders and
    // missing files stay silent.
    if (!selection.isFile() && RecognizeFileType(selection) != kSongFileType) return;
    // For a song, the sound file inside its folder is played.
    mSoundPreview.emplace(RecognizeFileType(selection) == kSongFileType ? tFilePath(selection, kSongSoundPath)
                                                                        : selection);
}

void OpenDialogPreview::UpdatePreviewControl(platform::FileDialog& dialog, const tFilePath& selection) const {
    platform::Image preview;
    if (mShowPreview && selection.isFile())
        preview = BuildFilePreview(selection, platform::FileDialog::kPictureSize, mPlacement, mPageImage,
                                   mDialogKind == DialogKind::kImportBackground);
    // The picture is set even when the preview is empty. Otherwise the previous file's page would
    // remain after previews are switched off or a folder is selected.
    dialog.SetPicture(kPictureItem, preview.View());
}

bool OpenDialogPreview::DrawDocumentPreview(platform::FileDialog& dialog, const tFilePath& selection) const {
    if (!DescribeOpenCommand(mCommand).previewsDocuments) return false;
    platform::Image preview;
    if (selection.isFile())
        preview = BuildFilePreview(selection, platform::FileDialog::kPictureSize, mPlacement, mPageImage);
    // The text appears only together with a picture. Both controls are set in either case, so a
    // file that cannot be previewed clears what the last one left.
    const std::string information = preview.IsEmpty() ? std::string() : DescribeDocumentFile(selection);
    dialog.SetPicture(kPictureItem, preview.View());
    dialog.SetText(kFileInformationItem, information);
    return !information.empty();
}

void OpenDialogPreview::EnablePlacementRadios(platform::FileDialog& dialog, bool enable) {
    for (const auto& [layout, key] : kPlacements) dialog.SetEnabled(static_cast<int>(layout), enable);
}

void OpenDialogPreview::SelectPlacementRadio(platform::FileDialog& dialog, PictureLayout placement) {
    // Setting every button, not just the chosen one, is what switches the others off.
    for (const auto& [layout, key] : kPlacements) dialog.SetValue(static_cast<int>(layout), layout == placement);
}

}  // namespace Tintora
