// What stands between media files that come in and the engine's audio: the sound files it can read, and their
// conversion into the engine's own sound through a temporary AIFF file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Gravix/BasicTypes.h"
#include "Gravix/Sources/OS/tString.h"

namespace platform {
class Value;
}

namespace Tintora {

class RFile;
struct ImportedMedia;

// The extensions, in lower case, of the sound files that can be read; empty when they cannot be had.
std::vector<std::string> GetSupportedAudioFileTypes();

// Plays the file's sound into a temporary AIFF file of the engine's own format and reads that as the engine's sound:
// only the part between the options' "kStartTimePercentKey" and "kStopTimePercentKey", faded in up to
// "kFadeInStopPercentKey" and out from "kFadeOutStartPercentKey" (the whole sound, unfaded, without them). A sound
// that cannot be read, or is too long for a page, is refused with its reason in `errorText`. Throws CAException when
// the temporary file cannot be named or written.
[[nodiscard]] Status ImportAudioAsAIFF(const RFile& source, ImportedMedia& media, std::uint32_t& size,
                                       tString* errorText, const platform::Value* options);

}  // namespace Tintora
