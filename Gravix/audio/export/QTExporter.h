#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "Gravix/BasicTypes.h"
#include "Gravix/audio/export/TrackSource.h"

class FileOutputUnit;

// Writes what a file output unit renders into a file: one track for each output element of the unit, each fed by its
// track source, which also tells the file's writer the track's settings.
class QTExporter {
public:
    static constexpr Status kBusy = -10863;
    static constexpr Status kNoOutputFile = -10869;
    static constexpr Status kNoDataSource = -10877;

    QTExporter(FileOutputUnit& owner, FourCC fileType);
    QTExporter(const QTExporter&) = delete;
    QTExporter& operator=(const QTExporter&) = delete;
    virtual ~QTExporter();

    // Creates the file, empty. 0 or the failure.
    [[nodiscard]] Status SetFile(const std::filesystem::path& path);
    const std::filesystem::path& GetFile() const { return mPath; }
    FourCC GetFileType() const { return mFileType; }
    void SetFileType(FourCC fileType) { mFileType = fileType; }

    // Pulls the owner's sound to its end into the file. 0 when it came to its end or when the owner marked the export
    // aborted; else the first failure.
    [[nodiscard]] virtual Status Export();

protected:
    // One source for each output element of the owner; false when there is none.
    virtual bool AddSources();
    virtual void RemoveSources();

private:
    void ExportFromSources();

    FileOutputUnit& mOwner;
    std::filesystem::path mPath;
    FourCC mFileType = 0;
    std::vector<std::unique_ptr<TrackSource>> mSources;
    bool mExporting = false;
};
