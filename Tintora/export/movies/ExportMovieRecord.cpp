/*
 * Builds an export movie in memory and then flattens it to a file. The record passed to these
 * functions holds the frame, the destination and the movie. The frame must be set before
 * CreateExportMovieFile, which refuses an empty one, and tracks can be added only between that
 * call and FlattenExportMovie, which drops the movie. Times arrive in milliseconds and are
 * converted to the movie's time scale, while edits copied from another movie are rescaled from
 * that movie's scale.
 */
#include "Tintora/export/movies/ExportMovieRecord.h"

#include <algorithm>
#include <cmath>

#include "Gravix/Sources/OS/files/fileErrors.h"
#include "platform/audio/SoundFile.h"
#include "platform/movies/MovieFlattening.h"

namespace Tintora {
namespace {

using platform::MovieEdit;
using platform::MovieTime;

// Multiplies before dividing to keep precision: 300 at scale 600 becomes 300 * 30 / 600 = 15 at
// scale 30. A source scale of zero or less gives 0 instead of a division by zero.
MovieTime Rescaled(MovieTime time, int from, int to) {
    return from > 0 ? time * to / from : 0;
}

// The source's edits, moved to `at` of the target's time line and cut at `end`.
void AppendEdits(std::span<const MovieEdit> edits, int sourceScale, int targetScale, MovieTime at, MovieTime end,
                 std::vector<MovieEdit>& into) {
    for (const MovieEdit& edit : edits) {
        MovieEdit placed = edit;
        placed.start = at + Rescaled(edit.start, sourceScale, targetScale);
        placed.duration = Rescaled(edit.duration, sourceScale, targetScale);
        // Skips rather than stops, so the edits need not be sorted by start.
        if (placed.start >= end) continue;
        if (placed.start + placed.duration > end) {
            const MovieTime kept = end - placed.start;
            // The media used shrinks in proportion, so the playing speed stays the same. With end
            // 100, an edit at 80 lasting 40 keeps 20, and 2.0 of source becomes 1.0. This must
            // come before the duration is overwritten.
            if (placed.duration > 0)
                placed.sourceDuration = edit.sourceDuration * static_cast<double>(kept) / placed.duration;
            placed.duration = kept;
        }
        into.push_back(placed);
    }
}

// Repeats the source's edits from `start` until `end`. A source without length is placed once, so that the loop ends.
std::vector<MovieEdit> Repeated(std::span<const MovieEdit> edits, int sourceScale, int targetScale, MovieTime start,
                                MovieTime end, MovieTime sourceLength) {
    // `sourceLength` is already in the target's scale. With start 0, end 250 and length 100, the
    // passes begin at 0, 100 and 200, and the last is cut at 250.
    std::vector<MovieEdit> placed;
    MovieTime at = start;
    do {
        AppendEdits(edits, sourceScale, targetScale, at, end, placed);
        at += sourceLength;
    } while (sourceLength > 0 && at < end);
    return placed;
}

// A negative size is a percentage of the source: -50 of 640 gives 320. Zero and positive sizes are
// taken as they are.
int Scaled(int size, int sourceSize) {
    return size < 0 ? -size * sourceSize / 100 : size;
}

}  // namespace

// The pointer leads into the record's optional, so it must not be kept across
// CreateExportMovieFile or FlattenExportMovie.
platform::EditableMovie* GetExportMovie(ExportMovieRecord& record) {
    return record.movie ? &*record.movie : nullptr;
}

Status SetExportMovieFrame(ExportMovieRecord& record, const Rect* frame) {
    if (!frame) return platform::kParameterError;
    record.frame = *frame;
    return kNoError;
}

Status CreateExportMovieFile(ExportMovieRecord& record, const tFilePath& destination, int timeScale) {
    if (timeScale <= 0 || record.frame.IsEmpty()) return platform::kParameterError;
    record.destination = destination;
    // Replaces a movie already in the record, along with its tracks.
    record.movie.emplace(record.frame.GetSize(), timeScale);
    return kNoError;
}

Status FlattenExportMovie(ExportMovieRecord& record, const std::function<bool(double)>& progress) {
    if (!record.movie) return platform::kParameterError;
    auto& tracks = record.movie->GetPictureTracks();
    // Layers are renumbered by position, 0, -1, -2 and so on, replacing those given when the
    // tracks were added. The order of adding therefore decides the stacking, and later tracks lie
    // further front.
    for (std::size_t track = 0; track < tracks.size(); ++track) tracks[track].layer = -static_cast<int>(track);
    const Status status = platform::FlattenMovie(*record.movie, record.destination.native(), {.progress = progress});
    // The movie goes on failure too, so another attempt has to start again from
    // CreateExportMovieFile.
    record.movie.reset();
    // An encoding failure is returned directly; every other status passes through
    // fileSetLastError.
    return status == platform::kMovieEncodingFailed ? status : fileSetLastError(status);
}

// A `duration` of 0 takes the source's whole length; a longer one repeats the source and a shorter
// one cuts it. Both parameter checks come before the first track is added, so a refused call
// leaves the movie unchanged.
Status AddMovieTracks(ExportMovieRecord& record, const platform::EditableMovie& source, int left, int top, int width,
                      int height, int layer, std::int64_t duration, std::int64_t start) {
    if (!record.movie) return platform::kParameterError;
    platform::EditableMovie& movie = *record.movie;
    const int sourceScale = source.GetTimeScale(), scale = movie.GetTimeScale();
    const MovieTime sourceLength = Rescaled(source.GetDuration(), sourceScale, scale);
    const MovieTime length = duration != 0 ? movie.FromMilliseconds(duration) : sourceLength;
    const MovieTime from = movie.FromMilliseconds(start), end = from + length;

    const Size natural = source.GetFrameSize();
    if (natural.width <= 0 || natural.height <= 0) return platform::kParameterError;
    const int placedWidth = Scaled(width, natural.width), placedHeight = Scaled(height, natural.height);
    // Scales edges rather than sizes, so tracks that touch in the source still touch after
    // rounding. With left 10 and a 640 wide source placed at 320, the edge at 640 lands on 10 +
    // 640 * 320 / 640 = 330.
    const auto place = [&](const Rect& frame) {
        const auto x = [&](int at) { return left + at * placedWidth / natural.width; };
        const auto y = [&](int at) { return top + at * placedHeight / natural.height; };
        return Rect{x(frame.left), y(frame.top), x(frame.right), y(frame.bottom)};
    };

    // Back-most first, so that the copies keep their order from back to front.
    std::vector<const platform::PictureTrack*> pictures;
    for (const platform::PictureTrack& track : source.GetPictureTracks()) pictures.push_back(&track);
    // Sorts pointers because the source is const; the stable sort keeps tracks of equal layer in
    // their source order.
    std::ranges::stable_sort(pictures, std::ranges::greater(), &platform::PictureTrack::layer);
    for (const platform::PictureTrack* track : pictures) {
        platform::PictureTrack& copy = movie.AddPictureTrack(track->source, place(track->frame), layer++);
        copy.flipHorizontally = track->flipHorizontally;
        copy.flipVertically = track->flipVertically;
        copy.edits = Repeated(track->edits, sourceScale, scale, from, end, sourceLength);
    }
    for (const platform::SoundTrack& track : source.GetSoundTracks())
        movie.AddSoundTrack(track.sound, track.volume).edits =
            Repeated(track.edits, sourceScale, scale, from, end, sourceLength);
    return kNoError;
}

// Loads the whole sound into memory. A null result comes with the reason in `status`.
std::shared_ptr<const platform::SoundSamples> ReadSoundFileSamples(const tFilePath& file, Status& status) {
    const std::unique_ptr<platform::SoundFile> sound = platform::SoundFile::Open(file.native(), status);
    if (!sound) return nullptr;
    // A sound without frames is reported as an error, so that a null result is not paired with
    // success.
    if (sound->FrameCount() <= 0) {
        status = platform::kEndOfFileError;
        return nullptr;
    }
    auto samples = std::make_shared<platform::SoundSamples>();
    samples->sampleRate = sound->Format().sampleRate;
    samples->channels = sound->Format().channels;
    // One entry per channel and frame: 1000 stereo frames need 2000.
    samples->samples.resize(static_cast<std::size_t>(sound->FrameCount()) * samples->channels);
    status = sound->Read(0, samples->samples);
    return status == kNoError ? samples : nullptr;
}

Status InsertMediaFileTrack(ExportMovieRecord& record, const ExportMedia& media, std::int64_t start,
                            std::int64_t duration, bool stretch, const Rect& frame, bool flipHorizontally,
                            bool flipVertically) {
    platform::EditableMovie* movie = GetExportMovie(record);
    // Checked before the length is asked for, since that visit dereferences the pointer.
    const bool present = std::visit([](const auto& source) { return source != nullptr; }, media);
    if (!movie || !present) return platform::kParameterError;
    const double seconds = std::visit([](const auto& source) { return source->GetDuration(); }, media);
    const auto length = static_cast<std::int64_t>(std::llround(seconds * 1000));
    if (duration == 0) duration = length;
    // A negative duration is an upper limit: -5000 gives 3000 for a 3000 ms medium, but 5000 for
    // one of 8000 ms. A positive duration is not limited by the medium's length.
    if (duration < 0) duration = std::min(-duration, length);
    // A negative start appends at the movie's present end, read before the new track is added.
    if (start < 0) start = movie->ToMilliseconds(movie->GetDuration());

    std::vector<MovieEdit> edits =
        movie->Fill(movie->FromMilliseconds(start), movie->FromMilliseconds(duration), seconds, stretch);
    // Sound takes no frame or flips, so those arguments are ignored here.
    if (const auto* sound = std::get_if<std::shared_ptr<const platform::SoundSamples>>(&media)) {
        movie->AddSoundTrack(*sound).edits = std::move(edits);
        return kNoError;
    }
    platform::PictureTrack& track =
        movie->AddPictureTrack(std::get<std::shared_ptr<platform::PictureSource>>(media), frame, 0);
    track.edits = std::move(edits);
    track.flipHorizontally = flipHorizontally;
    track.flipVertically = flipVertically;
    return kNoError;
}

Status AddPictureFileTrack(ExportMovieRecord& record, std::shared_ptr<platform::PictureSource> picture,
                           std::int64_t start, std::int64_t duration, const Rect& frame, int layer, bool stretch) {
    if (const Status status = InsertMediaFileTrack(record, std::move(picture), start, duration, stretch, frame))
        return status;
    // The insertion gives a picture layer 0. Its success also shows that the movie exists and that
    // the new track is there to be changed.
    record.movie->GetPictureTracks().back().layer = layer;
    return kNoError;
}

Status AddSoundFileTrack(ExportMovieRecord& record, const tFilePath& mediaFile, std::int64_t start,
                         std::int64_t duration, bool stretch) {
    // Tested before reading, so that a sound file is not loaded when there is no movie to take it.
    if (!record.movie) return platform::kParameterError;
    Status status = kNoError;
    std::shared_ptr<const platform::SoundSamples> sound = ReadSoundFileSamples(mediaFile, status);
    if (!sound) return status;
    return InsertMediaFileTrack(record, std::move(sound), start, duration, stretch);
}

}  // namespace Tintora
