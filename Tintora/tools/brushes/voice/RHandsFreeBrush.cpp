/*
 * Moves and paints a voice brush on idle passes, with a small simulation in place of the mouse.
 * Activate starts listening in the middle of the area and registers mTicker, whose Idle leads
 * through IdleStep to Track. Track turns loudness and pitch into a push, adds gravity and friction
 * to get a velocity, and hands the new position to DrawSegment. PaintAt keeps the brush on the
 * canvas through MoveBrushBy, which writes the place reached back into mPosition for the next
 * step.
 */
#include "Tintora/tools/brushes/voice/RHandsFreeBrush.h"

#include <cmath>
#include <numbers>

#include "Gravix/Sources/OS/sysServices.h"
#include "Tintora/Sources/vDriver/vdScreen.h"
#include "Tintora/application/hosts/MainWindow.h"
#include "Tintora/document/CurrentDocuments.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/tools/framework/ToolSection.h"

namespace Tintora {
namespace {

using enum VoiceDots;
using platform::PointF;

constexpr VoiceDots kDots[RHandsFreeBrush::kCount] = {
    kDotsByPitch,   kRingsByLoudness, kThickRingsWhenHeard, kInvertedByShake,     kDotForEachBand,
    kSquashedRings, kRingForEachBand, kScatteredRings,      kScatteredInversions, kLine};
constexpr double kTopSpeed = 50;

Point PolarToCartesian(int distance, int degrees) {
    const double angle = degrees * std::numbers::pi / 180;
    return {static_cast<int>(distance * std::cos(angle)), static_cast<int>(distance * std::sin(angle))};
}

// How far the span from `low` to `high` must move to lie between `first` and `end`.
int Correction(int low, int high, int first, int end) {
    // For a canvas from 0 to 100, a span from 95 to 105 gets 100 - 1 - 105 = -6 and ends at 99.
    return low < first ? first - low : high > end ? end - 1 - high : 0;
}

}  // namespace

RHandsFreeBrush::RHandsFreeBrush(int toolNumber) : RVoiceBrush(toolNumber, kDots[toolNumber - tool::kTouchless1], 1) {}

void RHandsFreeBrush::LoadSettings(int toolNumber) {
    const ToolSection section = ToolSection::Parameters(toolNumber);
    section.Read("accelerationBias", mAccelerationBias);
    section.Read("gravityBias", mGravityBias);
    section.Read("gravityTime", mGravityTime);
    section.Read("gravityRange", mGravityRange);
    section.Read("dampBias", mDampBias);
    section.Read("wrap", mWrap);
    RVoiceBrush::LoadSettings(toolNumber);
}

ToolResult RHandsFreeBrush::Activate(dcPortID port, const Rect& area) {
    // A second call must not register the ticker again or throw the brush back to the middle.
    if (mActive) return ToolResult::kReady;
    RVoiceBrush::Activate(port, area);
    dcRegion dirty;
    BeginListening(area.Center(), dirty, ToolSettings());
    mPosition = PointF::From(area.Center());
    mStepTime = sysGetMilliseconds();
    mTicker.Register(RInputObject::kIdleEvents);
    return ToolResult::kReady;
}

// The brush falls and listens on every pass, silence or not.
void RHandsFreeBrush::Ticker::Idle(std::uint32_t /*now*/) {
    sysIdleKeepPace();
    brush.IdleStep();
}

// Leaves mActive and the microphone on, unlike RVoiceBrush::MouseUp, so the brush goes on after a
// click.
bool RHandsFreeBrush::MouseUp(Point /*point*/, dcRegion& /*dirty*/) {
    EndStrokeDisplay();
    return true;
}

void RHandsFreeBrush::IdleStep() {
    const MainWindow* window = MainWindow::Find();
    if (!window || window->IsBusy()) return;
    dcRegion dirty;
    Track(mLastPoint, dirty);
    const Rect changed = dirty.bounds().Intersection(mClipBounds);
    if (changed.IsEmpty()) return;
    vdInvalRect(changed);
    if (RPage* page = GetCurrentPage()) page->SetModified(true);
}

void RHandsFreeBrush::Track(Point /*point*/, dcRegion& dirty) {
    Listen();
    if (!IsListening()) return;
    MeasureVoice(0);
    const std::uint32_t now = sysGetMilliseconds();
    // A heard voice steps on every poll, silence only after more than mGravityTime. The signed
    // difference stays right when the unsigned clock wraps to 0.
    if (IsSilent() && static_cast<std::int32_t>(now - mStepTime) <= mGravityTime) return;
    mStepTime = now;
    ChooseVoiceColor(1);

    // Silence has amplitude 0 and gives no push, so gravity and friction act alone. A frequency of
    // 450 steers to 90 degrees, which is down.
    const Point push = PolarToCartesian(static_cast<int>(mAmplitude), static_cast<int>(mFrequency) % 360);
    const PointF gravity = GetGravity();
    mVelocity = {Accelerate(mVelocity.x, gravity.x, push.x, GetHorizontalAcceleration()),
                 Accelerate(mVelocity.y, gravity.y, push.y, GetVerticalAcceleration())};
    mPosition = {mPosition.x + mVelocity.x, mPosition.y + mVelocity.y};
    DrawSegment(mLastPoint, {static_cast<int>(mPosition.x), static_cast<int>(mPosition.y)}, dirty, false);
}

PointF RHandsFreeBrush::GetGravity() const {
    const Point center = mCanvasRect.Center();
    const PointF away{center.x - mPosition.x, center.y - mPosition.y};
    const double distance = std::hypot(away.x, away.y);
    // Distance counts here and again in `away`, so gravity grows with its square: at a bias of 1,
    // a distance of 100 gives 0.1 * 100 = 10, and 200 gives 40.
    const double pull = distance > mGravityRange ? 0.001 * mGravityBias * distance : 0;
    return {pull * away.x, pull * away.y};
}

double RHandsFreeBrush::Accelerate(double velocity, double gravity, int push, float acceleration) const {
    velocity = std::clamp(velocity + 0.1 * acceleration * gravity + push, -kTopSpeed, kTopSpeed);
    const double friction = mDampBias * 0.01;
    // A bias of 2 takes 0.02 off the speed. A speed no greater than the friction is kept, as
    // subtracting would turn it round.
    return velocity > friction ? velocity - friction : velocity < -friction ? velocity + friction : velocity;
}

void RHandsFreeBrush::PaintAt(int dx, int dy, dcRegion& dirty) {
    if (!mActive) return;
    MoveBrushBy(dx, dy);
    DrawDots(dirty);
}

void RHandsFreeBrush::MoveBrushBy(int dx, int dy) {
    const Rect brush = mBrushRect.Offset(dx, dy);
    const Rect& canvas = mCanvasRect;
    Point jump;
    if (mWrap != 0) {
        const int across = canvas.Width() - mSize;
        jump.x = brush.left < canvas.left ? across : brush.right > canvas.right ? -across : 0;
        jump.y = brush.top < canvas.top ? canvas.Height() : brush.top > canvas.bottom ? -canvas.Height() : 0;
        mLastPoint += {jump.x != 0 ? jump.x : dx, jump.y != 0 ? jump.y : dy};
    } else {
        jump = {Correction(brush.left, brush.right, canvas.left, canvas.right),
                Correction(brush.top, brush.bottom, canvas.top, canvas.bottom)};
        mLastPoint += Point{dx, dy} + jump;
    }
    mBrushRect = brush.Offset(jump);
    // Carries the correction into the simulation, whose position would otherwise run on beyond the
    // canvas.
    mPosition = PointF::From(mLastPoint);
}

}  // namespace Tintora
