/*
 * Places a sound and moves it in steps counted in rendered frames. StartMotion has to run before
 * StepMotion, because it works out the step that is then added each time. The placing calls and
 * the render-time steps share one lock and one frame count, and each move goes through MoveTo,
 * which keeps the pan unit in line with the half mixer.
 */
#include "Gravix/audio/players/GXSpatialSoundPlayer.h"

#include "Gravix/audio/graphs/AU2DHalfMixer.h"
#include "platform/events/EventLoop.h"

void GXSpatialSoundPlayer::SetSpatialType(int type) {
    GXSoundPlayer::SetSpatialType(type);
    // A plain type does not overwrite the last real placement. ApplyFirstPosition hands that
    // placement back to the half mixer, which StartMotion had set to kAudioStaysInPlace for the
    // glide.
    if (type == kAudioFollowsPointer || type == kAudioStaysInPlace) mMixerType = type;
}

void GXSpatialSoundPlayer::RequireSpatialType() const {
    if (mSpatialType == kAudioPlain) throw CAException(kBadSpatialTypeError);
}

void GXSpatialSoundPlayer::ApplySpatialType() {
    const int type = mSpatialType;
    if (type != kAudioFollowsPointer && type != kAudioStaysInPlace) throw CAException(kBadSpatialTypeError);
    const CAMutex::Locker locker(mPlacementGuard);
    mMixerType = type;
    HalfMixer().SetSpatialType(mMixerType);
}

void GXSpatialSoundPlayer::ApplyFirstPosition() {
    RequireSpatialType();
    const CAMutex::Locker locker(mPlacementGuard);
    MoveTo(platform::PointF::From(mFirstPosition));
    HalfMixer().SetSpatialType(mMixerType);
}

// A sound with no frames left stays where it is.
void GXSpatialSoundPlayer::StartMotion() {
    RequireSpatialType();
    const CAMutex::Locker locker(mPlacementGuard);
    const double remaining = static_cast<double>(GetEndPosition() - GetPosition()) / kFramesPerStep;
    const platform::PointF from = HalfMixer().GetPosition();
    const platform::PointF to = platform::PointF::From(mSecondPosition);
    // With 10240 frames left and 100 points to go, remaining is 10 and each step is 10 points.
    mStep =
        remaining > 0 ? platform::PointF{(to.x - from.x) / remaining, (to.y - from.y) / remaining} : platform::PointF{};
    mFrameCount = 0;
    HalfMixer().SetSpatialType(kAudioStaysInPlace);
}

// Frames beyond the step are dropped, not carried over.
bool GXSpatialSoundPlayer::CountFrames(std::uint32_t frames) {
    mFrameCount += frames;
    // Slices of 512 frames count 512, 1024, 1536, so the third one brings the move.
    if (mFrameCount <= kFramesPerStep) return false;
    mFrameCount = 0;
    return true;
}

void GXSpatialSoundPlayer::StepMotion(std::uint32_t /*notification*/, std::uint32_t frames) {
    RequireSpatialType();
    const CAMutex::Locker locker(mPlacementGuard);
    if (!CountFrames(frames)) return;
    const platform::PointF at = HalfMixer().GetPosition();
    MoveTo({at.x + mStep.x, at.y + mStep.y});
}

void GXSpatialSoundPlayer::StepTracking(std::uint32_t /*notification*/, std::uint32_t frames) {
    RequireSpatialType();
    const CAMutex::Locker locker(mPlacementGuard);
    if (!CountFrames(frames)) return;
    Point point{};
    if (audioGetTrackingPoint(&point) != kNoError) point = platform::MousePosition();
    MoveTo(platform::PointF::From(point));
}

void GXSpatialSoundPlayer::MoveTo(const platform::PointF& position) {
    AU2DHalfMixer& halfMixer = HalfMixer();
    halfMixer.SetPosition(position);
    if (IsPanEnabled()) SetPan(halfMixer.mPan);
}
