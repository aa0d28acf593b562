// What stands between media files and the program: the sound files it can read and their conversion into the
// engine's own sound through a temporary AIFF file, and the movies that pages keep inside their files.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Gravix/BasicTypes.h"
#include "Gravix/Sources/OS/tString.h"

namespace platform {
class MovieReader;
class Value;
}  // namespace platform

struct resObject;

namespace Tintora {

class RFile;
class RGVXFile;
struct ImportedMedia;

// Opens the movie of resource (`id`, 'tMOV') where it lies in the archive's file, which keeps the resource locked in
// place in `lock` while the movie plays. 0; 1 when the resource holds no movie that can be read, or the archive's
// error. On failure nothing stays locked.
[[nodiscard]] Status OpenMovieFromArchive(RGVXFile& archive, int id, std::unique_ptr<platform::MovieReader>& movie,
                                          resObject& lock);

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
