#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Gravix/Sources/OS/files/tFilePath.h"
#include "Tintora/Sources/Utility/RIterator.h"
#include "Tintora/document/libraries/LibraryTypes.h"

namespace Tintora {

enum class LibraryPlacement { kContent = 1, kUser = 2, kDisc = 3, kFirstExtra = 1000 };

struct LibraryFile {
    std::string fileName;
    LibraryPlacement placement = LibraryPlacement::kContent;
    tFilePath path{};  // Invalid for the separator.

    // The file's name up to its first dot.
    std::string GetName() const { return fileName.substr(0, fileName.find('.')); }
    bool IsUserLibrary() const { return placement == LibraryPlacement::kUser; }
    // The entry between the user's libraries and the others, which has no file.
    bool IsSeparator() const { return IsUserLibrary() && !path.isValid(); }
};

// Finds the library files of a type, reading the folders anew each time. The easel owns one and lends it to its panels.
class RLibraryMgr {
public:
    // The name of the entry that ends the user's libraries.
    static constexpr char kSeparator[] = "-";

    RLibraryMgr();

    // Walks the libraries of a type: the user's, a separator if there are any, the program's, the disc's, and those
    // shared by all users; the user's stamps come last instead. A fresh iterator reads the folders anew. None after
    // the last, and none at all when the disc is wanted and refused.
    std::optional<LibraryFile> GetNextLibrary(FourCC type, RIterator& iterator);
    // The one of that name, or else the first whose file name begins so.
    std::optional<LibraryFile> FindLibraryByName(std::string_view name, FourCC type);
    std::optional<LibraryFile> GetDefaultLibrary(FourCC type) const;

    // When the folder is missing, offers to save the open work and ends the program.
    static tFilePath GetContentLibraryFolder(FourCC type);
    // The folder of a further library location (`LibraryPlacement::kFirstExtra` onwards).
    static tFilePath GetExtraLibraryFolder(FourCC type, int placement);

    // Reads the ending that marks a library file from the configuration.
    void LoadExtension();

    void ClearList() { mList.clear(); }

private:
    void RebuildList(FourCC type);
    void ScanCurrentDirectory(const tFilePath& folder, LibraryPlacement placement,
                              std::vector<LibraryFile>& list) const;
    bool ScanDisc(FourCC type, std::vector<LibraryFile>& list) const;

    std::string mExtension;
    bool mUseDisc = true;
    // Of the walk under way.
    std::vector<LibraryFile> mList;
};

// For when a library that the program needs is out of reach: offers to save the open work, and ends the program.
// Returns only when the user cancels, and the library is to be tried again.
void QuitUnlessCancelled();
// The offer, which the application installs as the program loads; true when the user cancels. Without it there is
// nothing to offer.
void SetQuitOffer(std::function<bool()> offerToSave);

}  // namespace Tintora
