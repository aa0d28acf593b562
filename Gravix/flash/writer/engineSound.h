#pragma once

#include "Gravix/flash/records/soundReference.h"
#include "Gravix/flash/tags/tagDefineSound.h"

namespace swf {

// Makes an uncompressed Flash sound, at a rate that the format has, of a sound in the engine's chunked format, and
// puts its loop into `start`.
[[nodiscard]] Status convertEngineSound(ByteSpan engineSound, tagDefineSound& definition, soundReference& start);

}  // namespace swf
