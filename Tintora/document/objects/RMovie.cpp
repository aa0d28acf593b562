/*
 * Plays movies by the clock. Before each screen frame the sprite calls PreDraw, which works out
 * the movie's time from the milliseconds since the start; RenderAt then decodes into the record's
 * image, and the sprite's draw callback brings that image to the port through DrawMovieFrame.
 * Stepping and rewinding go through the same RenderAt, so mTime and mPicture describe the last
 * picture asked for. A record and its page object point at each other, and the record clears the
 * object's pointer when it goes. The shared keeper is made on first use and dropped by a
 * registered cleanup.
 */
#include "Tintora/document/objects/RMovie.h"

#include <algorithm>
#include <cmath>

#include "Gravix/Sources/OS/sysServices.h"
#include "Gravix/audio/audio.h"
#include "Gravix/graphics/dcGraphics.h"
#include "Gravix/graphics/dcScopes.h"
#include "Tintora/Sources/Utility/SharedObjects.h"
#include "Tintora/Sources/vDriver/RDrawnSprite.h"
#include "Tintora/Sources/vDriver/sound/RSound.h"
#include "Tintora/Sources/vDriver/vObject.h"
#include "Tintora/Sources/vDriver/vdScreen.h"
#include "Tintora/document/objects/PlaySettings.h"
#include "Tintora/document/objects/RMoviePageObject.h"
#include "Tintora/document/objects/SoundSamples.h"
#include "Tintora/document/pages/PageScreen.h"

namespace Tintora {
namespace {

// Holding the pointer in one place lets GetSharedMovie fill it, HasSharedMovie look at it without
// making a keeper, and the cleanup empty it.
std::unique_ptr<RMovie>& SharedMovie() {
    static std::unique_ptr<RMovie> movie;
    return movie;
}

void SilenceSound(RSound* sound) {
    if (sound) sound->Stop();
}

// The number of the picture that shows at a time of the movie.
std::int64_t PictureAt(double seconds, double frameDuration) {
    // The small addition catches times that rounding has put just under a picture's start: a
    // quotient of 2.9999999 still gives picture 3. Without a usable frame duration the whole movie
    // counts as picture 0.
    return frameDuration > 0 ? static_cast<std::int64_t>(std::floor(seconds / frameDuration + 1e-6)) : 0;
}

double Seconds(std::uint32_t milliseconds) {
    return static_cast<double>(milliseconds) / 1000;
}

// The movie's sound as the engine plays it; null when it has none.
std::unique_ptr<RSound> MakeSound(platform::MovieReader& movie) {
    const std::shared_ptr<const platform::SoundSamples> samples = movie.ReadSound();
    if (!samples) return nullptr;
    const Bytes stored =
        MakeSoundFromFloatSamples(samples->samples, samples->channels, static_cast<std::uint32_t>(samples->sampleRate));
    if (stored.empty()) return nullptr;
    auto sound = std::make_unique<RSound>();
    // A sound that does not load counts as none, so the movie still plays, silently.
    if (sound->LoadFromSource(memMakeHandle(stored).release(), true) != kNoError) return nullptr;
    return sound;
}

}  // namespace

MovieObj::MovieObj() = default;

MovieObj::~MovieObj() {
    SilenceSound(mSound.get());
    // The object may have been given another record by now; that pointer must stay.
    if (mObject && mObject->GetRecord() == this) mObject->SetRecord(nullptr);
}

RMovie& GetSharedMovie() {
    std::unique_ptr<RMovie>& movie = SharedMovie();
    if (!movie) {
        movie = std::make_unique<RMovie>(kNoPort, PageScreen::CanvasRect());
        static bool registered = false;
        // The flag outlives the keeper, so a keeper made again does not register the cleanup a
        // second time.
        if (!std::exchange(registered, true)) RegisterSharedCleanup([] { SharedMovie().reset(); });
    }
    return *movie;
}

bool HasSharedMovie() {
    return SharedMovie() != nullptr;
}

RMovie::RMovie(dcPortID port, const Rect& view) : mViewRect(view), mPort(port) {}

RMovie::~RMovie() {
    // A record's page object may ask for its record while the list goes.
    std::vector<std::unique_ptr<MovieObj>> records = std::move(mRecords);
    // The member list is already empty here, so a ReleaseMovie that comes in while a record is
    // destroyed finds nothing and returns.
    records.clear();
}

MovieObj* RMovie::CreateMovieObject(std::unique_ptr<platform::MovieReader> movie, RMoviePageObject* object,
                                    bool makeScreenObject) {
    auto made = std::make_unique<MovieObj>();
    MovieObj& record = *made;
    record.mObject = object;
    Rect rect = object ? object->GetRect() : Rect{};
    record.mBox = Rect::OfSize(rect.GetSize());
    if (movie) {
        // An object without a size takes the movie's own; one with a size keeps it, and the
        // picture is stretched to it when drawn.
        if (rect.IsEmpty()) rect = Rect::OfSize(movie->GetSize());
        record.mBox = Rect::OfSize(rect.GetSize());
        // The image has the movie's size, not the object's. It must be made before the next line,
        // which moves the reader away.
        record.mWorld = platform::Image(movie->GetSize());
        record.mMovie = std::move(movie);
    }
    // A movie that would lie outside the view goes to its top left corner, at its own size.
    if (rect.Intersection(mViewRect).IsEmpty()) rect = record.mBox.MovedTo(mViewRect.TopLeft());
    record.mScreenRect = rect;
    // SetRect would also overwrite the size in the play settings, which are read further down.
    if (object) object->SetRectQuietly(rect);

    record.mLoaded = true;
    record.mPort = mPort;
    record.mIndex = static_cast<int>(mRecords.size());
    mRecords.push_back(std::move(made));
    if (object) object->SetRecord(&record);

    if (object) {
        const PlaySettings settings = object->GetPlaySettings();
        record.mTurn = static_cast<float>(settings.rotation);
        record.mMirror = settings.flips;
        record.mWidth = settings.size.width;
        record.mHeight = settings.size.height;
        record.mHasSettings = !settings.size.IsEmpty() || settings.flips != 0 || settings.rotation != 0;
    }
    // The first picture is decoded at once, so that a record without a screen object can be drawn
    // as a still; DrawMovieFrame draws nothing until a picture has been decoded.
    RenderAt(record, 0);
    if (makeScreenObject) MakeScreenObject(record);
    return &record;
}

// Only a movie on the screen plays, so only then is its sound decoded.
void RMovie::MakeScreenObject(MovieObj& record) {
    if (record.mSprite) return;
    if (record.mMovie) record.mSound = MakeSound(*record.mMovie);
    // Both callbacks keep this pointer. It stays good while the list grows, because the list holds
    // pointers to the records and not the records themselves.
    MovieObj* shown = &record;
    // The bounds are cut to the view, but drawing starts from the uncut corner. A movie that hangs
    // over the left edge thus shows its right part instead of being shifted inwards.
    record.mSprite = std::make_unique<RDrawnSprite>(
        record.mScreenRect.Intersection(mViewRect),
        [this, shown] { DrawObjectAt(shown, shown->mScreenRect.TopLeft(), kNoPort); }, vObject::kMovableMark);
    if (vObject* sprite = record.mSprite->Get())
        sprite->preDrawProc = [this, shown](vObject&, dcRegion&) { PreDraw(*shown); };
    record.mSprite->Invalidate();
}

// The pointer is only compared, never followed, until it is found in the list, so null or a record
// already released does nothing. The record leaves the list first and is destroyed at the end of
// the function, where its destructor stops the sound and clears the page object's pointer.
void RMovie::ReleaseMovie(MovieObj* record) {
    const auto found = std::ranges::find(mRecords, record, &std::unique_ptr<MovieObj>::get);
    if (found == mRecords.end()) return;
    std::unique_ptr<MovieObj> released = std::move(*found);
    mRecords.erase(found);
    if (released->mSprite) released->mSprite->Invalidate();
}

bool RMovie::Owns(const MovieObj* record) const {
    return record && std::ranges::find(mRecords, record, &std::unique_ptr<MovieObj>::get) != mRecords.end();
}

Rect RMovie::GetObjectRect(const MovieObj* record) const {
    return record && record->mLoaded ? record->mScreenRect : Rect{};
}

bool RMovie::GetFrameInfo(const MovieObj* record, std::int32_t* period, std::uint16_t* frameCount) const {
    if (!record) return false;
    if (period) *period = kFramePeriod;
    if (frameCount) *frameCount = kFrameCount;
    return true;
}

void RMovie::MoveObject(MovieObj* record, const Rect& rect) {
    if (!record) return;
    // Invalidated at the old place first, since after SetBounds the sprite no longer covers it.
    if (record->mSprite) record->mSprite->Invalidate();
    record->mScreenRect = rect;
    if (record->mSprite) {
        record->mSprite->SetBounds(rect.Intersection(mViewRect));
        if (record->mObject) {
            record->mObject->SetModified(true);
            // Set quietly because SetRect calls SetObjectRect, which would come back here without
            // end.
            record->mObject->SetRectQuietly(rect);
        }
    }
}

void RMovie::SetObjectRect(MovieObj* record, const Rect& rect) {
    if (!record) return;
    // DrawObjectAt takes its size from the box, so it has to follow the rectangle: (10, 20, 110,
    // 80) gives (0, 0, 100, 60).
    record->mBox = Rect::OfSize(rect.GetSize());
    MoveObject(record, rect);
    record->mWidth = rect.Width();
    record->mHeight = rect.Height();
    Redraw(*record);
}

void RMovie::StartMovie(MovieObj* record) {
    // Without a sprite nothing would call PreDraw, and the movie's time would stand still.
    if (!record || !record->mLoaded || !record->mSprite || !record->HasMovie()) return;
    record->mAdvance = true;
    record->mPlaying = true;
    record->mPeriod = kFramePeriod;
    record->mStartedAt = sysGetMilliseconds();
    // Playing goes on from the present picture, so a stopped or stepped movie resumes where it
    // stands.
    record->mStartedFrom = record->mTime;
    StartSound(*record);
    Redraw(*record);
}

void RMovie::StopMovie(MovieObj* record) {
    if (!record || !record->mSprite) return;
    record->mAtEnd = false;
    // mTime is left alone, so the picture stays and StartMovie can go on from it.
    record->mPlaying = false;
    SilenceSound(record->mSound.get());
}

void RMovie::RewindMovie(MovieObj* record) {
    if (!record || !record->mLoaded) return;
    record->mAtEnd = false;
    record->mStartedFrom = 0;
    record->mStartedAt = sysGetMilliseconds();
    if (RenderAt(*record, 0)) Redraw(*record);
    // Comes after RenderAt, which has set mTime to 0, because the sound starts from mTime.
    if (record->mPlaying) StartSound(*record);
}

// Steps go from picture to picture by their numbers, so that going forward and back again leaves no rounding behind
// and the first picture is known as the first.
Status RMovie::StepForward(MovieObj* record) {
    if (!record || !record->mLoaded || !record->HasMovie()) return kNotLoaded;
    const platform::MovieReader& movie = *record->mMovie;
    const double frame = movie.GetFrameDuration();
    // With pictures of 0.04 seconds in a movie of 2 seconds, a time of 0.12 is picture 3 and goes
    // to 0.16. From the last picture, 49 at 1.96, the next would be 2.0; that is past 1.98, so it
    // goes to 0. The half picture of margin absorbs rounding.
    const double next = static_cast<double>(PictureAt(record->mTime, frame) + 1) * frame;
    // A movie that is done starts again.
    RenderAt(*record, next >= movie.GetDuration() - frame / 2 ? 0 : next);
    Redraw(*record);
    return kNoError;
}

Status RMovie::StepBack(MovieObj* record) {
    if (!record || !record->mLoaded || !record->HasMovie()) return kNotLoaded;
    const platform::MovieReader& movie = *record->mMovie;
    const double frame = movie.GetFrameDuration();
    const std::int64_t picture = PictureAt(record->mTime, frame);
    // At the start it goes round to the last picture.
    const double last = std::max(0.0, movie.GetDuration() - frame);
    RenderAt(*record, picture <= 0 ? last : static_cast<double>(picture - 1) * frame);
    Redraw(*record);
    return kNoError;
}

// The flag alone keeps it from the screen: the screen object stays as it was and is only drawn again.
void RMovie::SetHidden(MovieObj* record, bool hidden) {
    if (!record || !record->mSprite) return;
    record->mHidden = hidden;
    if (hidden) SilenceSound(record->mSound.get());
    record->mSprite->Invalidate();
}

void RMovie::DrawObjectAt(MovieObj* record, Point at, dcPortID port) {
    if (record) DrawMovieFrame(record, record->mBox.MovedTo(at), port);
}

void RMovie::DrawMovieFrame(MovieObj* record, const Rect& rect, dcPortID port) {
    if (!record || record->mHidden || !record->HasMovie() || !record->mWorldDrawn || rect.IsEmpty()) return;
    const Rect shown = rect.Intersection(mViewRect);
    if (shown.IsEmpty()) return;
    // A port given by the caller comes first, then the record's own, then the current one. The
    // sprite's callback gives none.
    const dcPortScope drawing(port == kNoPort ? (record->mPort == kNoPort ? dcGetCurrentPort() : record->mPort) : port);
    const platform::Image* picture = &record->mWorld;
    platform::Image flipped;
    // The flip is made in a copy at each drawing, so that mWorld stays as decoded and can be used
    // again while the picture does not change. In a row of 4 pixels, x = 0 takes column 3.
    if (record->mMirror != 0) {
        flipped = platform::Image(record->mWorld.GetSize());
        const PixelView from = record->mWorld.View(), to = flipped.View();
        for (int y = 0; y < from.height; ++y) {
            const int row = record->mMirror & PlaySettings::kFlipVertical ? from.height - 1 - y : y;
            for (int x = 0; x < from.width; ++x)
                to.Row(y)[x] = from.Row(row)[record->mMirror & PlaySettings::kFlipHorizontal ? from.width - 1 - x : x];
        }
        picture = &flipped;
    }
    // The part of the picture that lands inside the canvas, so that nothing is drawn over the frame of the screen.
    const Size size = picture->GetSize();
    // Turns a length on the screen into one in the picture. For a picture 100 wide shown from -50
    // to 150 in a view that starts at 0, the 50 cut off at the left become 25, so columns 25 to
    // 100 fill 0 to 150.
    const auto scale = [](int offset, int from, int to) {
        return static_cast<int>(std::lround(static_cast<double>(offset) * to / std::max(1, from)));
    };
    const Rect source{scale(shown.left - rect.left, rect.Width(), size.width),
                      scale(shown.top - rect.top, rect.Height(), size.height),
                      size.width - scale(rect.right - shown.right, rect.Width(), size.width),
                      size.height - scale(rect.bottom - shown.bottom, rect.Height(), size.height)};
    // Rounding can leave nothing of a thin strip, and then there is nothing to draw.
    const Rect inside = source.Intersection(Rect::OfSize(size));
    if (inside.IsEmpty()) return;
    (void)dcDrawImage({picture->View().Crop(inside), platform::AlphaKind::kStraight}, shown);
}

// The screen is drawn more often than a movie has pictures; only a new picture is decoded and shown.
bool RMovie::RenderAt(MovieObj& record, double seconds) {
    if (!record.HasMovie()) return false;
    const std::int64_t picture = PictureAt(seconds, record.mMovie->GetFrameDuration());
    // Stored even when the picture stays the same, so that a restart resumes at the exact time.
    record.mTime = seconds;
    if (record.mWorldDrawn && picture == record.mPicture) return false;
    record.mPicture = picture;
    // Once one picture has been decoded, a later failure does not stop the drawing. Before the
    // first success nothing is drawn, and the next call tries again even for the same number.
    record.mWorldDrawn = record.mMovie->RenderFrame(seconds, record.mWorld.View()) || record.mWorldDrawn;
    return true;
}

// Before each frame of the screen: a playing movie moves on to the present time, round again at its end.
void RMovie::PreDraw(MovieObj& record) {
    if (!record.mPlaying || record.mHidden || !record.HasMovie()) return;
    const double duration = record.mMovie->GetDuration();
    // Started from 2.5 seconds at clock 10000, a frame at clock 10400 shows 2.9. Time comes from
    // the clock and not from counted frames, so a slow screen skips pictures instead of slowing
    // the movie.
    double time = record.mStartedFrom + Seconds(sysGetMilliseconds() - record.mStartedAt);
    if (time >= duration) {
        // The new round begins at exactly 0; what the clock ran past the end is dropped.
        record.mStartedFrom = 0;
        record.mStartedAt = sysGetMilliseconds();
        time = 0;
        StartSound(record);
    }
    record.mAdvance = false;
    if (RenderAt(record, time)) Redraw(record);
}

void RMovie::StartSound(MovieObj& record) {
    if (!record.mSound || record.mHidden) return;
    SilenceSound(record.mSound.get());
    // Placed before it starts, since a playing sound cannot be moved.
    (void)record.mSound->Play(true, static_cast<std::uint32_t>(std::max(record.mTime, 0.0) * 1000));
}

void RMovie::Redraw(MovieObj& record) {
    if (record.mSprite) record.mSprite->Invalidate();
}

}  // namespace Tintora
