#pragma once

// The page or project as a project of a movie editor, or as a movie for a portable player: the two export commands,
// their dialog and the job that drives the movie export framework.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Gravix/Sources/OS/files/tFilePath.h"
#include "frameworks/QNDiMovieExport/iMovieExport.h"

namespace Tintora {

class VDriverProgressDialog;
using MovieExportProgressProc = decltype(_iMovieExporterProgressObserver::shouldCancelProcess);

// What the progress display and the disk-space alert are told. The first four words are the framework's observer.
struct MovieExportObserver {
    _iMovieExporterProgressObserver progress;
    int (*diskSpace)(const std::string& objectName, double neededBytes) = nullptr;
    std::string objectName;
    // Set once the disk-space alert has told the user why the export failed.
    bool diskSpaceReported = false;
};

struct MovieExportSettings {
    std::int32_t standardID = iMovieExportVideoStandardNTSC;
    _iMovieExportDVStreamDescription dvDescription;
    bool useHDFormat = false;
};

// Which progress display a temporary export of movies shows: that of the movie editor's or the player's export while
// their movies are made, and a progress of its own after.
inline constexpr std::uint32_t kMoviesForMovieEditor = 0;
inline constexpr std::uint32_t kMoviesForPlayer = 100;
inline constexpr std::uint32_t kMoviesMadeForMovieEditor = 2;
inline constexpr std::uint32_t kMoviesMadeForPlayer = 102;
void SetMovieExportPurpose(std::uint32_t purpose);
std::uint32_t GetMovieExportPurpose();

// One export, from its exporter's creation to its disposal.
class MovieEditorExportJob {
public:
    MovieEditorExportJob();
    ~MovieEditorExportJob() noexcept(false);
    MovieEditorExportJob(const MovieEditorExportJob&) = delete;
    MovieEditorExportJob& operator=(const MovieEditorExportJob&) = delete;

    void SetSettings(const MovieExportSettings& settings);
    void SetObserver(MovieExportObserver* observer);
    // Throws the status of a failure.
    void Export(const std::filesystem::path& destination);
    // 1 when the observer's alert was shown.
    int ReportDiskSpace(double neededBytes) const;
    std::int32_t GetStandardID() const { return mStandardID; }

private:
    std::int32_t mStandardID = iMovieExportVideoStandardNTSC;
    _iMovieExportDVStreamDescription mDVDescription;
    bool mUseHDFormat = false;
    iMovieExporterRef mExporter = nullptr;
    MovieExportObserver* mObserver = nullptr;
};

// Null when no exporter can be made.
MovieEditorExportJob* NewMovieEditorExportJob();
// Throws -114 for a null job, or the status with which its exporter could not be disposed of.
void DeleteMovieEditorExportJob(MovieEditorExportJob* job);

// The progress procedures of the movie-editor and the player exports: the first report opens the progress display
// with the export's message, notification 4 closes it, and a true answer asks to cancel.
bool ExportToIMovieProgressProc(void* info, std::int32_t process, const std::string& name,
                                const std::string& description, std::int32_t notification, double doneBy,
                                std::int32_t* state);
bool ExportToIPodProgressProc(void* info, std::int32_t process, const std::string& name, const std::string& description,
                              std::int32_t notification, double doneBy, std::int32_t* state);
// The display those procedures opened, or null.
VDriverProgressDialog* GetMovieProgressDialog();

// The whole export; 0 on success. The observer may be null.
[[nodiscard]] Status RunMovieEditorExport(const std::filesystem::path& destination, std::uint32_t standardID,
                                          MovieExportObserver* observer, bool useHDFormat);
// The player's movie at `destination`. A failure removes a file only when this export made it.
[[nodiscard]] Status RunPlayerMovieExport(const std::filesystem::path& destination, MovieExportObserver* observer);
// A last component longer than 251 characters is cut to 251.
void TruncateURLLastComponent(std::filesystem::path& url);

// The commands 6617 and 6618 of the easel and the picker. `file` holds the proposed name, and the export after it.
[[nodiscard]] Status ExportToIMovie(tFilePath& file);
[[nodiscard]] Status ExportMovieToITunes(tFilePath& file);
// The size needed, in whole megabytes rounded up, in the alert of the easel or the picker.
int ShowMovieExportDiskSpaceAlert(const std::string& objectName, double neededBytes);

// A call of the music library's script: the handler to run and the list of movies it takes.
struct AddMovieEvent {
    std::string subroutine;
    std::vector<std::string> paths;
};
// The call that adds the movie at `path`; -50 for a null path.
[[nodiscard]] Status MakeAddMovieToITunesEvent(AddMovieEvent& event, const char* path);
// Runs the call. A script that fails says the music library was not found, naming `fileName`, and answers -1753.
// `resultText`, when given, takes what the script answered.
[[nodiscard]] Status RunAddMovieScript(const AddMovieEvent& event, std::string* resultText,
                                       const std::string& fileName);

}  // namespace Tintora
