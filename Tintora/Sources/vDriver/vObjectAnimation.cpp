/*
 * Starts an object's animation and carries it from frame to frame. playAnimation finds the
 * sequence, sets the position and makes the first step due at once; step, the default pre-draw
 * procedure, asks the timer procedure and hands the work to vdStepper; draw paints the listed
 * parts. Times are milliseconds compared with the driver's clock, and kNever parks an object, so
 * computed due times avoid that value.
 */
#include "Gravix/Sources/OS/sysServices.h"
#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Text/RTextDrawingObject.h"
#include "Tintora/Sources/vDriver/vdAnimationStore.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/Sources/vDriver/vdStepper.h"

namespace Tintora {
namespace {

constexpr int kCueDone = 0x0101;

// A real time that happens to equal the parking value must still come.
std::uint32_t DueAt(std::uint32_t time) {
    return time == vObject::kNever ? time + 1 : time;
}

}  // namespace

void vObject::notify(int notice) {
    if (completionProc && !deleteMark) call(completionProc, notice);
}

void vObject::playAnimation(int sequenceId, CompletionProc completion, bool replace) {
    if (!gDriver) return;
    // The old completion hears kReplaced before a new one takes its place. `running` starts out
    // true, so firstStepPending keeps a fresh object from reporting a replacement.
    if (running && !firstStepPending) notify(kReplaced);
    if (completion) completionProc = std::move(completion);
    ++mPlayCount;
    cueWords = {0, kCueDone, kCueDone};
    if (!chooseSequence(sequenceId != 0 ? sequenceId : animationId)) {
        parts.front().cel = 0;
        scriptOffset = vdFrameRecord::kScriptOffset;
        running = false;
        notify(kStopped);
        updateCompanions();
        return;
    }

    const std::optional<vdFrameRecord> record = gDriver->animations->record(recordIndex);
    if (!record) return;
    scriptOffset = vdFrameRecord::kScriptOffset;
    frameRect = record->rect();
    nextFrameTime = DueAt(sysGetMilliseconds());
    changed = true;
    scriptEnded = false;
    running = true;
    if (statusWord) *statusWord = kRunning;
    place(*record, replace);
    // chooseSequence and place both read this flag, so it is cleared only after them.
    firstStepPending = false;
    invalidate();
    // Emptied after invalidate, which still needs the old region.
    if (region) region.emplace();
}

bool vObject::chooseSequence(int sequenceId) {
    // Restarting the present sequence skips the lookup and does not stop the sounds it has
    // playing.
    if (sequenceId == animationId && !firstStepPending && recordIndex >= 0) return true;
    if (firstStepPending) bounds = {};
    animationId = sequenceId;
    vdStopOwnerSounds(id);
    const auto location = gDriver->animations->locate(sequenceId).value_or(vdAnimationStore::Location{});
    slotIndex = location.slot;
    recordIndex = location.record;
    return recordIndex >= 0;
}

void vObject::place(const vdFrameRecord& record, bool replace) {
    const auto cels = record.firstCelCommand();
    const Point firstOffset = cels ? record.entry(*cels, 0).offset : Point{};
    if (placementMode == Placement::kByFrameRect || replace) {
        // With the frame's corner at (100, 50) and a first offset of (10, 5), the origin becomes
        // (110, 55) and placementOffset (-10, -5), which together lead back to the corner.
        origin = frameRect.TopLeft() + firstOffset;
        placementOffset = -firstOffset;
        placementMode = Placement::kPlaced;
        if (firstStepPending || replace) clipRect = clipRect.Union(frameRect);
    } else if (gDriver->animations->hasRegistration(slotIndex)) {
        placementOffset = -firstOffset;
    } else {
        placementOffset = frameRect.TopLeft() - origin;
    }
}

void vObject::step(dcRegion& dirty) {
    if (!gDriver || inactive || !running) return;
    if (!timerProc || call(timerProc)) vdStepper(*this).step(dirty);
    updateCompanions();
}

void vObject::draw() {
    if (hidden || slotIndex < 0) return;
    std::optional<dcClipScope> clip;
    if (clipToRect) clip.emplace(clipRect);
    for (Part& part : listedParts()) {
        if (part.cel > vdGetCelCount(slotIndex)) {
            // A cel number beyond the count cuts the list here, for hit tests and moves too.
            part.cel = 0;
            break;
        }
        if (part.cel == Part::kSkipped) continue;
        (void)dcDrawBitmap(vdGetCelBitmap(slotIndex, part.cel), part.position.x, part.position.y, dcMode::kTransparent);
    }
    if (flags & kHasText && textObject) textObject->Draw();
}

bool vObject::isTimerDue() const {
    return gDriver && nextFrameTime != kNever && nextFrameTime <= gDriver->clock;
}

void vObject::scheduleNextFrame() {
    if (gDriver) nextFrameTime = DueAt(gDriver->clock + period);
}

void vObject::scheduleStep() {
    // Moving an object zeroes its time; counting on from there would race through every step since start-up.
    if (flags & kFixedRate && nextFrameTime != 0) {
        // A fixed rate counts from the due time, not the clock: due at 1000 with period 100 and
        // clock 1030 gives 1100, while the other branch gives 1130.
        nextFrameTime = DueAt(nextFrameTime + period);
    } else {
        scheduleNextFrame();
    }
}

}  // namespace Tintora
