/*
 * Keeps one record for each row of a fixed table of dialog kinds and works out from it the title,
 * the start folder and the choices last made. The folder is not held in the record: it is read
 * from and written to the navigation paths under the row's place, so kinds with the same place
 * share one folder. The ideas are the exception, as their folder is looked up afresh and SetFolder
 * never changes it. GetFolder replaces a missing folder through MakeDefaultFolder, which also
 * resets the choices.
 */
#include "Tintora/document/dialogs/OpenDialogStuff.h"

#include "Gravix/Sources/OS/files/fileAPI.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/application/paths/Paths.h"
#include "frameworks/QNDiMovieExport/iMovieExport.h"
#include "platform/files/Folders.h"

namespace Tintora {

using Place = Paths::NavigationID;

// The rows of kKinds are found by position: a new DialogKind needs its row at the index that
// equals its number, and the fields are filled in the order declared here.
struct OpenDialogStuff::Description {
    // Where a dialog opens when its own folder has gone.
    enum class Fallback { kDocuments, kTemplates, kMovies, kPlayerMovies, kSounds, kIdeas };

    Fallback fallback = Fallback::kDocuments;
    Place location{};
    const char* titleKey = "";
    bool allowsLibrary = false;
    bool showsOptions = false;
    // The movie-editor and player-movie exports start on the movie editor's own standard, not the format item.
    bool takesMovieStandard = false;
};

namespace {

using enum OpenDialogStuff::Description::Fallback;

// By DialogKind.
constexpr OpenDialogStuff::Description kKinds[] = {
    {kDocuments, Place::kEaselOpenDocument, "OpenPage"},
    {kDocuments, Place::kEaselSaveDocument, "SavePage"},
    {kDocuments, Place::kExportPicture, "ExportPage"},
    {kDocuments, Place::kExportMovie, "ExportPage"},
    {kIdeas, Place::kOpenZazoVerorir, "ZazoVerorir"},
    {kDocuments, Place::kImportPicture, "ImportBg", true, true},
    {kDocuments, Place::kImportBackground, "AddGraphic", false, true},
    {kMovies, Place::kImportMovie, "AddMovie"},
    {kSounds, Place::kImportSound, "ImportSound", true},
    {kSounds, Place::kImportSong, "ImportSound", true},
    {kDocuments, Place::kPickerOpenDocument, "OpenProject"},
    {kDocuments, Place::kPickerSaveDocument, "SaveProject"},
    {kDocuments, Place::kExportPicture, "ExportProject"},
    {kDocuments, Place::kExportMovie, "ExportProject"},
    {kDocuments, Place::kExportMovie, "ExportProject", false, false, true},
    {kDocuments, Place::kEaselOpenDocument, "LoadPage"},
    {kMovies, Place::kImportMovie, "LoadMovie"},
    {kDocuments, Place::kOtherDocuments, "ExportPage"},
    {kDocuments, Place::kUserDocuments, "ExportProject"},
    {kTemplates, Place::kUserTemplate, "SaveTemplate"},
    {kPlayerMovies, Place::kExportPlayerMovie, "ExportProject", false, false, true},
};

// Asks for the path on each call, so a changed navigation path counts at once.
tFilePath PathOf(Place place) {
    return GetPaths().GetNavigationPath(place);
}

// The second folder is handed back without a check, so whoever needs a real folder has to test the
// result again.
tFilePath ExistingOr(const tFilePath& folder, const tFilePath& otherwise) {
    return fileExists(folder) == kNoError ? folder : otherwise;
}

// Built on first use and never resized afterwards, so the pointers that ForKind hands out stay
// valid.
std::vector<OpenDialogStuff>& Records() {
    static std::vector<OpenDialogStuff> records(std::begin(kKinds), std::end(kKinds));
    return records;
}

}  // namespace

OpenDialogStuff::OpenDialogStuff(const Description& description)
    : mVideoStandard(description.takesMovieStandard ? iMovieExportGetDefaultVideoStandardID() : kDefaultFormat),
      mShowOptions(description.showsOptions),
      mDescription(description) {}

OpenDialogStuff* OpenDialogStuff::ForKind(DialogKind kind) {
    // The last row has index 20, so kind 21 must be turned into 20 before the lookup, or it would
    // get null.
    if (kind == DialogKind::kExportProjectPlayerMovie) kind = DialogKind::kExportPagePlayerMovie;
    // A negative number becomes a huge index here and so gets null too.
    const auto index = static_cast<std::size_t>(kind);
    return index < Records().size() ? &Records()[index] : nullptr;
}

void OpenDialogStuff::ResetAll() {
    for (OpenDialogStuff& record : Records()) {
        // This one record keeps its folder and its choices.
        if (&record != ForKind(DialogKind::kExportProjectDocument)) record.MakeDefaultFolder();
    }
}

tFilePath OpenDialogStuff::GetLocation() const {
    return mDescription.fallback == kIdeas ? GetIdeaFolder() : PathOf(mDescription.location);
}

Status OpenDialogStuff::GetFolder(tFilePath& folder) {
    if (fileExists(GetLocation()) != kNoError) MakeDefaultFolder();
    folder = GetLocation();
    // Looked up again, because a default folder may be missing as well, and the sounds and ideas
    // have none.
    return fileExists(folder);
}

Status OpenDialogStuff::GetActualFolder(tFilePath& folder) {
    if (mDescription.fallback != kIdeas) return GetFolder(folder);
    folder = GetIdeaFolder();
    // GetIdeaFolder() gives an invalid path when the folder is missing, which is answered here
    // without asking the disk.
    return folder.isValid() ? fileExists(folder) : kFileNotFound;
}

void OpenDialogStuff::SetFolder(const tFilePath& folder) {
    if (mDescription.fallback != kIdeas && folder.isValid() && folder != GetLocation())
        GetPaths().SetNavigationPath(mDescription.location, folder);
}

void OpenDialogStuff::MakeDefaultFolder() {
    ResetChoices();
    // The choices are reset by now, even when the folder is still there and stays as it is.
    if (fileExists(GetLocation()) == kNoError) return;
    switch (mDescription.fallback) {
        case kDocuments:
        case kTemplates:
            return SetFolder(ExistingOr(PathOf(Place::kDocuments), PathOf(Place::kUser)));
        case kMovies:
            return SetFolder(ExistingOr(PathOf(Place::kExportMovie), tFilePath(platform::DocumentsFolder())));
        case kPlayerMovies:
            return SetFolder(ExistingOr(PathOf(Place::kExportMovie), tFilePath(platform::MoviesFolder())));
        case kSounds:
        case kIdeas:
            break;
    }
}

void OpenDialogStuff::ResetChoices() {
    // The template dialog has a single choice of its own; the fields below are left untouched for
    // it.
    if (mDescription.fallback == kTemplates) {
        mTemplateOption = false;
        return;
    }
    mVideoStandard = mDescription.takesMovieStandard ? iMovieExportGetDefaultVideoStandardID() : kDefaultFormat;
    mLastChoice = PictureLayout::kCenter;
    mFirstOption = true;
    mSecondOption = false;
    // These rows do not set showsOptions, so their options begin hidden and are shown from the
    // first reset on.
    if (mDescription.fallback == kMovies || mDescription.fallback == kSounds) mShowOptions = true;
}

std::string OpenDialogStuff::LoadTitle() const {
    return GetLocalizedString("OpenDialogTitlesMac", mDescription.titleKey).bytes();
}

bool OpenDialogStuff::AllowsAddingToLibrary() const {
    return mDescription.allowsLibrary;
}

tFilePath GetIdeaFolder() {
    const std::string name = GetPaths()
                                 .GetNavigationPathString(Place::kOpenZazoVerorir)
                                 .value_or(GetLocalizedString("PaintMode", "ZazoVerorirFolderName").bytes());
    return ExistingOr(tFilePath(fileGetDefaultDirectory(), name), {});
}

bool LiesInIdeaFolder(const tFilePath& path) {
    tFilePath ideas;
    // The ideas have a row in the table, so ForKind is not null here. Only direct children count:
    // a file in a subfolder of the ideas has another parent.
    return path.isValid() && OpenDialogStuff::ForKind(DialogKind::kZazoVerorir)->GetActualFolder(ideas) == kNoError &&
           path.parent() == ideas;
}

}  // namespace Tintora
