#pragma once

// A page or project exported into a file that lives only as long as this request: a picture to attach to a message,
// or a movie for another program to open. Each request writes into a private folder of its own, which goes with it.

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Gravix/BasicTypes.h"

namespace platform {
class EditableMovie;
}

namespace Tintora {

// What a request answers when it has no file to give.
class TempExportError : public std::runtime_error {
public:
    explicit TempExportError(Status status) : std::runtime_error("temporary export failed"), mStatus(status) {}
    [[nodiscard]] Status GetStatus() const { return mStatus; }

private:
    Status mStatus;
};

struct TempExportFile {
    std::filesystem::path file;
    // What a movie file was made of, for exports that write the movie in another form; null for other files.
    std::shared_ptr<const platform::EditableMovie> movie;
    // The file's name without its extension.
    std::string GetName() const { return file.stem().string(); }
    const platform::EditableMovie* GetMovie() const { return movie.get(); }
};

class TempExport {
public:
    static constexpr Status kNothingExported = -114;
    static constexpr Status kCannotExportThat = -50;

    // A type of 0 takes a movie of the page in the easel and of the project elsewhere.
    TempExport(std::string name, FourCC exportType);
    TempExport(const TempExport&) = delete;
    TempExport& operator=(const TempExport&) = delete;
    ~TempExport();

    // Once. A failure leaves no file, shows what ExportDocument shows, and makes GetFiles throw.
    void Export();
    // Throws TempExportError(kNothingExported) before a successful export.
    const std::vector<TempExportFile>& GetFiles() const;
    FourCC GetExportType() const { return mExportType; }
    [[nodiscard]] Status GetStatus() const { return mStatus; }

private:
    void Drop();

    std::string mName;
    FourCC mExportType = 0;
    std::filesystem::path mFolder;
    std::vector<TempExportFile> mFiles;
    bool mExported = false;
    Status mStatus = kNoError;
};

}  // namespace Tintora
