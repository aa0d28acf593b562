/*
 * Carries one screen object through one step: it marks the old area dirty, schedules the next
 * step, reads script commands up to the end of the step, and works out the cels and the area to
 * draw. The first step starts the animation instead of repairing an old area. Results go into the
 * object; the stepper keeps only whether cels were met and how many. These are not reset, so a
 * stepper serves a single step.
 */
#include "Tintora/Sources/vDriver/vdStepper.h"

#include "Tintora/Sources/vDriver/vdAnimationStore.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/application/layout/RSmartLayout.h"

namespace Tintora {
namespace {

using Op = vdFrameRecord::Op;

// Indexes of vObject::cueWords.
constexpr int kLoopWaits = 0;
constexpr int kFirstCue = 1;
constexpr int kSecondCue = 2;

}  // namespace

void vdStepper::step(dcRegion& dirty) {
    if (mObject.firstStepPending) {
        begin();
    } else if (!advance(dirty)) {
        return;
    }
    mObject.changed = true;
    if (mObject.flags & vObject::kAreaIsRegion && !mObject.region) mObject.region.emplace();
    if (mObject.recordIndex < 0) return;

    interpret();
    // A step without cels leaves the parts and bounds of the step before as they are.
    mObject.emptyStep = !mMetCels;
    if (mMetCels) settleCels();
}

void vdStepper::begin() {
    mObject.playAnimation();
    if (mObject.flags & (vObject::kStopAfterFirstStep | vObject::kStopEveryStep)) mObject.running = false;
}

bool vdStepper::advance(dcRegion& dirty) {
    const std::uint32_t flags = mObject.flags;
    // An object resting on its last frame keeps its picture, so its area is not dirtied, but steps
    // are still scheduled until its sounds have ended.
    const bool resting = mObject.scriptEnded && flags & vObject::kStopAtEnd;
    if (!resting && !(flags & vObject::kKeepOldArea)) mObject.addAreaTo(dirty);
    mObject.scheduleStep();

    if (resting) {
        if (flags & vObject::kIgnoreSoundEnds || cuedSoundsEnded()) {
            mObject.running = false;
            if (mObject.statusWord) *mObject.statusWord = vObject::kStopped;
            mObject.notify(vObject::kStopped);
        }
        return false;
    }
    // Rewinds for the next round. With kLoopWaits set, the script stays ended until both cue words
    // are non-zero.
    if (mObject.scriptEnded && (!mObject.cueWords[kLoopWaits] || cuedSoundsEnded())) {
        mObject.scriptEnded = false;
        mObject.scriptOffset = vdFrameRecord::kScriptOffset;
    }
    if (flags & vObject::kStopEveryStep) mObject.running = false;
    return true;
}

bool vdStepper::cuedSoundsEnded() const {
    return mObject.cueWords[kFirstCue] != 0 && mObject.cueWords[kSecondCue] != 0;
}

void vdStepper::interpret() {
    // A notice may start another sequence or unload this one, so both are checked again at each command.
    const unsigned playCount = mObject.mPlayCount;
    while (playCount == mObject.mPlayCount) {
        const std::optional<vdFrameRecord> record = gDriver->animations->record(mObject.recordIndex);
        if (!record) return;
        const Command command = record->commandAt(mObject.scriptOffset);
        // Moved on before the command runs, or a sequence started by a notice would have its own
        // offset overwritten.
        mObject.scriptOffset = command.next;
        if (!perform(*record, command)) return;
    }
}

bool vdStepper::perform(const vdFrameRecord& record, const Command& command) {
    switch (command.op) {
        case Op::kEnd:
            endScript();
            return false;
        case Op::kEndStep:
            // Looks ahead so that the end is told with the last frame, not one step later.
            if (record.commandAt(command.next).op == Op::kEnd) endScript();
            return false;
        case Op::kCels:
            listCels(record, command);
            break;
        case Op::kSound:
            // The sum wraps at 16 bits: operand 65535 with animation 100 gives 65635, which
            // becomes sound 99.
            cueSound(static_cast<std::uint16_t>(record.operand(command, 0) + record.animationId()),
                     record.operand(command, 1));
            break;
        case Op::kPeriod:
            if (mObject.periodSettable) mObject.period = mObject.savedPeriod = record.operand(command, 0);
            break;
        case Op::kNotify:
            mObject.notify(static_cast<std::int16_t>(record.operand(command, 1)));
            break;
        case Op::kWaitForSounds:
            mObject.cueWords[kLoopWaits] = 1;
            break;
        case Op::kTag:
            mObject.frameTag = record.operand(command, 0);
            break;
    }
    return true;
}

void vdStepper::endScript() {
    // Set before the notice, so that whatever its receiver starts is not marked as ended
    // afterwards.
    if (mObject.statusWord) *mObject.statusWord = vObject::kScriptEnded;
    mObject.scriptEnded = true;
    mObject.notify(vObject::kScriptEnded);
}

void vdStepper::listCels(const vdFrameRecord& record, const Command& command) {
    mMetCels = true;
    // Several cel commands in one step add to the same list; entries beyond the room in parts are
    // dropped.
    for (int i = 0; i < command.entryCount && mCelCount < mObject.parts.size(); ++i) {
        const auto [cel, offset] = record.entry(command, i);
        mObject.parts[mCelCount++] = {cel, drawingPoint() + offset};
    }
    // A list that does not fill parts is closed by cel 0.
    if (mCelCount < mObject.parts.size()) mObject.parts[mCelCount].cel = 0;
}

void vdStepper::cueSound(int soundId, int cue) {
    if (!gDriver->soundEnabled || soundId == 0) return;
    vObject::SoundPlacement& placement = mObject.soundPlacement;
    vdSoundRequest request{.owner = cue == kFirstCue ? mObject.id : mObject.id | kSecondVoice,
                           .spatialKind = placement.kind,
                           .position = placement.position};
    if (placement.kind == vObject::SoundPlacement::kOnScreen && !placement.position) {
        request.position = gDriver->layout.LayoutToWindow(drawingPoint());
    }
    if (drawingPoint() == Point{}) placement.kind = vObject::SoundPlacement::kPlain;
    if (!(mObject.flags & vObject::kIgnoreSoundEnds) && cue < std::ssize(mObject.cueWords)) {
        request.doneWord = &mObject.cueWords[cue];
    }

    // The word is set afterwards, because asking again for a sound marks its last request as interrupted.
    const bool queued = vdPlaySound(soundId, request);
    // A sound that was not queued counts as over at once, or a waiting script would wait for it.
    if (request.doneWord) *request.doneWord = queued ? 0 : kSoundInterrupted;
}

void vdStepper::settleCels() {
    // The procedure sees the positions before registration is taken off, and this step's tag,
    // which is cleared once it returns.
    if (mObject.framePartProc && !mObject.deleteMark) mObject.call(mObject.framePartProc);
    mObject.frameTag = 0;

    Rect bounds;
    if (mObject.region) mObject.region.emplace();
    for (vObject::Part& part : mObject.listedParts()) {
        // With a part at (100, 50) and a registration of (10, 20), the cel lands at (90, 30), and
        // the area is measured from there.
        part.position -= gDriver->animations->registration(mObject.slotIndex, part.cel);
        const Rect rect = mObject.partRect(part);
        bounds = bounds.Union(rect);
        if (mObject.region) dcUnionRegionRect(*mObject.region, rect);
    }
    mObject.bounds = mObject.clipToRect ? bounds.Intersection(mObject.clipRect) : bounds;
}

}  // namespace Tintora
