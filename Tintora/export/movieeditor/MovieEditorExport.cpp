#include "Tintora/export/movieeditor/MovieEditorExport.h"

#include <unistd.h>

#include <cassert>
#include <cmath>
#include <functional>
#include <memory>
#include <new>
#include <optional>

#include "Gravix/Sources/ZFX/files/zfxCustomPutFile.h"
#include "Gravix/additions/CAException.h"
#include "Tintora/Sources/Interface/alerts/AlertArgument.h"
#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Interface/alerts/VDriverProgressDialog.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/application/AppMessage.h"
#include "Tintora/application/messaging/ApplicationListener.h"
#include "Tintora/document/CurrentDocuments.h"
#include "Tintora/document/dialogs/FileDialogHost.h"
#include "Tintora/document/dialogs/OpenDialogStuff.h"
#include "Tintora/document/files/FileErrors.h"
#include "Tintora/document/objects/LibraryImport.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/document/pages/RPageData.h"
#include "Tintora/document/projects/RDocument.h"
#include "Tintora/easel/REasel.h"
#include "Tintora/export/ExportDialog.h"
#include "Tintora/export/TempExport.h"
#include "frameworks/QNDFoundation/EXUniqueFilename.h"
#include "platform/base/ScopeExit.h"
#include "platform/base/TextEncoding.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Folders.h"
#include "platform/system/Web.h"

namespace Tintora {
namespace {

namespace fs = std::filesystem;

constexpr Status kDestinationExists = -8880;
constexpr int kLongestName = 245;
// The versions from which the music library and the movie toolkit take a player's movies.
constexpr float kOldestMusicProgramForMovies = 6.0f;
constexpr std::uint32_t kNewestToolkitWithoutMovies = 0x0651FFFF;
constexpr char kMusicProgramForMovies[] = "version 6 of the music program";
constexpr char kToolkitForMovies[] = "version 6.5.2 of the movie toolkit";

// The dialog's own items.
enum : int { kNTSCItem = 2, kPALItem = 3, kOpenAfterItem = 4, kHDItem = 7 };
// No program opens what was made.
constexpr Status kNoApplicationToOpen = -10814;
// The script ran but failed.
constexpr Status kScriptError = -1753;
constexpr char kAddMovieSubroutine[] = "add_movie_to_itunes";

std::uint32_t gPurpose = 2;

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

bool IsEasel() {
    return FindEasel() != nullptr;
}

std::unique_ptr<VDriverProgressDialog>& MovieProgressDialog() {
    static auto* const dialog = new std::unique_ptr<VDriverProgressDialog>;
    return *dialog;
}

// The progress display of both exports: opened with its message by notification 0, closed by notification 4. Only
// the writing of the clips moves the bar; every progress report hears whether Cancel was pressed.
bool ReportMovieExportProgress(const char* message, std::int32_t process, std::int32_t notification, double doneBy,
                               std::int32_t* state) {
    auto& dialog = MovieProgressDialog();
    switch (notification) {
        case iMovieExportNotificationBegin:
            if (!dialog) {
                dialog = std::make_unique<VDriverProgressDialog>(GetLocalizedString("Localizable", message));
                dialog->Show();
            }
            return false;
        case iMovieExportNotificationProgress:
            if (!dialog) return false;
            if (process == iMovieExportProcessCreateTrack)
                dialog->SetProgress(static_cast<int>(std::clamp(doneBy, 0.0, 1.0) * 100));
            return dialog->IsCancelled();
        case iMovieExportNotificationDone:
            dialog.reset();
            return false;
        case iMovieExportNotificationQueryState:
            if (state) *state = 0;
            return dialog && dialog->IsCancelled();
        default:
            return false;
    }
}

void CloseProgress() {
    MovieProgressDialog().reset();
}

bool ParentIsWritable(const fs::path& destination) {
    return access(destination.parent_path().c_str(), W_OK) == 0;
}

void ShowNoAccess(const std::string& name) {
    if (IsEasel()) {
        const AlertArgument picture("picture", name);
        ShowAlert(GetLocalizedString("FileStrings", "CantExportPage_NoAccess"), AlertKind::kNotice);
    } else {
        const AlertArgument slideshow("slideshow", name);
        ShowAlert(GetLocalizedString("FileStrings", "CantExportProject_NoAccess"), AlertKind::kNotice);
    }
}

bool NothingToExport() {
    if (IsEasel()) return GetCurrentPage() == nullptr;
    const RDocument* project = GetCurrentProject();
    return !project || project->GetPages().empty();
}

// The movie is made of the page's picture, which must first be the easel's painting.
[[nodiscard]] Status CopyCanvasIntoPage() {
    RPage* page = IsEasel() ? GetCurrentPage() : nullptr;
    return page ? page->GetData().RefreshPainting() : kNoError;
}

// What both commands check once the destination is chosen. False when the export is not to run, with what to answer.
bool CheckDestination(const std::string& name, fs::path& destination, Status& answer) {
    answer = kNoError;
    if (!ParentIsWritable(destination)) {
        ShowNoAccess(name);
        return false;
    }
    if (!IsEasel() && NothingToExport()) return false;
    TruncateURLLastComponent(destination);
    if (destination.filename().empty()) answer = iMovieExportErrBadBundlePath;
    return answer == kNoError;
}

// The application is told that a modal window is up for as long as the export runs.
[[nodiscard]] Status RunAsModal(const std::function<Status()>& run) {
    TellApplication({AppMessage::kModalBegan});
    const platform::ScopeExit ended([] { TellApplication({AppMessage::kModalEnded}); });
    return run();
}

MovieExportObserver MakeObserver(const std::string& name, MovieExportProgressProc progress) {
    MovieExportObserver observer;
    observer.objectName = name;
    observer.progress = {&observer.objectName, nullptr, nullptr, progress};
    observer.diskSpace = ShowMovieExportDiskSpaceAlert;
    return observer;
}

// What the desktop has for a finished project. The clips and the project file are shown in the folder that holds
// them, by whatever program the desktop shows folders with; without one there is nothing to open them with.
struct MovieEditorProbe {
    bool editorFound = false;
    bool hdCapable = false;
};

const MovieEditorProbe& ProbeMovieEditor() {
    static const MovieEditorProbe probe = [] {
        const bool shows = platform::CanOpenFolders();
        return MovieEditorProbe{shows, shows};
    }();
    return probe;
}

// The kind's saved settings, which the dialog's controls change as they are pressed.
OpenDialogStuff& MovieEditorExportSettings() {
    OpenDialogStuff* record = OpenDialogStuff::ForKind(DialogKind::kExportProjectToMovieEditor);
    assert(record);
    return *record;
}

// Opening afterwards needs a program for the chosen form; without one the box is off and its saved flag cleared.
void ShowOpenAfter(platform::FileDialog& dialog) {
    const MovieEditorProbe& probe = ProbeMovieEditor();
    OpenDialogStuff& settings = MovieEditorExportSettings();
    const bool possible = settings.mExportFlagB ? probe.hdCapable : probe.editorFound;
    if (!possible) settings.mExportFlagA = false;
    dialog.SetEnabled(kOpenAfterItem, possible);
    dialog.SetValue(kOpenAfterItem, settings.mExportFlagA);
}

// The event callback of the dialog; the standard chosen so far is the callback's data. Always 1.
int MovieEditorExportDialogEvent(const zfxPutFileEvent& event, std::uint32_t* standardID) {
    using Code = zfxPutFileEvent::Code;
    OpenDialogStuff& settings = MovieEditorExportSettings();
    platform::FileDialog* dialog = event.dialog;
    if (event.code == Code::kWillStart) {
        event.designator.Options().title = NavigationTitle("exportToiMovieDlgTitle");
        event.designator.Options().actionButton = NavigationString("exportBtnTitle");
        // A project that exists is never replaced: the command says the name is taken and asks again.
        event.designator.ConfirmReplacing(false);
    } else if (event.code == Code::kStarted && dialog) {
        dialog->SetValue(kNTSCItem, *standardID == iMovieExportVideoStandardNTSC);
        dialog->SetValue(kPALItem, *standardID == iMovieExportVideoStandardPAL);
        dialog->SetValue(kHDItem, settings.mExportFlagB);
        ShowOpenAfter(*dialog);
    } else if (event.code == Code::kControlChanged && dialog) {
        if (event.item == kNTSCItem || event.item == kPALItem)
            *standardID = event.item == kNTSCItem ? iMovieExportVideoStandardNTSC : iMovieExportVideoStandardPAL;
        if (event.item == kHDItem) settings.mExportFlagB = dialog->GetValue(kHDItem) != 0;
        if (event.item == kOpenAfterItem) settings.mExportFlagA = dialog->GetValue(kOpenAfterItem) != 0;
        dialog->SetValue(kNTSCItem, *standardID == iMovieExportVideoStandardNTSC);
        dialog->SetValue(kPALItem, *standardID == iMovieExportVideoStandardPAL);
        ShowOpenAfter(*dialog);
    }
    return 1;
}

// The destination, standard, project form and opening afterwards that the user chose; false when cancelled.
bool MovieEditorExportDialog(const std::string& name, fs::path& destination, std::uint32_t& standardID, bool& openAfter,
                             bool& useHDFormat) {
    (void)ProbeMovieEditor();
    destination.clear();
    standardID = iMovieExportVideoStandardNTSC;
    const PlainUndoItemScope undoItem;
    OpenDialogStuff& settings = MovieEditorExportSettings();
    tFilePath folder;
    const bool hasFolder = settings.GetFolder(folder) == kNoError;
    std::uint32_t standard = settings.mVideoStandard == iMovieExportVideoStandardPAL ? iMovieExportVideoStandardPAL
                                                                                     : iMovieExportVideoStandardNTSC;
    const bool savedOpenAfter = settings.mExportFlagA;
    const bool savedHD = settings.mExportFlagB;
    using Control = platform::FileDialogControl;
    const std::vector<Control> controls = {
        {kNTSCItem, Control::Kind::kRadioButton, NavigationString("exportNTSC"), {}},
        {kPALItem, Control::Kind::kRadioButton, NavigationString("exportPAL"), {}},
        {kHDItem, Control::Kind::kCheckBox, NavigationString("exportHDProject"), {}},
        {kOpenAfterItem, Control::Kind::kCheckBox, NavigationString("exportOpenAfter"), {}},
    };
    zfxCustomPutFile dialog(name, controls, hasFolder ? &folder : nullptr, [&standard](const zfxPutFileEvent& event) {
        (void)MovieEditorExportDialogEvent(event, &standard);
    });
    const std::optional<tFilePath>& chosen = dialog.GetResult();
    const auto putBack = [&] {
        settings.mExportFlagA = savedOpenAfter;
        settings.mExportFlagB = savedHD;
    };
    if (!chosen) {
        putBack();
        return false;
    }
    if (dialog.GetChosenName().find('/') != std::string::npos) {
        putBack();
        const AlertArgument typed("file", dialog.GetChosenName());
        ShowAlert(GetLocalizedString("FileStrings", "CantExportFile"), AlertKind::kNotice);
        return false;
    }
    settings.SetFolder(chosen->parent());
    settings.mVideoStandard = static_cast<int>(standard);
    destination = chosen->native();
    if (settings.mExportFlagB) destination += ".iMovieProject";
    standardID = standard;
    openAfter = settings.mExportFlagA;
    useHDFormat = settings.mExportFlagB;
    return true;
}

}  // namespace

bool ExportToIMovieProgressProc(void*, std::int32_t process, const std::string&, const std::string&,
                                std::int32_t notification, double doneBy, std::int32_t* state) {
    return ReportMovieExportProgress("Making a movie project...", process, notification, doneBy, state);
}

bool ExportToIPodProgressProc(void*, std::int32_t process, const std::string&, const std::string&,
                              std::int32_t notification, double doneBy, std::int32_t* state) {
    return ReportMovieExportProgress("Making a movie for the player...", process, notification, doneBy, state);
}

VDriverProgressDialog* GetMovieProgressDialog() {
    return MovieProgressDialog().get();
}

void SetMovieExportPurpose(std::uint32_t purpose) {
    gPurpose = purpose;
}

std::uint32_t GetMovieExportPurpose() {
    return gPurpose;
}

void TruncateURLLastComponent(fs::path& url) {
    const std::u16string name = platform::ToUtf16(url.filename().string());
    if (name.size() <= 251) return;
    url = url.parent_path() / platform::ToUtf8(name.substr(0, 251));
}

MovieEditorExportJob::MovieEditorExportJob()
    : mStandardID(iMovieExportGetDefaultVideoStandardID()),
      mDVDescription(*iMovieExportGetDefaultDVStreamDescription()),
      mExporter(iMovieExporterNew()) {
    if (!mExporter) throw CAException(kMissingObjectError);
}

MovieEditorExportJob* NewMovieEditorExportJob() {
    try {
        return new MovieEditorExportJob;
    } catch (...) {
        return nullptr;
    }
}

void DeleteMovieEditorExportJob(MovieEditorExportJob* job) {
    if (!job) throw CAException(kMissingObjectError);
    // The memory is freed even when disposing of the exporter fails; that failure is then thrown.
    delete job;
}

MovieEditorExportJob::~MovieEditorExportJob() noexcept(false) {
    if (const std::int32_t status = iMovieExporterDispose(mExporter); status && !std::uncaught_exceptions())
        throw CAException(static_cast<Status>(status));
}

void MovieEditorExportJob::SetSettings(const MovieExportSettings& settings) {
    mStandardID = settings.standardID;
    mDVDescription = settings.dvDescription;
    mUseHDFormat = settings.useHDFormat;
}

void MovieEditorExportJob::SetObserver(MovieExportObserver* observer) {
    if (const std::int32_t status = iMovieExporterSetProgressObserver(mExporter, &observer->progress))
        throw CAException(static_cast<Status>(status));
    mObserver = observer;
}

int MovieEditorExportJob::ReportDiskSpace(double neededBytes) const {
    if (!mObserver || !mObserver->diskSpace) return 0;
    mObserver->diskSpaceReported = true;
    return mObserver->diskSpace(mObserver->objectName, neededBytes) > 0 ? 1 : 0;
}

void MovieEditorExportJob::Export(const fs::path& destination) {
    const std::string projectName = mUseHDFormat ? destination.stem().string() : destination.filename().string();
    if (projectName.empty()) throw CAException(kMissingObjectError);

    // A drop box takes the project but cannot be looked into: it is made in the temporary items and copied there.
    const fs::path parent = destination.parent_path();
    const bool dropBox = access(parent.c_str(), W_OK) == 0 && access(parent.c_str(), R_OK) != 0;
    fs::path working = destination;
    if (dropBox) {
        const fs::path temporary = platform::TemporaryItemsFolder();
        if (temporary.empty()) throw CAException(kMissingObjectError);
        working = temporary / destination.filename();
        std::error_code error;
        const bool there = fs::exists(fs::symlink_status(working, error));
        if (error && error != std::errc::no_such_file_or_directory) throw CAException(iMovieExportErrFileOperation);
        if (there) fs::remove_all(working, error);
    }

    const bool portable = mStandardID == iMovieExportVideoStandardiPod;
    SetMovieExportPurpose(portable ? kMoviesForPlayer : kMoviesForMovieEditor);
    TempExport movies(projectName, 0);
    movies.Export();
    // A movie that the child declined or cancelled is no failure of this export.
    if (movies.GetStatus() == platform::kUserCancelledError) throw CAException(platform::kUserCancelledError);
    const std::vector<TempExportFile>& entries = movies.GetFiles();

    if (const std::int32_t status =
            iMovieExporterSetDestination(mExporter, working, &mStandardID, iMovieExportModeNewProject, mUseHDFormat))
        throw CAException(static_cast<Status>(status));
    for (const TempExportFile& entry : entries) {
        const std::string clip = portable ? projectName : entry.GetName();
        if (const std::int32_t status =
                iMovieExporterAddTrackFromQTMovie(mExporter, entry.GetMovie(), clip, &mDVDescription))
            throw CAException(static_cast<Status>(status));
    }

    Status status = kNoError;
    if (Exists(destination)) {
        status = kDestinationExists;
    } else {
        status = static_cast<Status>(iMovieExporterFlush(mExporter, false, true, true));
        if (dropBox && status == kNoError) {
            std::error_code error;
            if (Exists(destination))
                status = kDestinationExists;
            else
                fs::copy(working, destination, fs::copy_options::recursive, error);
            if (status == kNoError && error) status = platform::ToStatus(error);
        } else if (status == iMovieExportErrDestinationExists) {
            status = kDestinationExists;
        } else if (!dropBox && !portable && status != kNoError && status != iMovieExportErrCanceled) {
            // Most failures here come from a full disk: the child is told how much room the project needs. The
            // failure stays the result, so that nothing goes on to open a project that was not written.
            (void)ReportDiskSpace(iMovieExporterGetEstimatedByteSize(mExporter));
        }
    }

    if (portable) {
        ExportToIPodProgressProc(nullptr, 0, {}, {}, iMovieExportNotificationDone, 0, nullptr);
        SetMovieExportPurpose(kMoviesMadeForPlayer);
    } else {
        ExportToIMovieProgressProc(nullptr, 0, {}, {}, iMovieExportNotificationDone, 0, nullptr);
        SetMovieExportPurpose(kMoviesMadeForMovieEditor);
    }
    if (dropBox) {
        std::error_code error;
        fs::remove_all(working, error);
    }
    ThrowIfError(status);
}

Status RunMovieEditorExport(const fs::path& destination, std::uint32_t standardID, MovieExportObserver* observer,
                            bool useHDFormat) {
    MovieExportSettings settings;
    settings.standardID = static_cast<std::int32_t>(standardID);
    settings.dvDescription = *iMovieExportGetDefaultDVStreamDescription();
    settings.useHDFormat = useHDFormat;
    MovieEditorExportJob* job = nullptr;
    Status status = CatchStatus([&] {
        try {
            job = NewMovieEditorExportJob();
            if (!job) throw CAException(kMissingObjectError);
            job->SetSettings(settings);
            if (observer) job->SetObserver(observer);
            job->Export(destination);
        } catch (const TempExportError& error) {
            throw CAException(error.GetStatus());
        }
    });
    if (status != kNoError) {
        CloseProgress();
        // The movies are done with, made or not: a later movie has its own progress.
        const std::uint32_t purpose = GetMovieExportPurpose();
        if (purpose == kMoviesForMovieEditor)
            SetMovieExportPurpose(kMoviesMadeForMovieEditor);
        else if (purpose == kMoviesForPlayer)
            SetMovieExportPurpose(kMoviesMadeForPlayer);
    }
    if (job) {
        const Status deleted = CatchStatus([job] { DeleteMovieEditorExportJob(job); });
        if (status == kNoError) status = deleted;
    }
    return status;
}

Status RunPlayerMovieExport(const fs::path& destination, MovieExportObserver* observer) {
    const bool existedBefore = Exists(destination);
    const Status status = RunMovieEditorExport(destination, iMovieExportVideoStandardiPod, observer, false);
    // After a failure only a file that this export made goes; someone else's, or one that was there, stays.
    if (status != kNoError && !existedBefore && status != kDestinationExists && Exists(destination))
        (void)platform::RemoveItem(destination);
    return status;
}

int ShowMovieExportDiskSpaceAlert(const std::string& objectName, double neededBytes) {
    const std::string size = std::to_string(static_cast<long long>(neededBytes / 1024 / 1024 + 1.0));
    std::optional<AlertArgument> name;
    if (!objectName.empty()) name.emplace("object-name", objectName);
    const AlertArgument megabytes("size", size);
    ExportToIMovieProgressProc(nullptr, 0, {}, {}, iMovieExportNotificationDone, 0, nullptr);
    ShowAlert(GetLocalizedString("FileStrings", IsEasel() ? "CantExportObjectAsIMovie_DiskSpaceRequired"
                                                          : "CantExportSlideShowAsIMovie_DiskSpaceRequired"),
              AlertKind::kNotice);
    return 0;
}

Status ExportToIMovie(tFilePath& file) {
    const std::string name = fs::path(file.getFileName()).stem().string();
    if (const Status status = CopyCanvasIntoPage()) return status;
    fs::path destination;
    std::uint32_t standard = iMovieExportVideoStandardNTSC;
    bool openAfter = false;
    bool hd = false;
    for (;;) {
        if (!MovieEditorExportDialog(name, destination, standard, openAfter, hd) || destination.empty())
            return kNoError;
        if (platform::ToUtf16(destination.filename().string()).size() > kLongestName)
            return FileFailure::kExportPathTooLong;
        if (!Exists(destination)) break;
        ShowStandardAlert(StandardAlert::kNameAlreadyUsed);
    }
    const std::string objectName = destination.filename().string();
    const AlertArgument object("object-name", objectName);
    Status refused = kNoError;
    if (!CheckDestination(name, destination, refused)) return refused;
    MovieExportObserver observer = MakeObserver(objectName, ExportToIMovieProgressProc);
    file = tFilePath(destination);
    // The disk-space alert has said why; the failure goes back without a second alert.
    if (const Status status = RunAsModal([&] { return RunMovieEditorExport(destination, standard, &observer, hd); }))
        return observer.diskSpaceReported ? FileFailure::kAlreadyReported : status;
    // The project is shown where it was made: its folder holds the project file and the clips.
    if (openAfter && !platform::OpenFolder(destination)) return kNoApplicationToOpen;
    return kNoError;
}

namespace {

// Adding to the music library is, here, putting a copy into the family's Videos folder, where the players look; the
// library that takes it is that folder, which is made when missing. A movie of that name already there is somebody's
// and stays: the copy takes a number.
bool AddMovieToMusicLibrary(const fs::path& movie) {
    const fs::path videos = platform::MoviesFolder();
    if (videos.empty() || platform::MakeFolders(videos)) return false;
    std::error_code error;
    if (fs::equivalent(videos, movie.parent_path(), error)) return true;
    const std::string extension = movie.extension().string();
    const fs::path copy = createUniqueFilename(videos / movie.stem(), extension.empty() ? "" : extension.substr(1));
    return fs::copy_file(movie, copy, fs::copy_options::none, error) && !error;
}

}  // namespace

Status MakeAddMovieToITunesEvent(AddMovieEvent& event, const char* path) {
    event = {};
    if (!path) return -50;
    event.subroutine = kAddMovieSubroutine;
    event.paths = {path};
    return kNoError;
}

Status RunAddMovieScript(const AddMovieEvent& event, std::string* resultText, const std::string& fileName) {
    // The library's own script knows one handler; it adds every movie of the list or fails.
    bool added = event.subroutine == kAddMovieSubroutine && !event.paths.empty();
    for (const std::string& path : event.paths) added = added && AddMovieToMusicLibrary(path);
    if (!added) {
        const AlertArgument movie("file", fileName);
        ShowAlert(GetLocalizedString("FileStrings", "CantExportIPodToITunes_iTunesNotFound"), AlertKind::kNotice);
    }
    if (resultText) *resultText = added ? "true" : "false";
    return added ? kNoError : kScriptError;
}

Status ExportMovieToITunes(tFilePath& file) {
    const std::string name = fs::path(file.getFileName()).stem().string();
    if (const Status status = CopyCanvasIntoPage()) return status;
    tFilePath chosen(file.parent().native() / (name + ".m4v"));
    FourCC type = 0;
    const DialogKind kind = IsEasel() ? DialogKind::kExportPagePlayerMovie : DialogKind::kExportProjectPlayerMovie;
    if (!RunExportDialog(kind, chosen, type)) return kNoError;

    // A music program or movie toolkit too old for movies still gets the file, if the child goes on.
    const bool musicIsNewEnough = GetITunesVersion() >= kOldestMusicProgramForMovies;
    const bool versionsGood = musicIsNewEnough && GetQuickTimeVersion() > kNewestToolkitWithoutMovies;
    if (!versionsGood) {
        const AlertArgument chosenFile("file", chosen.getFileName());
        const AlertArgument application("app_name", musicIsNewEnough ? kToolkitForMovies : kMusicProgramForMovies);
        if (ShowAlert(GetLocalizedString("FileStrings", "CantAddMovieToITunes_Version"), AlertKind::kContinue) ==
            AlertResult::kCancel)
            return kNoError;
    }

    fs::path destination = chosen.native();
    if (platform::ToUtf16(destination.filename().string()).size() > kLongestName)
        return FileFailure::kExportPathTooLong;
    // The movie that the child chose to replace waits beside it, and comes back unless the new one is made.
    std::optional<fs::path> replaced;
    if (Exists(destination)) {
        replaced = platform::UnusedName(destination.parent_path(), "." + destination.filename().string() + ".");
        if (platform::RenameItem(destination, *replaced) || Exists(destination)) {
            ShowNoAccess(name);
            return kNoError;
        }
    }
    bool made = false;
    const platform::ScopeExit putBack([&] {
        if (!replaced) return;
        if (made)
            (void)platform::RemoveItem(*replaced);
        else if (!Exists(destination))
            (void)platform::RenameItem(*replaced, destination);
    });
    const std::string objectName = destination.filename().string();
    const AlertArgument object("object-name", objectName);
    Status refused = kNoError;
    if (!CheckDestination(name, destination, refused)) return refused;
    MovieExportObserver observer = MakeObserver(objectName, ExportToIPodProgressProc);
    file = tFilePath(destination);
    if (const Status status = RunAsModal([&] { return RunPlayerMovieExport(destination, &observer); }))
        return status == iMovieExportErrNotEnoughSpace ? FileFailure::kExportMovieDiskFull : status;
    made = true;
    if (!versionsGood) return kNoError;

    // What happens to the movie from here on is told, by the name of the file that it is in, and the export stays a
    // success.
    const AlertArgument movie("file", objectName);
    if (!IsMusicLibraryApplicationPresent()) {
        ShowAlert(GetLocalizedString("FileStrings", "CantExportIPodToITunes_iTunesNotFound"), AlertKind::kNotice);
    } else if (!HasITunesLibrary() || !HasWritableITunesLibrary()) {
        ShowAlert(GetLocalizedString("FileStrings", "CantAddMovieToITunes_LibraryIsMissing"), AlertKind::kNotice);
    } else {
        // The library keeps its movies in the Videos folder, which the script makes when it is missing; the script
        // says so when it cannot.
        AddMovieEvent event;
        if (MakeAddMovieToITunesEvent(event, destination.c_str()) == kNoError)
            (void)RunAddMovieScript(event, nullptr, objectName);
    }
    return kNoError;
}

}  // namespace Tintora
