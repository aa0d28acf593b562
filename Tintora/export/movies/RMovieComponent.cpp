#include "Tintora/export/movies/RMovieComponent.h"

#include <filesystem>

#include "Gravix/additions/CAException.h"
#include "Gravix/additions/CAFileManager.h"
#include "Gravix/audio/sources/AUFileDataProvider.h"
#include "Gravix/graphics/bitmaps/dcBitmap.h"
#include "Tintora/Sources/vDriver/effects/TransitionFiles.h"
#include "Tintora/Sources/vDriver/images/ImageBlocks.h"
#include "Tintora/Sources/vDriver/sound/vdSound.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/document/projects/RDocument.h"
#include "Tintora/export/movies/ExportPictures.h"
#include "Tintora/export/movies/MovieComponents.h"
#include "Tintora/slideshow/SlideTransitions.h"
#include "platform/audio/SoundFile.h"
#include "platform/base/ScopeExit.h"
#include "platform/files/Folders.h"

namespace Tintora {
namespace {

using Kind = MovieComponentKind;

bool IsExported(Kind kind) {
    return kind == Kind::kComponentSound || kind == Kind::kComponentPicture || kind == Kind::kComponentMovie ||
           kind == Kind::kComponentTransition;
}

int LayerOf(int option) {
    return option == 0 ? -1 : option;
}

// The sound of the slide's sound transition, as the transition sound export writes it; null when it has none.
std::shared_ptr<const platform::SoundSamples> GetSlideTransitionSound(int slideNumber) {
    const RDocument* project = App().GetCurrentProject();
    if (!project) return nullptr;
    const std::filesystem::path file =
        AUCreateUniqueFileName(platform::TemporaryItemsFolder() / "CrayoniaTransitionSound", "aiff");
    if (file.empty() || ExportTransitionSound(project->GetPage(slideNumber)->GetTransitionSound(), file) != kNoError)
        return nullptr;
    // A failed export leaves nothing to remove.
    const platform::ScopeExit removeFile(
        [&] { static_cast<void>(CatchStatus([&] { CAFileManager::GetDefaultManager().RemoveFileAtURL(file); })); });
    Status status = kNoError;
    const std::unique_ptr<platform::SoundFile> sound = platform::SoundFile::Open(file, status);
    if (!sound || sound->FrameCount() <= 0) return nullptr;
    auto samples = std::make_shared<platform::SoundSamples>();
    samples->sampleRate = sound->Format().sampleRate;
    samples->channels = sound->Format().channels;
    samples->samples.resize(static_cast<std::size_t>(sound->FrameCount()) * samples->channels);
    return sound->Read(0, samples->samples) == kNoError ? samples : nullptr;
}

}  // namespace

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

void RMovieComponent::SetTransitionSlides(int from, int to) {
    if (mKind != Kind::kComponentTransition) return;
    mFromSlide = from;
    mToSlide = to;
}

Status RMovieComponent::Prepare(ByteSpan media) {
    if (!mActive || media.empty()) return kNothingPrepared;
    switch (mKind) {
        case Kind::kComponentSound:
            mSound = DecodeEngineSound(media).samples;
            return mSound ? kNoError : kComponentUnavailable;
        case Kind::kComponentPicture:
            // A compressed picture's header gives the size of the stream behind it, which must be there whole.
            if (!dcBitmap::parse(media) || (IsJPEGImage(media) && GetJPEGData(media).empty()))
                return platform::kParameterError;
            mPicture = MakeStoredPicture(Bytes(media.begin(), media.end()));
            return kNoError;
        default:
            return kNothingPrepared;
    }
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
    if (!mTarget || !mTarget->movie) return platform::kParameterError;
    platform::EditableMovie& movie = *mTarget->movie;
    const platform::MovieTime start = movie.FromMilliseconds(mStart), length = movie.FromMilliseconds(mDuration);
    switch (mKind) {
        case Kind::kComponentSound:
            if (mSound)
                movie.AddSoundTrack(mSound).edits = movie.Fill(start, length, mSound->GetDuration(), mStretchToFill);
            return kNoError;
        case Kind::kComponentPicture:
            if (mPicture) {
                platform::PictureTrack& track = movie.AddPictureTrack(mPicture, mFrame, mLayer);
                track.edits = movie.Fill(start, length, mPicture->GetDuration(), mStretchToFill);
            }
            return kNoError;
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

Status RMovieComponent::AddTransition() {
    platform::EditableMovie& movie = *mTarget->movie;
    const platform::MovieTime start = movie.FromMilliseconds(mStart), length = movie.FromMilliseconds(mDuration);
    const double seconds = static_cast<double>(mDuration) / 1000;
    auto picture =
        MakeTransitionPicture(mFromSlide == -1 ? nullptr : MakeSlidePicture(mFromSlide), MakeSlidePicture(mToSlide),
                              LoadTransitionEffectFile(GetSlideTransition(mToSlide)), seconds);
    if (!picture) return platform::kParameterError;
    movie.AddPictureTrack(picture, mFrame, mLayer).edits = movie.Fill(start, length, picture->GetDuration(), true);
    // A shorter sound is stretched over the transition, as the show plays it.
    if (const auto sound = GetSlideTransitionSound(mToSlide))
        movie.AddSoundTrack(sound).edits = movie.Fill(start, length, sound->GetDuration(), true);
    return kNoError;
}

}  // namespace Tintora
