/*
 * Reads and writes a reference to a sound, where a byte of flags says which optional fields
 * follow. Both methods take the fields in the same order, so a change to one needs its match in
 * the other. An id of 0 ends the data at once.
 */
#include "Gravix/flash/records/soundReference.h"

namespace swf {

soundReference soundReference::read(stream& in) {
    soundReference sound{in.readU16()};
    if (sound.soundId == 0) return sound;
    sound.flags = in.readU8();
    if (sound.flags & kHasInPoint) sound.inPoint = in.readU32();
    if (sound.flags & kHasOutPoint) sound.outPoint = in.readU32();
    if (sound.flags & kHasLoops) sound.loopCount = in.readU16();
    // Without the flag the envelope stays empty, and the loop below reads nothing.
    if (sound.flags & kHasEnvelope) sound.envelope.resize(in.readU8());
    for (envelopePoint& at : sound.envelope) at = {in.readU32(), in.readU16(), in.readU16()};
    return sound;
}

void soundReference::write(stream& out) const {
    out.writeU16(soundId);
    if (soundId == 0) return;
    out.writeU8(flags);
    if (flags & kHasInPoint) out.writeU32(inPoint);
    if (flags & kHasOutPoint) out.writeU32(outPoint);
    if (flags & kHasLoops) out.writeU16(loopCount);
    if (!(flags & kHasEnvelope)) return;
    out.writeU8(envelope.size());
    for (const envelopePoint& at : envelope) {
        out.writeU32(at.position);
        out.writeU16(at.leftLevel);
        out.writeU16(at.rightLevel);
    }
}

}  // namespace swf
