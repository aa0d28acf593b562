#include "Gravix/audio/players/GXSoundPlayer.h"

#include "Gravix/additions/CANotificationCenter.h"
#include "Gravix/audio/units/QNDStereoPanUnit.h"

namespace {

constexpr Status kBadSpatialType = -222222;
constexpr std::int64_t kFramesPerStep = 1024;
// The width of the space spans the middle half of the pan range.
constexpr float kLeftmostPan = 0.25F;
constexpr float kPanRange = 0.5F;

}  // namespace

GXSoundPlayer::GXSoundPlayer(const ChildInfo& info) : AUMixedPlayer(info) {
    InitializeGraph();
    CANotificationCenter::GetDefaultCenter().AddObserver(
        this, [this](const CANotification&) { SetSpatialType(mSpatialType); }, kGXSpatialEnableDidChange);
    ResetPlacement();
}

GXSoundPlayer::~GXSoundPlayer() {
    CANotificationCenter::GetDefaultCenter().RemoveObserver(this);
    CloseGraph();
}

void GXSoundPlayer::AttachToRoot() {
    AUMixedPlayer::AttachToRoot();
    ResetPlacement();
}

void GXSoundPlayer::ResetPlacement() {
    const CAMutex::Locker locker(mPlacementGuard);
    mSpace = audioGetSpatialSpace();
    mX = static_cast<float>(mSpace.left + mSpace.right) / 2;
    mStep.reset();
    mFrameCount = 0;
}

void GXSoundPlayer::SetSpatialType(int type) {
    if (!audioIsSpatialEnabled()) type = kAudioPlain;
    if (type != kAudioPlain && type != kAudioFollowsPointer && type != kAudioStaysInPlace)
        throw CAException(kBadSpatialType);
    const std::scoped_lock lock(ActionGuard());
    if (mSpatialType.exchange(type) != kAudioPlain && type == kAudioPlain) SetBusPan(QNDStereoPanUnit::kCentre);
    SetPanEnabled(type != kAudioPlain);
    if (type == kAudioFollowsPointer && IsLooping()) SetBuffered(false);
}

void GXSoundPlayer::SetFirstPosition(Point position) {
    const CAMutex::Locker locker(mPlacementGuard);
    mStep.reset();
    if (mSpatialType != kAudioPlain) PlaceAt(static_cast<float>(position.x));
}

void GXSoundPlayer::SetSecondPosition(Point position) {
    const CAMutex::Locker locker(mPlacementGuard);
    const float steps = static_cast<float>(GetEndPosition() - GetPosition()) / kFramesPerStep;
    mStep = steps > 0 ? (static_cast<float>(position.x) - mX) / steps : 0;
    mFrameCount = 0;
}

void GXSoundPlayer::StepPlacement(std::int64_t frames) {
    if (mSpatialType == kAudioPlain) return;
    const CAMutex::Locker locker(mPlacementGuard);
    if ((mFrameCount += frames) <= kFramesPerStep) return;
    mFrameCount = 0;
    if (mStep)
        PlaceAt(mX + *mStep);
    else if (mSpatialType == kAudioFollowsPointer)
        PlaceAt(static_cast<float>(audioGetTrackingPoint().x));
}

void GXSoundPlayer::PlaceAt(float x) {
    mX = x;
    const auto width = static_cast<float>(mSpace.right - mSpace.left);
    if (width <= 0) return;
    const float pan = kLeftmostPan + kPanRange * std::clamp((x - static_cast<float>(mSpace.left)) / width, 0.0F, 1.0F);
    SetBusPan(pan);
    SetPan(pan);
}
