// The libraries of one type as a panel offers them: named, sorted, and put into categories by the type's property list.
#pragma once

#include <span>

#include "Tintora/document/libraries/RLibraryMgr.h"

namespace Tintora {

struct LibraryListEntry {
    LibraryFile file;
    std::string displayName;
    int category = 0;
};

using LibraryList = std::vector<LibraryListEntry>;

// The user's come first, and the separator last among them. A library listed under none of the keys is in category 0.
LibraryList ListLibraries(RLibraryMgr& manager, FourCC type, std::span<const char* const> categoryKeys = {});

enum class AfterLibraryAlert { kTryAgain, kUseAnother, kQuit };

// Tells the user that the library does not open. `isLast` says that there is no other to show instead.
AfterLibraryAlert ReportUnopenedLibrary(const LibraryFile& file, Status status, bool isLast);
void ReportUnsavedLibrary(const std::string& fileName, Status status);

}  // namespace Tintora
