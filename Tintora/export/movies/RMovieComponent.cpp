/*
 * Turns one timed source into tracks of the export's movie in two steps: Prepare keeps the media
 * as a file, a picture source or a movie, and AddToMovie passes what was kept to the track
 * function for its kind. Times are read only in AddToMovie, so they may be set before or after
 * Prepare. A transition skips Prepare and gets its pictures and its sound while it is added. With
 * a movie to add to, a sound, picture or movie component that holds no media adds nothing and
 * still returns kNoError.
 */
#include "Tintora/export/movies/RMovieComponent.h"

#include <filesystem>

#include "Gravix/Sources/OS/files/fileAPI.h"
#include "Gravix/additions/CAException.h"
#include "Gravix/audio/audioExport.h"
#include "Gravix/graphics/bitmaps/dcBitmap.h"
#include "Tintora/Sources/vDriver/effects/TransitionFiles.h"
#include "Tintora/Sources/vDriver/images/ImageBlocks.h"
#include "Tintora/Sources/vDriver/sound/vdSound.h"
#include "Tintora/export/movies/ExportPictures.h"
#include "Tintora/export/movies/MovieComponents.h"
#include "Tintora/export/movies/SlideExport.h"
#include "platform/audio/SoundFile.h"
#include "platform/base/ScopeExit.h"

namespace Tintora {
namespace {

using Kind = MovieComponentKind;

// IMA 4:1, as movies keep their sounds.
constexpr FourCC kIMA4Compression = "ima4"_cc;

// Flash is the kind left out: its component stays inactive, so Prepare gives kNothingPrepared and
// AddToMovie returns kNoError without looking at the target.
bool IsExported(Kind kind) {
    return kind == Kind::kComponentSound || kind == Kind::kComponentPicture || kind == Kind::kComponentMovie ||
           kind == Kind::kComponentTransition;
}

// Only 0 is replaced: option 3 stays layer 3.
int LayerOf(int option) {
    return option == 0 ? -1 : option;
}

void RemoveMediaFile(const tFilePath& file) {
    if (file.isValid()) (void)fileDelete(file);
}

}  // namespace

// A transition made with value 5000 starts at 5000 ms and lasts 2000, while a sound made with 5000
// lasts that long and starts at 0 until SetStartTime is called.
RMovieComponent::RMovieComponent(ExportMovieRecord* target, MovieComponentKind kind, const Rect& frame,
                                 std::int64_t value, int option)
    : mKind(kind), mTarget(target), mFrame(frame), mActive(IsExported(kind)) {
    switch (kind) {
        case Kind::kComponentMovie:
        case Kind::kComponentTransition:
            mStart = value;
            mDuration = kind == Kind::kComponentMovie ? 0 : kTransitionMilliseconds;
            mLayer = LayerOf(option);
            break;
        case Kind::kComponentFlash:
            mDuration = value;
            mLayer = LayerOf(option);
            break;
        default:
            mDuration = value;
            break;
    }
}

RMovieComponent::~RMovieComponent() {
    RemoveMediaFile(mMediaFile);
}

// The counter grows with each call, so two names built on the same temporary path still differ.
// The result is only a name, which the caller creates as a file; it is empty when no temporary
// path can be had.
tFilePath RMovieComponent::MakeTempMediaPath(std::string_view extension) {
    static std::int32_t counter = 0;
    ++counter;
    tFilePath path;
    if (fileMakeTempFile(path) != kNoError) return {};
    return tFilePath(path.native().string() + "cnqt" + std::to_string(counter) + std::string(extension));
}

void RMovieComponent::SetTransitionSlides(int from, int to) {
    if (mKind != Kind::kComponentTransition) return;
    mFromSlide = from;
    mToSlide = to;
}

Status RMovieComponent::Prepare(ByteSpan media) {
    if (!mActive || media.empty()) return kNothingPrepared;
    switch (mKind) {
        case Kind::kComponentSound:
            return PrepareSound(media);
        case Kind::kComponentPicture:
            // A compressed picture's header gives the size of the stream behind it, which must be there whole.
            if (!dcBitmap::parse(media) || (IsJPEGImage(media) && GetJPEGData(media).empty()))
                return platform::kParameterError;
            // The bytes are copied, so the caller may release its block once Prepare returns.
            mPicture = MakeStoredPicture(Bytes(media.begin(), media.end()));
            return kNoError;
        default:
            return kNothingPrepared;
    }
}

// Through the engine's own sound export, as every sound that leaves the program goes.
Status RMovieComponent::PrepareSound(ByteSpan sound) {
    // A second Prepare deletes the first file here, because the destructor knows only the latest
    // path.
    RemoveMediaFile(mMediaFile);
    mMediaFile = MakeTempMediaPath(".aif");
    if (!mMediaFile.isValid()) return fileGetLastError();
    if (const Status status = fileCreate(mMediaFile); status != kNoError) {
        // AddToMovie takes a valid path for a finished sound, so each failure has to clear it.
        mMediaFile = {};
        return status;
    }
    const OwnedHandle handle = memMakeHandle(sound);
    const Status status =
        handle ? audioExportHandle(handle.get(), mMediaFile.native(), platform::kAiffFileType, kIMA4Compression)
               : kMissingObjectError;
    if (status != kNoError) {
        RemoveMediaFile(mMediaFile);
        mMediaFile = {};
    }
    return status;
}

Status RMovieComponent::Prepare(std::shared_ptr<platform::PictureSource> picture) {
    if (mKind != Kind::kComponentPicture || !picture) return kNothingPrepared;
    mPicture = std::move(picture);
    return kNoError;
}

Status RMovieComponent::Prepare(std::shared_ptr<const platform::EditableMovie> movie) {
    if (mKind != Kind::kComponentMovie || !movie) return kNothingPrepared;
    mMovie = std::move(movie);
    return kNoError;
}

Status RMovieComponent::AddToMovie() {
    if (!mActive) return kNoError;
    if (!mTarget || !GetExportMovie(*mTarget)) return platform::kParameterError;
    switch (mKind) {
        case Kind::kComponentSound:
            if (!mMediaFile.isValid()) return kNoError;
            return AddSoundFileTrack(*mTarget, mMediaFile, mStart, mDuration, mStretchToFill);
        case Kind::kComponentPicture:
            // A picture needs a length above 0 to be added; sounds and movies pass a duration of 0
            // on to their track functions.
            if (!mPicture || mDuration <= 0) return kNoError;
            return AddPictureFileTrack(*mTarget, mPicture, mStart, mDuration, mFrame, mLayer, mStretchToFill);
        case Kind::kComponentMovie:
            if (!mMovie) return kNoError;
            return AddMovieTracks(*mTarget, *mMovie, mFrame.left, mFrame.top, mFrame.Width(), mFrame.Height(), mLayer,
                                  mDuration, mStart);
        case Kind::kComponentTransition:
            return AddTransition();
        default:
            return kNoError;
    }
}

// The picture track comes first, and its failure ends the work before the sound is fetched. Effect
// and sound both belong to the slide being entered, mToSlide.
Status RMovieComponent::AddTransition() {
    if (const Status status = CatchStatus([&] {
            AddTransitionEffectTrack(
                *mTarget, mStart, mDuration, mFromSlide == -1 ? nullptr : MakeSlidePicture(mFromSlide),
                MakeSlidePicture(mToSlide), LoadTransitionEffectFile(GetSlideTransition(mToSlide)));
        }))
        return status;
    // A shorter sound is stretched over the transition, as the show plays it; its failure leaves the transition silent.
    if (std::shared_ptr<const platform::SoundSamples> sound = ReadTransitionSound(); sound && mDuration > 0)
        (void)InsertMediaFileTrack(*mTarget, std::move(sound), mStart, mDuration, true);
    return kNoError;
}

// Through a file of the component's own, made before it is written, so that no other export and no other component
// ever writes into it.
std::shared_ptr<const platform::SoundSamples> RMovieComponent::ReadTransitionSound() {
    RemoveMediaFile(mMediaFile);
    mMediaFile = MakeTempMediaPath(".aiff");
    if (!mMediaFile.isValid() || fileCreate(mMediaFile) != kNoError) {
        mMediaFile = {};
        return nullptr;
    }
    // Set up only once the file exists, this runs on both returns below, in the second case after
    // the samples have been read, and clears the path so that the destructor has nothing left to
    // delete.
    const platform::ScopeExit removeFile([&] {
        RemoveMediaFile(mMediaFile);
        mMediaFile = {};
    });
    if (GetSlideTransitionSound(mToSlide, mMediaFile.native()) != kNoError) return nullptr;
    Status status = kNoError;
    return ReadSoundFileSamples(mMediaFile, status);
}

}  // namespace Tintora
