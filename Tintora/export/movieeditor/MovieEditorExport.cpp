#include "Tintora/export/movieeditor/MovieEditorExport.h"

#include <unistd.h>

#include <cmath>
#include <functional>
#include <memory>
#include <new>
#include <optional>

#include "Gravix/Sources/ZFX/files/zfxCustomPutFile.h"
#include "Tintora/Sources/Interface/alerts/AlertArgument.h"
#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Interface/alerts/VDriverProgressDialog.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/application/AppMessage.h"
#include "Tintora/application/RApplication.h"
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
constexpr Status kMissing = -114;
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

std::uint32_t gPurpose = 2;

struct CAException {
    Status status;
};

[[noreturn]] void Throw(Status status) {
    throw CAException{status};
}

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

bool IsEasel() {
    return App().GetCurrentModuleAs<REasel>() != nullptr;
}

// The progress display of an export, opened by its first report and closed by notification 4.
std::unique_ptr<VDriverProgressDialog>& ProgressDialog() {
    static auto* const dialog = new std::unique_ptr<VDriverProgressDialog>;
    return *dialog;
}

bool ExportProgress(void*, std::int32_t, const std::string&, const std::string&, std::int32_t notification,
                    double doneBy, std::int32_t* state) {
    auto& dialog = ProgressDialog();
    if (notification == iMovieExportNotificationDone) {
        dialog.reset();
        return false;
    }
    if (notification == iMovieExportNotificationQueryState) {
        if (state) *state = 0;
        return dialog && dialog->IsCancelled();
    }
    if (!dialog) {
        dialog = std::make_unique<VDriverProgressDialog>(
            GetLocalizedString("Localizable", GetMovieExportPurpose() == 100 ? "Making a movie for the player..."
                                                                             : "Making a movie project..."));
        dialog->Show();
    }
    dialog->SetProgress(static_cast<int>(std::clamp(doneBy, 0.0, 1.0) * 100));
    return dialog->IsCancelled();
}

void CloseProgress() {
    ProgressDialog().reset();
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
    if (IsEasel()) return App().GetCurrentPage() == nullptr;
    const RDocument* project = App().GetCurrentProject();
    return !project || project->GetPages().empty();
}

void CopyCanvasIntoPage() {
    if (!IsEasel()) return;
    if (RPage* page = App().GetCurrentPage()) (void)page->GetData().UpdateBitmapFromCanvas(false);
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
Status RunAsModal(const std::function<Status()>& run) {
    App().Receive({AppMessage::kModalBegan});
    const platform::ScopeExit ended([] { App().Receive({AppMessage::kModalEnded}); });
    return run();
}

MovieExportObserver MakeObserver(const std::string& name) {
    MovieExportObserver observer;
    observer.objectName = name;
    observer.progress = {&observer.objectName, nullptr, nullptr, ExportProgress};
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

// The destination, standard, project form and opening afterwards that the user chose; false when cancelled.
bool MovieEditorExportDialog(const std::string& name, fs::path& destination, std::uint32_t& standardID, bool& openAfter,
                             bool& useHDFormat) {
    const MovieEditorProbe& probe = ProbeMovieEditor();
    const PlainUndoItemScope undoItem;
    OpenDialogStuff* record = OpenDialogStuff::ForKind(DialogKind::kExportProjectToMovieEditor);
    tFilePath folder;
    const bool hasFolder = record && record->GetFolder(folder) == kNoError;
    std::uint32_t standard = record && record->mVideoStandard == 2 ? 2 : 1;
    bool open = record && record->mExportFlagA;
    bool hd = record && record->mExportFlagB;
    using Control = platform::FileDialogControl;
    const std::vector<Control> controls = {
        {kNTSCItem, Control::Kind::kRadioButton, NavigationString("exportNTSC"), {}},
        {kPALItem, Control::Kind::kRadioButton, NavigationString("exportPAL"), {}},
        {kHDItem, Control::Kind::kCheckBox, NavigationString("exportHDProject"), {}},
        {kOpenAfterItem, Control::Kind::kCheckBox, NavigationString("exportOpenAfter"), {}},
    };
    // Opening afterwards needs a program for the chosen form; without one the box is off and stays off.
    const auto showOpenAfter = [&](platform::FileDialog& dialog) {
        const bool possible = hd ? probe.hdCapable : probe.editorFound;
        if (!possible) open = false;
        dialog.SetEnabled(kOpenAfterItem, possible);
        dialog.SetValue(kOpenAfterItem, open);
    };
    const auto callback = [&](const zfxPutFileEvent& event) {
        using Code = zfxPutFileEvent::Code;
        platform::FileDialog* dialog = event.dialog;
        if (event.code == Code::kWillStart) {
            event.designator.Options().title = NavigationTitle("exportToiMovieDlgTitle");
            event.designator.Options().actionButton = NavigationString("exportBtnTitle");
            // A project that exists is never replaced: the command says the name is taken and asks again.
            event.designator.DoNotConfirmReplacing();
        } else if (event.code == Code::kStarted && dialog) {
            dialog->SetValue(kNTSCItem, standard == 1);
            dialog->SetValue(kPALItem, standard == 2);
            dialog->SetValue(kHDItem, hd);
            showOpenAfter(*dialog);
        } else if (event.code == Code::kControlChanged && dialog) {
            if (event.item == kNTSCItem || event.item == kPALItem) standard = event.item == kNTSCItem ? 1 : 2;
            if (event.item == kHDItem) hd = dialog->GetValue(kHDItem) != 0;
            if (event.item == kOpenAfterItem) open = dialog->GetValue(kOpenAfterItem) != 0;
            dialog->SetValue(kNTSCItem, standard == 1);
            dialog->SetValue(kPALItem, standard == 2);
            showOpenAfter(*dialog);
        }
    };
    zfxCustomPutFile dialog(name, controls, hasFolder ? &folder : nullptr, callback);
    const std::optional<tFilePath>& chosen = dialog.GetResult();
    if (!chosen) return false;
    if (dialog.GetChosenName().find('/') != std::string::npos) {
        const AlertArgument typed("file", dialog.GetChosenName());
        ShowAlert(GetLocalizedString("FileStrings", "CantExportFile"), AlertKind::kNotice);
        return false;
    }
    if (record) {
        record->SetFolder(chosen->parent());
        record->mVideoStandard = static_cast<int>(standard);
        record->mExportFlagA = open;
        record->mExportFlagB = hd;
    }
    destination = chosen->native();
    if (hd) destination += ".iMovieProject";
    standardID = standard;
    openAfter = open;
    useHDFormat = hd;
    return true;
}

Status StatusOfCurrentException() {
    try {
        throw;
    } catch (const CAException& error) {
        return error.status;
    } catch (const TempExportError& error) {
        return error.GetStatus();
    } catch (const std::bad_alloc&) {
        return -108;
    } catch (std::int32_t status) {
        return status;
    } catch (std::int16_t status) {
        return status;
    } catch (...) {
        return -1;
    }
}

}  // namespace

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
    if (!mExporter) Throw(kMissing);
}

MovieEditorExportJob::~MovieEditorExportJob() noexcept(false) {
    if (const std::int32_t status = iMovieExporterDispose(mExporter); status && !std::uncaught_exceptions())
        Throw(static_cast<Status>(status));
}

void MovieEditorExportJob::SetSettings(const MovieExportSettings& settings) {
    mStandardID = settings.standardID;
    mDVDescription = settings.dvDescription;
    mUseHDFormat = settings.useHDFormat;
}

void MovieEditorExportJob::SetObserver(MovieExportObserver* observer) {
    if (const std::int32_t status = iMovieExporterSetProgressObserver(mExporter, &observer->progress))
        Throw(static_cast<Status>(status));
    mObserver = observer;
}

int MovieEditorExportJob::ReportDiskSpace(double neededBytes) const {
    if (!mObserver || !mObserver->diskSpace) return 0;
    mObserver->diskSpaceReported = true;
    return mObserver->diskSpace(mObserver->objectName, neededBytes) > 0 ? 1 : 0;
}

void MovieEditorExportJob::Export(const fs::path& destination) {
    const std::string projectName = mUseHDFormat ? destination.stem().string() : destination.filename().string();
    if (projectName.empty()) Throw(kMissing);

    // A drop box takes the project but cannot be looked into: it is made in the temporary items and copied there.
    const fs::path parent = destination.parent_path();
    const bool dropBox = access(parent.c_str(), W_OK) == 0 && access(parent.c_str(), R_OK) != 0;
    fs::path working = destination;
    if (dropBox) {
        const fs::path temporary = platform::TemporaryItemsFolder();
        if (temporary.empty()) Throw(kMissing);
        working = temporary / destination.filename();
        std::error_code error;
        const bool there = fs::exists(fs::symlink_status(working, error));
        if (error && error != std::errc::no_such_file_or_directory) Throw(iMovieExportErrFileOperation);
        if (there) fs::remove_all(working, error);
    }

    const bool portable = mStandardID == iMovieExportVideoStandardiPod;
    SetMovieExportPurpose(portable ? 100 : 0);
    TempExport movies(projectName, 0);
    movies.Export();
    const std::vector<TempExportFile>& entries = movies.GetFiles();

    if (const std::int32_t status =
            iMovieExporterSetDestination(mExporter, working, &mStandardID, iMovieExportModeNewProject, mUseHDFormat))
        Throw(static_cast<Status>(status));
    for (const TempExportFile& entry : entries) {
        const std::string clip = portable ? projectName : entry.GetName();
        if (const std::int32_t status =
                iMovieExporterAddTrackFromQTMovie(mExporter, entry.GetMovie(), clip, &mDVDescription))
            Throw(static_cast<Status>(status));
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

    CloseProgress();
    SetMovieExportPurpose(portable ? 102 : 2);
    if (dropBox) {
        std::error_code error;
        fs::remove_all(working, error);
    }
    if (status) Throw(status);
}

Status RunMovieEditorExport(const fs::path& destination, std::uint32_t standardID, MovieExportObserver* observer,
                            bool useHDFormat) {
    MovieExportSettings settings;
    settings.standardID = static_cast<std::int32_t>(standardID);
    settings.dvDescription = *iMovieExportGetDefaultDVStreamDescription();
    settings.useHDFormat = useHDFormat;
    try {
        MovieEditorExportJob job;
        job.SetSettings(settings);
        if (observer) job.SetObserver(observer);
        job.Export(destination);
        return kNoError;
    } catch (...) {
        CloseProgress();
        return StatusOfCurrentException();
    }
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
    CloseProgress();
    ShowAlert(GetLocalizedString("FileStrings", IsEasel() ? "CantExportObjectAsIMovie_DiskSpaceRequired"
                                                          : "CantExportSlideShowAsIMovie_DiskSpaceRequired"),
              AlertKind::kNotice);
    return 0;
}

Status ExportToIMovie(tFilePath& file) {
    const std::string name = fs::path(file.getFileName()).stem().string();
    CopyCanvasIntoPage();
    fs::path destination;
    std::uint32_t standard = 1;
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
    MovieExportObserver observer = MakeObserver(objectName);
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
    const fs::path copy = CreateUniqueFilename(videos / movie.stem(), extension.empty() ? "" : extension.substr(1));
    return fs::copy_file(movie, copy, fs::copy_options::none, error) && !error;
}

}  // namespace

Status ExportMovieToITunes(tFilePath& file) {
    const std::string name = fs::path(file.getFileName()).stem().string();
    CopyCanvasIntoPage();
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
    MovieExportObserver observer = MakeObserver(objectName);
    file = tFilePath(destination);
    if (const Status status = RunAsModal([&] { return RunPlayerMovieExport(destination, &observer); }))
        return status == iMovieExportErrNotEnoughSpace ? FileFailure::kExportMovieDiskFull : status;
    made = true;
    if (!versionsGood) return kNoError;

    // What happens to the movie from here on is told, and the export stays a success.
    const AlertArgument movie("file", name);
    if (!IsMusicLibraryApplicationPresent()) {
        ShowAlert(GetLocalizedString("FileStrings", "CantExportIPodToITunes_iTunesNotFound"), AlertKind::kNotice);
    } else if (!AddMovieToMusicLibrary(destination)) {
        ShowAlert(GetLocalizedString("FileStrings", "CantAddMovieToITunes_LibraryIsMissing"), AlertKind::kNotice);
    }
    return kNoError;
}

}  // namespace Tintora
