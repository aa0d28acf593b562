// The bytes of a chosen picture, sound, movie or Flash file as the data of a page object or library item: the kind
// comes from the file's type, and the reader from the type or, for a file without one, from its name's extension.
// Readers show no alert: they say why in a text that their caller shows.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "Gravix/BasicTypes.h"
#include "Gravix/Sources/OS/tString.h"
#include "Gravix/resources/memory/memory.h"
#include "Tintora/Sources/vDriver/sound/SoundConversion.h"

namespace platform {
class Value;
}

namespace Tintora {

class RFile;

inline constexpr FourCC kNotImportable = "nTyp"_cc;
// A file that would make a page's file too big to keep.
inline constexpr Status kImportTooBig = 10450;

// A picture becomes 'tBMP', or 'tMBM' when `asMovable`; sounds 'tWAV', movies 'tMOV', Flash 'tSWF'.
FourCC GetResourceKindForFileType(FourCC fileType, bool asMovable);

// What a reader made of a file: a picture as an engine bitmap, anything else as the bytes that its object keeps (a
// sound in the engine's form, a movie of H.264 pictures and AAC sound, a Flash movie as it is).
struct ImportedMedia {
    Bytes data;
    OwnedHandle bitmap;
};

// Fills `media`, with `rect` and `size`, or leaves it empty with the reason in `errorText` (empty when there is nothing
// to tell). With type 0, a name whose extension no reader takes is told at once, as a notice, and gives 0.
// `options` are the music panel's, or null.
[[nodiscard]] Status ImportMediaFile(std::optional<ImportedMedia>& media, FourCC fileType, const RFile& file,
                                     Rect& rect, std::uint32_t& size, tString* errorText,
                                     const platform::Value* options);

// The readers, which ImportMediaFile chooses. Each gives its status, and data only with 0.
[[nodiscard]] Status ImportFlashFile(const RFile& file, ImportedMedia& media, Rect& rect, std::uint32_t& size,
                                     tString* errorText);
[[nodiscard]] Status ImportImageFile(const RFile& file, ImportedMedia& media, Rect& rect, std::uint32_t& size,
                                     tString* errorText);
[[nodiscard]] Status ImportMovieFile(const RFile& file, ImportedMedia& media, Rect& rect, std::uint32_t& size,
                                     tString* errorText);
// A WAV or AIFF file of the engine's own converter, read as it is.
[[nodiscard]] Status ImportWaveFile(const RFile& file, ImportedMedia& media, std::uint32_t& size, tString* errorText);
// A looping sound plays again and again until it is let go to its end.
[[nodiscard]] Status ImportAiffFile(const RFile& file, ImportedMedia& media, std::uint32_t& size, tString* errorText,
                                    bool loops = false);

// A long step of an import, which reports how far it has come, from 0 to 1, and stops when the report answers false.
using ImportStep = std::function<Status(const std::function<bool(double done)>& progress)>;
// Runs a step under a progress that the child sees, with `message`, and may cancel. The application installs its
// progress dialog as the program loads; without it a step runs unseen and to its end.
void SetImportProgress(std::function<Status(const tString& message, const ImportStep& step)> run);

// Why the converter refused a sound file; empty when that needs no words. kShortData was converted all the same.
tString SoundImportErrorText(SoundConversion status, const std::string& fileName);

}  // namespace Tintora
