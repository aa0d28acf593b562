/*
 * Writes a sound to a file by running it through an export player. Resources and handles are made
 * into a wave object first. A source file is tried as one of the engine's own sounds, and only
 * when that yields no wave is it exported by path. The start, end and fades apply to that last way
 * alone. Failures come back as the engine's codes and are left as the last error too.
 */
#include "Gravix/audio/audioExport.h"

#include "Gravix/Sources/OS/files/fileAPI.h"
#include "Gravix/audio/export/GXExportFilePlayer.h"
#include "Gravix/audio/sources/AUFileSource.h"
#include "Gravix/audio/sources/GXSource.h"
#include "Gravix/audio/waves/waveObj.h"
#include "platform/audio/SoundFile.h"

namespace {

// The wave is made inside, so that a sound that cannot be read gives its code like any other failure.
template <typename MakeWave>
[[nodiscard]] Status ExportWaveObject(MakeWave makeWave, const std::filesystem::path& output, FourCC fileType,
                                      FourCC compression, GXExportProgressProc progress) {
    return audioSetLastError(audioMapError(CatchStatus([&] {
        const std::unique_ptr<waveObj> wave = makeWave();
        // A null wave without an exception would otherwise reach the player as a source with
        // nothing behind it.
        if (!wave) throw CAException(kMissingObjectError);
        // The player goes before the wave that it reads.
        GXExportPlayer player;
        // The source gets a bare pointer, so the wave stays owned here and has to last until
        // ExportToFile has returned.
        player.SetSource(AUSourceCreatorInfo{&MakeWaveSource, wave.get()});
        player.ExportToFile(output, fileType, compression, std::move(progress));
    })));
}

// What the file keeps of a sample; a file that cannot be read is told by the player.
int StoredBitsOf(const std::filesystem::path& source) {
    Status status = kNoError;
    const std::unique_ptr<platform::SoundFile> file = platform::SoundFile::Open(source, status);
    // The status is not looked at: a file that cannot be opened counts as 16 bits.
    return file ? file->StoredBits() : 16;
}

[[nodiscard]] Status ExportSoundFile(const std::filesystem::path& source, const std::filesystem::path& output,
                                     FourCC fileType, FourCC compression, GXExportProgressProc progress, double start,
                                     double end, double fadeIn, double fadeOut) {
    return audioSetLastError(audioMapError(CatchStatus([&] {
        GXExportFilePlayer player(fadeIn, fadeOut, StoredBitsOf(source));
        player.SetSource(source);
        player.ExportToFile(output, fileType, compression, std::move(progress), start, end);
    })));
}

}  // namespace

Status audioExportResource(const resObject& sound, const std::filesystem::path& output, FourCC fileType,
                           FourCC compression, GXExportProgressProc progress) {
    return ExportWaveObject([&] { return waveObjCreate(nullptr, sound, nullptr, 0); }, output, fileType, compression,
                            std::move(progress));
}

Status audioExportHandle(memHandle sound, const std::filesystem::path& output, FourCC fileType, FourCC compression,
                         GXExportProgressProc progress) {
    return ExportWaveObject([&] { return waveObjCreate(sound, {}, nullptr, 0); }, output, fileType, compression,
                            std::move(progress));
}

Status audioExportFile(const tFilePath& source, const std::filesystem::path& output, FourCC fileType,
                       FourCC compression, GXExportProgressProc progress, double start, double end, double fadeIn,
                       double fadeOut) {
    std::unique_ptr<waveObj> wave;
    {
        // The file is needed only while the engine's format is tried, so this block ends its life
        // before either export begins.
        const OwnedFile file = fileOpen(source, kFileRead);
        if (!file) return audioSetLastError(fileGetLastError());
        const Status status = CatchStatus([&] { wave = ReadEngineSound(*file); });
        // An engine sound that fails to read ends the export here. Only a missing wave without an
        // error leads on to the export by path.
        if (status != kNoError) return audioSetLastError(audioMapError(status));
    }
    // The lambda gives the wave away, so it can serve only one call, and ExportWaveObject makes
    // just one.
    if (wave)
        return ExportWaveObject([&] { return std::move(wave); }, output, fileType, compression, std::move(progress));
    return ExportSoundFile(source.native(), output, fileType, compression, std::move(progress), start, end, fadeIn,
                           fadeOut);
}
