#include "Tintora/export/movies/ExportMovies.h"

#include <algorithm>
#include <cmath>

#include "Gravix/Sources/OS/files/fileErrors.h"
#include "Gravix/resources/archives/LoadedResource.h"
#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Interface/alerts/VDriverProgressDialog.h"
#include "Tintora/Sources/Utility/FreeSpaceCheck.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/Sources/vDriver/effects/TransitionFiles.h"
#include "Tintora/Sources/vDriver/sound/vdSound.h"
#include "Tintora/application/AppMessage.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/document/files/FileErrors.h"
#include "Tintora/document/objects/RVectorGraphicPageObject.h"
#include "Tintora/document/pages/PageScreen.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/document/projects/RDocument.h"
#include "Tintora/export/ExportFailures.h"
#include "Tintora/export/ExportTarget.h"
#include "Tintora/export/movies/MovieSources.h"
#include "Tintora/slideshow/SlideTransitions.h"
#include "platform/base/ScopeExit.h"
#include "platform/files/FileSystem.h"
#include "platform/movies/MovieFlattening.h"

namespace Tintora {
namespace {

using namespace FileFailure;
using platform::EditableMovie;
using platform::MovieTime;

constexpr int kNoTransition = 30;
constexpr Status kSoundMissing = 10101;
constexpr Status kSoundUnreadable = 10103;

struct PageSounds {
    std::vector<DecodedPageSound> sounds;
    std::int64_t milliseconds = 0;  // Of the longest.
    bool repeats = false;           // Of the last, as the page plays them.
};

Status ScanSounds(RPageData& data, PageSounds& found) {
    for (RPageObject* object : data.GetExistingObjects(kSoundObject)) {
        const OwnedHandle stored = object->CopyData();
        if (!stored || memBytes(stored).empty()) continue;
        DecodedPageSound sound = DecodeEngineSound(memBytes(stored));
        if (!sound.samples) return kSoundUnreadable;
        // Multiplied before it is divided, so that 2.9 seconds stay 2900 ms.
        const auto length = static_cast<std::int64_t>(std::llround(sound.samples->GetDuration() * 1000));
        found.milliseconds = std::max(found.milliseconds, length);
        found.repeats = sound.repeats;
        found.sounds.push_back(std::move(sound));
    }
    return kNoError;
}

// The sound of a slide's sound transition; null when it has none.
std::shared_ptr<platform::SoundSamples> LoadTransitionSound(resArchive sounds, int number) {
    if (!sounds) return nullptr;
    const LoadedResource stored(kSoundResourceType, kFirstTransitionSound + number, sounds);
    return stored ? DecodeEngineSound(stored.bytes()).samples : nullptr;
}

// How long the sounds play on a page of `duration`: cut to it, or over all of it when they repeat.
std::int64_t SoundLength(const PageSounds& sounds, std::int64_t duration) {
    if (sounds.milliseconds > duration || sounds.repeats) return duration;
    return sounds.milliseconds;
}

// Each object after those before it, in front of them.
int NextLayer(const EditableMovie& movie) {
    return -static_cast<int>(movie.GetPictureTracks().size());
}

// The picture, its animations over it and its sounds.
void AddSlide(EditableMovie& movie, RPageData& data, std::shared_ptr<platform::PictureSource> picture,
              const PageSounds& sounds, MovieTime start, std::int64_t duration) {
    const Rect canvas = PageScreen::CanvasRect();
    const MovieTime length = movie.FromMilliseconds(duration);
    movie.AddPictureTrack(std::move(picture), Rect::OfSize(canvas.GetSize()), NextLayer(movie)).edits =
        movie.Fill(start, length, 0, true);

    for (RPageObject* object : data.GetExistingObjects(kFlashObject)) {
        auto* animation = dynamic_cast<RVectorGraphicPageObject*>(object);
        if (!animation || !object->GetRect().Intersects(canvas)) continue;
        data.LoadObjectData(*object, false);
        std::shared_ptr<platform::PictureSource> source = MakeAnimationSource(*animation);
        if (!source) continue;
        // An animation plays at its own speed over and over, as it does on the page.
        movie.AddPictureTrack(source, object->GetRect().Offset(-canvas.TopLeft()), NextLayer(movie)).edits =
            movie.Fill(start, length, source->GetDuration(), false);
    }

    const MovieTime soundLength = movie.FromMilliseconds(SoundLength(sounds, duration));
    for (const DecodedPageSound& sound : sounds.sounds)
        movie.AddSoundTrack(sound.samples).edits = movie.Fill(start, soundLength, sound.samples->GetDuration(), false);
}

// A modal task with the progress dialog, which the user may cancel.
class MovieProgress {
public:
    MovieProgress() : mDialog(GetLocalizedString("Localizable", "Exporting to QuickTime movie...")) {
        App().Receive({AppMessage::kModalBegan});
        mDialog.Show();
        mDialog.SetProgress(10);
    }
    ~MovieProgress() { App().Receive({AppMessage::kModalEnded}); }
    MovieProgress(const MovieProgress&) = delete;
    MovieProgress& operator=(const MovieProgress&) = delete;

    bool Update(double done) {
        mDialog.SetProgress(10 + static_cast<int>(done * 90));
        return !mDialog.IsCancelled();
    }

private:
    VDriverProgressDialog mDialog;
};

Status Flatten(const EditableMovie& movie, const tFilePath& destination) {
    if (ExportTargetChanged(destination)) return kExportTargetChanged;
    MovieProgress progress;
    if (!progress.Update(0)) return platform::kUserCancelledError;
    const Status status = platform::FlattenMovie(movie, destination.native(),
                                                 {.progress = [&](double done) { return progress.Update(done); }});
    return status == platform::kMovieEncodingFailed ? status : fileSetLastError(status);
}

void ReportPageMovieFailure(Status status, const tFilePath& destination) {
    const AlertArgument file("file", destination.getFileName());
    if (status == kNoError || status == platform::kUserCancelledError || status == -45) return;
    SettleSetAsideFile();
    if (IsNoAccess(status)) {
        ReportFileError(kExportNoAccess);
    } else if (IsDiskFull(status)) {
        ReportFileError(kExportPictureDiskFull);
    } else if (status == platform::kFileBusyError) {
        ReportFileError(kReplacedFileBusy);
    } else if (status == kExportTargetChanged) {
        ReportFileError(kExportTargetChanged);
    } else {
        const char* key = status == kSoundMissing || status == kSoundUnreadable ? "CantExportPageAsMovie_Memory"
                                                                                : "CantExportPageAsMovie";
        ShowAlert(GetLocalizedString("FileStrings", key), AlertKind::kNotice);
    }
}

void ReportProjectMovieFailure(Status status, const tFilePath& destination) {
    const AlertArgument file("file", destination.getFileName());
    if (status == kNoError || status == platform::kUserCancelledError || status == -45) return;
    SettleSetAsideFile();
    if (IsNoAccess(status))
        ReportFileError(kExportNoAccess);
    else if (IsDiskFull(status) || status == kFileInvalidPath)
        ReportFileError(kExportProjectDiskFull);
    else if (status == platform::kFileBusyError)
        ReportFileError(kReplacedFileBusy);
    else if (status == kExportTargetChanged)
        ReportFileError(kAlreadyReported);
    else if ((status == kSoundMissing || status == kSoundUnreadable) && CheckFreeDiskSpace())
        // A sound that cannot be had on a nearly full disk is most likely a victim of the full disk.
        ReportFileError(kExportMovieDiskFull);
    else
        ReportFileError(kExportProjectAsMovie);
}

}  // namespace

Status BuildPageMovie(RPage& page, EditableMovie& movie) {
    RPageData& data = page.GetData();
    (void)data.UpdateBitmapFromCanvas(false);
    PageSounds sounds;
    if (const Status status = ScanSounds(data, sounds)) return status;
    const std::int64_t duration = sounds.milliseconds > 0 ? sounds.milliseconds : kStillPageMilliseconds;
    AddSlide(movie, data, std::make_shared<platform::StillPicture>(DrawPagePicture(data, false)), sounds, 0, duration);
    return kNoError;
}

Status BuildProjectMovie(const RDocument& project, float defaultInterval, EditableMovie& movie) {
    using Mode = SlideEntry::TimingMode;
    MovieTime time = 0;
    std::shared_ptr<platform::PictureSource> previous;
    const OwnedArchive transitionSounds = OpenTransitionSounds();
    for (RPage* page : project.GetPages()) {
        if (page->IsGreyPage()) continue;
        RPageData& data = page->GetData();
        const bool wasOpen = data.IsObjectListBuilt();
        if (!wasOpen) {
            if (const Status status = data.LoadAll()) return status;
        }
        const platform::ScopeExit release([&] {
            if (!wasOpen) data.ReleaseObjects();
        });

        PageSounds sounds;
        if (const Status status = ScanSounds(data, sounds)) return status;
        const SlideEntry& slide = page->GetSlideEntry();
        float interval = slide.mInterval;
        if (slide.mTimingMode != Mode::kAfterInterval && slide.mTimingMode != Mode::kAfterSound)
            interval = defaultInterval;
        std::int64_t duration = sounds.milliseconds;
        if (slide.mTimingMode != Mode::kAfterSound && interval > 0)
            duration = static_cast<std::int64_t>(static_cast<double>(interval) * 1000);
        if (duration <= 0) duration = kStillPageMilliseconds;

        // The transitions go between whole slides; on the slide itself its animations play over its picture.
        std::shared_ptr<platform::PictureSource> whole = MakeSlideSource(data, true);
        if (page->GetTransition() != kNoTransition) {
            const MovieTime length = movie.FromMilliseconds(kTransitionMilliseconds);
            auto source = MakeTransitionSource(previous, whole, LoadTransitionEffectFile(page->GetTransition()),
                                               kTransitionMilliseconds / 1000.0);
            movie.AddPictureTrack(source, Rect::OfSize(source->GetSize()), NextLayer(movie)).edits =
                movie.Fill(time, length, source->GetDuration(), true);
            // Its sound, as the show plays it, stretched over the transition.
            if (const auto sound = LoadTransitionSound(transitionSounds.get(), page->GetTransitionSound()))
                movie.AddSoundTrack(sound).edits = movie.Fill(time, length, sound->GetDuration(), true);
            time += length;
        }
        AddSlide(movie, data, MakeSlideSource(data, false), sounds, time, duration);
        time += movie.FromMilliseconds(duration);
        previous = std::move(whole);
    }
    return kNoError;
}

Status ExportPageMovie(RPage& page, const tFilePath& destination) {
    EditableMovie movie(PageScreen::CanvasRect().GetSize());
    Status status = BuildPageMovie(page, movie);
    if (status == kNoError) status = Flatten(movie, destination);
    ReportPageMovieFailure(status, destination);
    return status;
}

Status ExportProjectMovie(const RDocument& project, const tFilePath& destination) {
    using Mode = SlideEntry::TimingMode;
    const bool waits = std::ranges::any_of(project.GetPages(), [](const RPage* page) {
        const Mode mode = page->GetSlideEntry().mTimingMode;
        return !page->IsGreyPage() && mode != Mode::kAfterInterval && mode != Mode::kAfterSound;
    });
    const float interval = GetDefaultSlideInterval();
    if (waits) {
        char seconds[16];
        std::snprintf(seconds, sizeof seconds, "%2.1f", static_cast<double>(interval));
        const AlertArgument duration("duration", seconds);
        if (ShowAlert(GetLocalizedString("ContentStrings", "InappropriateTransitionCue"), AlertKind::kContinue) !=
            AlertResult::kYes)
            return kNoError;
    }
    EditableMovie movie(PageScreen::CanvasRect().GetSize());
    Status status = BuildProjectMovie(project, interval, movie);
    if (status == kNoError && movie.GetDuration() == 0) return kNoError;
    if (status == kNoError) status = Flatten(movie, destination);
    ReportProjectMovieFailure(status, destination);
    return status;
}

}  // namespace Tintora
