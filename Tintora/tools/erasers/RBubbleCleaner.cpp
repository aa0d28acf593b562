/*
 * Washes the picture out with translucent white shapes, drawn one at a time from the idle passes.
 * Idle decides when a wave is due, NextWave draws it or calls Stop, and Stop fills the area with
 * solid white and leads to Finish. The clock starts at Install, not at the click, so a wash begun
 * more than two seconds after Install is wiped without showing a wave.
 */
#include "Tintora/tools/erasers/RBubbleCleaner.h"

#include <array>

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Interface/panels/EaselMessage.h"
#include "Tintora/Sources/vDriver/vdScreen.h"
#include "Tintora/tools/framework/ToolNumber.h"
#include "platform/graphics/Canvas.h"

namespace Tintora {
namespace {

using namespace std::chrono_literals;

constexpr auto kFirstWaveDelay = 200ms;
constexpr auto kWaveInterval = 110ms;
// Ten waves and the wipe need at least 200 + 10 * 110 = 1300 ms, so this limit matters only when
// idle passes come late.
constexpr auto kLongestWash = 2s;
// Overlapping waves add up: where three have passed, 0.7 * 0.7 * 0.7, about a third, of the old
// contrast is left.
constexpr double kWaveOpacity = 0.3;

// In the unit square with y upwards: a start, a line and two cubic curves.
using Wave = std::array<platform::PointF, 8>;
// Some points lie beyond 1, which is fine because DrawWave clips to the area.
constexpr Wave kWaves[] = {
    {{{0, 0}, {0, 0.25}, {0.25, 0.35}, {0.75, 0.39}, {0.98, 0.43}, {0.8, 0.2}, {0.7, 0.14}, {0.55, 0}}},
    {{{0, 0}, {0, 0.3}, {0.25, 0.3}, {0.75, 0.46}, {0.98, 0.48}, {0.9, 0.2}, {0.8, 0.14}, {0.65, 0}}},
    {{{0, 0}, {0, 0.3}, {0.5, 0.6}, {0.95, 0.72}, {0.98, 0.52}, {0.95, 0.2}, {0.85, 0.14}, {0.75, 0}}},
    {{{0, 0}, {0, 0.7}, {0.55, 1}, {0.9, 1.05}, {1, 0.6}, {0.98, 0.2}, {0.92, 0.14}, {0.85, 0}}},
    {{{0, 0}, {0, 1}, {0.32, 1}, {0.65, 1}, {0.93, 1}, {1.02, 0.7}, {1.02, 0.25}, {0.93, 0}}},
    {{{0, 0}, {0, 1}, {0.32, 1}, {0.65, 1}, {0.95, 1}, {1.015, 0.68}, {1.015, 0.3}, {0.95, 0}}},
    {{{0, 0}, {0, 1}, {0.32, 1}, {0.65, 1}, {0.97, 1}, {1.01, 0.67}, {1.01, 0.33}, {0.97, 0}}},
    {{{0, 0}, {0, 1}, {0.33, 1}, {0.67, 1}, {1, 1}, {1, 0.67}, {1, 0.33}, {1, 0}}},
    {{{0, 1}, {1, 1}, {1, 0.67}, {1, 0.33}, {1, 0.2}, {0.5, 0.1}, {0.2, 0.4}, {0, 1}}},
    {{{0, 1}, {1, 1}, {1, 0.67}, {1, 0.33}, {1, 0}, {0, 0}, {0, 0}, {0, 0.7}}},
};

}  // namespace

RBubbleCleaner::RBubbleCleaner(CListener* owner) : REraser(owner, tool::kWaterCleaner) {}

void RBubbleCleaner::Install(const Rect& area) {
    REraser::Install(area);
    mStartTime = mLastWaveTime = platform::Now();
    mWave = 0;
}

void RBubbleCleaner::Idle(std::uint32_t now) {
    REraser::Idle(now);
    const platform::Duration time = platform::Now();
    if (!IsBusy() || time - mStartTime <= kFirstWaveDelay || time - mLastWaveTime <= kWaveInterval) return;
    // Takes the present time rather than the time the wave was due, so late passes are not
    // followed by a burst of waves.
    mLastWaveTime = time;
    NextWave(time - mStartTime);
}

void RBubbleCleaner::NextWave(platform::Duration elapsed) {
    if (elapsed > kLongestWash || mWave == std::ssize(kWaves))
        Stop();
    else
        DrawWave(mWave++);
}

void RBubbleCleaner::DrawWave(int wave) const {
    const dcCanvasScope canvas(GetPicture(), false);
    if (!canvas) return;
    const Wave& p = kWaves[wave];
    // The clip is given in picture coordinates, so it comes before the transform. The negative
    // scale turns y upwards: in an area of 400 by 300 at the origin, (0.5, 0.25) lands at (200,
    // 225).
    canvas->ClipToRect(mArea);
    canvas->Translate(mArea.left, mArea.bottom);
    canvas->Scale(mArea.Width(), -mArea.Height());
    canvas->SetOpacity(kWaveOpacity);
    canvas->Fill(platform::Path().MoveTo(p[0]).LineTo(p[1]).CurveTo(p[2], p[3], p[4]).CurveTo(p[5], p[6], p[7]).Close(),
                 kDcWhite.pixel());
    if (IsOnTheScreen()) vdInvalRect(mArea);
}

void RBubbleCleaner::Finish() {
    // The base goes first, so the owner hears of the end when IsBusy is already false.
    REraser::Finish();
    SendTo(mOwner, EaselMessage::kEraseEnded);
}

}  // namespace Tintora
