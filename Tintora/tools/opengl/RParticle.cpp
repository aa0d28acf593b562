/*
 * Animates sparks over a picture kept aside in mSavedPort. MouseDown copies the canvas there, and
 * Emit, called by it and by Track, adds sparks and registers mAnimator for idle events. Idle then
 * calls Animate, which moves the sparks, paints the dots of dead ones into the saved picture,
 * copies that over the canvas and draws the living on top. ActivateInRegion must come first, as it
 * makes the saved port.
 */
#include "Tintora/tools/opengl/RParticle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Gravix/Sources/OS/sysServices.h"
#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Utility/OffscreenPorts.h"
#include "Tintora/Sources/vDriver/vdScreen.h"
#include "Tintora/tools/opengl/GLDrawing.h"

namespace Tintora {
namespace {
constexpr std::size_t kMaxParticles = 1000;
constexpr float kPi = std::numbers::pi_v<float>;

// Each step redraws the whole canvas, and idle passes come far more often than a screen could show that.
constexpr std::uint32_t kStepMs = 15;
constexpr int kBurst = 10;
constexpr float kBurstSpread = 5;
constexpr int kLife = 60;
constexpr float kLifeSpread = 15;
constexpr float kSpeed = 3;
constexpr float kSpeedSpread = 1;
constexpr float kEndColorSpread = 0.1F;
constexpr float kStartHeight = 150;
constexpr float kGravity = 0.1F;

enum Axis { kX, kY, kHeight };

float PlusOrMinus(ToolRandom& random, float spread) {
    return spread * (2 * random.Next() - 1);
}

dcColor ToColor(const std::array<float, 3>& shares) {
    const auto level = [](float share) { return static_cast<int>(std::clamp(share, 0.0F, 1.0F) * 255); };
    return {level(shares[0]), level(shares[1]), level(shares[2])};
}

}  // namespace

RParticle::RParticle() : RGLTool(tool::kParticle, ResourceIDOf(tool::kParticle)) {
    mParticles.reserve(kMaxParticles);
}

ToolResult RParticle::ActivateInRegion(dcPortID port, const dcRegion& region) {
    mSavedPort = CreateOffscreenPort(region.bounds());
    return RGLTool::ActivateInRegion(port, region);
}

// With life at 0, Animate turns each spark into a dot where it is and wipes the flying ones off
// the canvas. This has to happen before MouseDown copies the canvas, or sparks still drawn there
// would be saved as part of the picture.
void RParticle::PrepareStroke() {
    for (Particle& particle : mParticles) particle.life = 0;
    Animate();
}

void RParticle::MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) {
    RTool::MouseDown(point, dirty, settings);
    (void)dcCopyBits(mSavedPort.id(), mWorkPort, mClipBounds, mClipBounds);
    Emit(point);
    PlayFeedback(ToolFeedback::kBrush);
}

// The region goes unused because nothing is painted here; Animate invalidates the whole of
// mClipBounds.
void RParticle::Track(Point point, dcRegion& /*dirty*/) {
    if (sysGetMilliseconds() - mLastBurstTime >= kStepMs) Emit(point);
    mLastPoint = point;
}

void RParticle::Emit(Point point) {
    // When Next() gives 0.75 the spread is 2.5, cut to 2, so 12 sparks. Once kMaxParticles are
    // flying, the rest of a burst is dropped.
    const int count = kBurst + static_cast<int>(PlusOrMinus(Random(), kBurstSpread));
    for (int i = 0; i < count && mParticles.size() < kMaxParticles; ++i) AddParticle(point);
    mLastBurstTime = sysGetMilliseconds();
    mAnimator.Register(RInputObject::kIdleEvents);
}

void RParticle::AddParticle(Point point) {
    // At a right angle a spark flies straight at the viewer and stays on its spot; a tilt turns
    // speed into drift. With mSize 10 and a speed of 3, the drift is at most 3 * sin(10 degrees),
    // about 0.52 pixels a step.
    const float pitch = kPi / 2 + PlusOrMinus(Random(), static_cast<float>(mSize) * kPi / 180);
    const float yaw = PlusOrMinus(Random(), 2 * kPi);
    const float speed = kSpeed + PlusOrMinus(Random(), kSpeedSpread);

    Particle& particle = mParticles.emplace_back();
    particle.position = {static_cast<float>(point.x), static_cast<float>(point.y), kStartHeight};
    particle.velocity = {-std::sin(yaw) * std::cos(pitch) * speed, std::cos(yaw) * std::cos(pitch) * speed,
                         std::sin(pitch) * speed};
    // Must be set before the colour steps, which divide by it.
    particle.life = kLife + static_cast<int>(PlusOrMinus(Random(), kLifeSpread));

    const dcColor& chosen = mSettings.colour;
    const Triple end{chosen.red / 255.0F, chosen.green / 255.0F, chosen.blue / 255.0F};
    for (std::size_t i = 0; i < end.size(); ++i) {
        // Red 255 starts at 0 and gains about 1/60 a step over a life of 60, to arrive as the
        // spark dies. The random spread can carry it past 0 or 1, which ToColor clamps.
        particle.color[i] = 1 - end[i];
        particle.colorStep[i] =
            (end[i] + PlusOrMinus(Random(), kEndColorSpread) - particle.color[i]) / static_cast<float>(particle.life);
    }
}

bool RParticle::UpdateParticle(Particle& particle) {
    // Tested before the move, so a spark is drawn once at its last place before it becomes a dot.
    // Rising at 3 it would land after 94 steps, beyond the longest life of 75; landing first takes
    // a slow, slanted spark.
    if (particle.life <= 0 || particle.position[kHeight] <= 0) {
        (void)dcSetPixel(static_cast<int>(particle.position[kX]), static_cast<int>(particle.position[kY]),
                         ToColor(particle.color));
        return false;
    }
    for (std::size_t i = 0; i < particle.position.size(); ++i) {
        particle.position[i] += particle.velocity[i];
        particle.color[i] += particle.colorStep[i];
    }
    particle.velocity[kHeight] -= kGravity;
    --particle.life;
    return true;
}

void RParticle::Animator::Idle(std::uint32_t now) {
    sysIdleKeepPaceFor(lastStepTime + kStepMs, now);
    if (now - lastStepTime < kStepMs) return;
    // Counting from now means that a late pass is not made up for: the sparks slow down instead of
    // jumping.
    lastStepTime = now;
    tool.Animate();
}

void RParticle::Animate() {
    // The step in which the last spark dies still has to copy its dot to the canvas, so the
    // animator is unregistered one step later.
    if (mParticles.empty()) return mAnimator.Unregister();
    {
        const dcPortScope saved(mSavedPort);
        auto kept = mParticles.begin();
        // The write position never passes the read position, so the survivors close up in place
        // and in order.
        for (Particle& particle : mParticles)
            if (UpdateParticle(particle)) *kept++ = particle;
        mParticles.erase(kept, mParticles.end());
    }
    (void)dcCopyBits(mWorkPort, mSavedPort.id(), mClipBounds, mClipBounds);
    if (!mParticles.empty()) DrawParticles();
    vdInvalRect(mClipBounds);
}

void RParticle::DrawParticles() const {
    const GLDrawing gl(mWorkPort, mClipBounds);
    if (!gl) return;
    gl->glBegin(GL_POINTS);
    for (const Particle& particle : mParticles) {
        gl.SetColor(ToColor(particle.color));
        gl->glVertex2d(particle.position[kX], particle.position[kY]);
    }
    gl->glEnd();
}

}  // namespace Tintora
