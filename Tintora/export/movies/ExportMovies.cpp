#include "Tintora/export/movies/ExportMovies.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "Gravix/Sources/OS/files/fileErrors.h"
#include "Gravix/additions/CAException.h"
#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Utility/FreeSpaceCheck.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/document/CurrentDocuments.h"
#include "Tintora/document/files/FileErrors.h"
#include "Tintora/document/pages/PageScreen.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/document/pages/RPageData.h"
#include "Tintora/document/projects/RDocument.h"
#include "Tintora/export/ExportFailures.h"
#include "Tintora/export/ExportTarget.h"
#include "Tintora/export/movies/MovieComponents.h"
#include "Tintora/export/movies/MovieProgress.h"
#include "platform/base/ScopeExit.h"
#include "platform/files/FileSystem.h"
#include "platform/movies/MovieFlattening.h"

namespace Tintora {
namespace {

using namespace FileFailure;

using Components = std::vector<std::unique_ptr<RMovieComponent>>;

// A locked file ends a movie's export without an alert, as a cancel does.
constexpr Status kFileLocked = -45;

struct PageSounds {
    std::int64_t milliseconds = 0;  // Of the longest.
    bool repeats = false;           // Of the last, as the page plays them.
    std::vector<const RPageObject*> silent;
};

[[nodiscard]] Status ScanSounds(RPageData& data, PageSounds& found) {
    RIterator iterator;
    for (RPageObject* object = nullptr; data.NextExistingObject(iterator, object, kSoundObject);) {
        const OwnedHandle stored = object->CopyData();
        if (!stored || memBytes(stored).empty()) {
            found.silent.push_back(object);
            continue;
        }
        const PageSoundLength sound = MeasureEngineSound(memBytes(stored));
        if (!sound.readable) return kComponentUnavailable;
        found.milliseconds = std::max(found.milliseconds, sound.milliseconds);
        found.repeats = sound.repeats;
    }
    return kNoError;
}

// How long the sounds play on a page of `duration`: cut to it, or over all of it when they repeat.
std::int64_t SoundLength(const PageSounds& sounds, std::int64_t duration) {
    if (sounds.milliseconds > duration || sounds.repeats) return duration;
    return sounds.milliseconds;
}

void Append(Components& components, std::unique_ptr<RMovieComponent> component) {
    if (component) components.push_back(std::move(component));
}

// The movies of a page that can be read, and the longest of them. A movie object whose movie cannot be read is left
// out, and the child is told of it once in each export.
struct PageMovies {
    std::int64_t milliseconds = 0;
    std::vector<std::pair<const RPageObject*, std::unique_ptr<platform::MovieReader>>> readable;
    std::vector<const RPageObject*> unreadable;
    bool Includes(const RPageObject* object) const { return std::ranges::find(unreadable, object) == unreadable.end(); }
};

void ScanMovies(RPageData& data, PageMovies& found, bool& told) {
    RIterator iterator;
    for (RPageObject* object = nullptr; data.NextExistingObject(iterator, object, kMovieObject);) {
        std::unique_ptr<platform::MovieReader> movie = OpenPageMovie(*object);
        if (!movie) {
            found.unreadable.push_back(object);
            if (!std::exchange(told, true))
                ShowAlert(GetLocalizedString("FileStrings", "CantExportPapeWithMPEG4Movie"), AlertKind::kNotice);
            continue;
        }
        found.milliseconds = std::max(found.milliseconds, GetMovieLength(*movie));
        found.readable.emplace_back(object, std::move(movie));
    }
}

using MovieBuilder = std::function<std::unique_ptr<RMovieComponent>(const RPageObject&)>;

// The animations, movies and sounds of a page, in the page's order, after its picture.
void AppendObjects(ExportMovieRecord& record, RPage& page, bool ofPage, const PageSounds& sounds,
                   const PageMovies& movies, const MovieBuilder& makeMovie, std::int64_t start, std::int64_t duration,
                   Components& components) {
    const std::int64_t soundLength = SoundLength(sounds, duration);
    RIterator iterator;
    for (RPageObject* object = nullptr; page.GetData().NextExistingObject(iterator, object);) {
        if (object->GetType() == kFlashObject)
            Append(components, MakeFlashComponent(record, object, page, ofPage, start, duration, -1));
        else if (object->GetType() == kMovieObject && movies.Includes(object))
            Append(components, makeMovie(*object));
        else if (object->GetType() == kSoundObject && std::ranges::find(sounds.silent, object) == sounds.silent.end())
            Append(components, MakeSoundComponent(record, *object, start, soundLength));
    }
}

// Slides that wait for a click, a key or the reading of their words cannot wait in a movie: while it is made they
// are timed by the default interval, and they have their own timing back afterwards.
class DefaultSlideTimings {
public:
    DefaultSlideTimings(const RDocument& project, float interval) {
        using Mode = SlideEntry::TimingMode;
        for (RPage* page : project.GetPages()) {
            const SlideEntry& slide = page->GetSlideEntry();
            if (page->IsGreyPage() || slide.mTimingMode == Mode::kAfterInterval ||
                slide.mTimingMode == Mode::kAfterSound)
                continue;
            mSaved.push_back({page, slide.mInterval, slide.mTimingMode});
            page->SetSlideTiming(interval, Mode::kAfterInterval);
        }
    }
    ~DefaultSlideTimings() {
        for (auto saved = mSaved.rbegin(); saved != mSaved.rend(); ++saved)
            saved->page->SetSlideTiming(saved->interval, saved->mode);
    }
    DefaultSlideTimings(const DefaultSlideTimings&) = delete;
    DefaultSlideTimings& operator=(const DefaultSlideTimings&) = delete;

private:
    struct Saved {
        RPage* page;
        float interval;
        SlideEntry::TimingMode mode;
    };
    std::vector<Saved> mSaved;
};

[[nodiscard]] Status AddComponents(const Components& components) {
    for (const auto& component : components)
        if (const Status status = component->AddToMovie()) return status;
    return kNoError;
}

[[nodiscard]] Status Flatten(ExportMovieRecord& record, bool withProgress) {
    if (ExportTargetChanged(record.destination)) return kExportTargetChanged;
    if (!withProgress) return FlattenExportMovie(record, [](double) { return true; });
    MovieProgress progress(GetLocalizedString("Localizable", "Exporting to QuickTime movie..."));
    if (!progress.Update(0)) return platform::kUserCancelledError;
    return FlattenExportMovie(record, [&](double done) { return progress.Update(done); });
}

// A page that is only a picture, or plays for no longer than a still page, is written too quickly to be worth a
// progress dialog; an animation always takes long enough.
bool PageMovieShowsProgress(RPage& page, const ExportMovieRecord& record) {
    const RPageData& data = page.GetData();
    if (data.FindExistingObject(kFlashObject)) return true;
    if (!data.FindExistingObject(kMovieObject) && !data.FindExistingObject(kSoundObject)) return false;
    return record.movie->GetDuration() > record.movie->FromMilliseconds(kStillPageMilliseconds);
}

ExportMovieRecord MakeRecord() {
    ExportMovieRecord record;
    record.frame = Rect::OfSize(PageScreen::CanvasRect().GetSize());
    return record;
}

void ReportPageMovieFailure(Status status, const tFilePath& destination) {
    const AlertArgument file("file", destination.getFileName());
    if (status == kNoError || status == platform::kUserCancelledError || status == kFileLocked) return;
    SettleSetAsideFile();
    if (IsNoAccess(status)) {
        ReportFileError(kExportNoAccess);
    } else if (IsDiskFull(status)) {
        ReportFileError(kExportPictureDiskFull);
    } else if (status == platform::kFileBusyError) {
        ReportFileError(kReplacedFileBusy);
    } else if (status == kExportTargetChanged) {
        ReportFileError(kAlreadyReported);
    } else {
        const char* key = status == kSoundMissing || status == kComponentUnavailable ? "CantExportPageAsMovie_Memory"
                                                                                     : "CantExportPageAsMovie";
        ShowAlert(GetLocalizedString("FileStrings", key), AlertKind::kNotice);
    }
}

void ReportProjectMovieFailure(Status status, const tFilePath& destination) {
    const AlertArgument file("file", destination.getFileName());
    if (status == kNoError || status == platform::kUserCancelledError || status == kFileLocked) return;
    SettleSetAsideFile();
    if (IsNoAccess(status))
        ReportFileError(kExportNoAccess);
    else if (IsDiskFull(status) || status == kFileInvalidPath)
        ReportFileError(kExportProjectDiskFull);
    else if (status == platform::kFileBusyError)
        ReportFileError(kReplacedFileBusy);
    else if (status == kExportTargetChanged)
        ReportFileError(kAlreadyReported);
    else if ((status == kSoundMissing || status == kComponentUnavailable) && CheckFreeDiskSpace())
        // A sound that cannot be had on a nearly full disk is most likely a victim of the full disk.
        ReportFileError(kExportMovieDiskFull);
    else
        ReportFileError(kExportProjectAsMovie);
}

}  // namespace

Status BuildPageMovie(RPage& page, ExportMovieRecord& record) {
    return CatchStatus([&] {
        RPageData& data = page.GetData();
        PageSounds sounds;
        ThrowIfError(ScanSounds(data, sounds));
        PageMovies movies;
        bool told = false;
        ScanMovies(data, movies, told);
        // A page lasts as long as its longest sound or movie.
        std::int64_t duration = std::max(sounds.milliseconds, movies.milliseconds);
        if (duration <= 0) duration = kStillPageMilliseconds;
        const MovieBuilder makeMovie = [&](const RPageObject& object) -> std::unique_ptr<RMovieComponent> {
            const auto found =
                std::ranges::find(movies.readable, &object, [](const auto& entry) { return entry.first; });
            if (found == movies.readable.end() || !found->second) return nullptr;
            return MakePageMovieComponent(record, std::move(found->second), object, page, 0, duration, -1);
        };
        Components components;
        Append(components, MakePageImageComponent(record, data, data.GetPageBitmap(), 0, duration));
        AppendObjects(record, page, true, sounds, movies, makeMovie, 0, duration, components);
        ThrowIfError(AddComponents(components));
    });
}

Status BuildProjectMovie(float defaultInterval, ExportMovieRecord& record) {
    using Mode = SlideEntry::TimingMode;
    const RDocument* project = GetCurrentProject();
    if (!project) return kNoError;
    const DefaultSlideTimings timings(*project, defaultInterval);
    return CatchStatus([&] {
        Components components;
        std::int64_t time = 0;
        int previous = -1;
        bool told = false;
        for (RPage* page : project->GetPages()) {
            if (page->IsGreyPage()) continue;
            RPageData& data = page->GetData();
            const bool wasOpen = data.IsObjectListBuilt();
            if (!wasOpen) ThrowIfError(data.LoadAll());
            const platform::ScopeExit release([&] {
                if (!wasOpen) data.ReleaseObjects();
            });

            PageSounds sounds;
            ThrowIfError(ScanSounds(data, sounds));
            PageMovies movies;
            ScanMovies(data, movies, told);
            // Each slide's own movies are opened again as they are added, so only one slide's are open at a time.
            movies.readable.clear();
            const SlideEntry& slide = page->GetSlideEntry();
            const bool bySound = slide.mTimingMode == Mode::kAfterSound;
            std::int64_t duration = !bySound && movies.milliseconds > 0 ? movies.milliseconds : sounds.milliseconds;
            const auto interval = static_cast<std::int64_t>(static_cast<double>(slide.mInterval) * 1000);
            if (!bySound && interval != 0) duration = interval;
            if (duration <= 0) duration = kStillPageMilliseconds;

            // Also before a slide that is only a painting, as the show plays it.
            if (page->GetTransition() != kNoSlideTransition) {
                Append(components,
                       MakeTransitionComponent(record, time, kTransitionMilliseconds, previous, page->GetNumber()));
                time += kTransitionMilliseconds;
            }
            const MovieBuilder makeMovie = [&](const RPageObject& object) {
                return MakeSlideMovieComponent(record, object, *page, time, duration, -1);
            };
            Append(components, MakeSlideImageComponent(record, data, data.GetPageBitmap(), time, duration));
            AppendObjects(record, *page, false, sounds, movies, makeMovie, time, duration, components);
            time += duration;
            previous = page->GetNumber();
        }
        ThrowIfError(AddComponents(components));
    });
}

Status ExportPageMovie(RPage& page, const tFilePath& destination,
                       std::shared_ptr<const platform::EditableMovie>* built) {
    ExportMovieRecord record = MakeRecord();
    Status status = CreateExportMovieFile(record, destination);
    if (status == kNoError) status = BuildPageMovie(page, record);
    if (status == kNoError && built) *built = std::make_shared<platform::EditableMovie>(*record.movie);
    if (status == kNoError) status = Flatten(record, PageMovieShowsProgress(page, record));
    if (status) EndMovieExportProgressAfterFailure();
    ReportPageMovieFailure(status, destination);
    return status;
}

Status ExportProjectMovie(const tFilePath& destination, std::shared_ptr<const platform::EditableMovie>* built) {
    using Mode = SlideEntry::TimingMode;
    const RDocument* project = GetCurrentProject();
    if (!project) return kNoError;
    const bool waits = std::ranges::any_of(project->GetPages(), [](const RPage* page) {
        const Mode mode = page->GetSlideEntry().mTimingMode;
        return !page->IsGreyPage() && mode != Mode::kAfterInterval && mode != Mode::kAfterSound;
    });
    const float interval = GetDefaultSlideInterval();
    if (waits) {
        char seconds[16];
        std::snprintf(seconds, sizeof seconds, "%2.1f", static_cast<double>(interval));
        const AlertArgument duration("duration", seconds);
        // Declined, nothing is made; the answer is the one a Cancel in the progress gives, which every export
        // takes without an alert, so that the movie editor's and the player's exports do not call it a failure.
        if (ShowAlert(GetLocalizedString("ContentStrings", "InappropriateTransitionCue"), AlertKind::kContinue) !=
            AlertResult::kYes)
            return platform::kUserCancelledError;
    }
    ExportMovieRecord record = MakeRecord();
    Status status = CreateExportMovieFile(record, destination);
    if (status == kNoError) status = BuildProjectMovie(interval, record);
    if (status == kNoError && record.movie->GetDuration() == 0) return kNoError;
    if (status == kNoError && built) *built = std::make_shared<platform::EditableMovie>(*record.movie);
    if (status == kNoError) status = Flatten(record, true);
    if (status) EndMovieExportProgressAfterFailure();
    ReportProjectMovieFailure(status, destination);
    return status;
}

}  // namespace Tintora
