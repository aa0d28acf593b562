#pragma once

// Sounds written into audio files: an engine sound from an archive, from memory or from a file, or any sound file that
// can be played. The file type is 'AIFF' or 'WAVE'; the compression 'NTIV' keeps the samples plain at the sound's own
// rate, in 8 bits for a sound of 8 bits and in 16 for any other, and 'ulaw', 'alaw' or 'ima4' compress them. Each
// returns an engine audio code and leaves it as the last error; -88 when the progress procedure cancelled. A failed
// export leaves no file behind. Main thread only.

#include <filesystem>

#include "Gravix/audio/audioErrors.h"
#include "Gravix/audio/export/GXExportPlayer.h"
#include "Gravix/resources/archives/resObject.h"
#include "Gravix/resources/memory/memory.h"

class tFilePath;

[[nodiscard]] Status audioExportResource(const resObject& sound, const std::filesystem::path& output, FourCC fileType,
                                         FourCC compression, GXExportProgressProc progress = {});
[[nodiscard]] Status audioExportHandle(memHandle sound, const std::filesystem::path& output, FourCC fileType,
                                       FourCC compression, GXExportProgressProc progress = {});
// The fractions choose the part of a sound file, and where its fade-in ends and its fade-out begins; an engine sound
// is always exported whole.
[[nodiscard]] Status audioExportFile(const tFilePath& source, const std::filesystem::path& output, FourCC fileType,
                                     FourCC compression, GXExportProgressProc progress = {}, double start = 0,
                                     double end = 1, double fadeIn = 0, double fadeOut = 1);
