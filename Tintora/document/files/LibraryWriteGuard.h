#pragma once

#include <string>

class tFilePath;

namespace Tintora {

// Keeps other running copies of the program from writing a file while it lives, and first waits for them. Locks nest.
// It is the file's folder that is locked, since the file may not exist yet, or be replaced meanwhile.
class LibraryWriteGuard {
public:
    explicit LibraryWriteGuard(const tFilePath& file);
    LibraryWriteGuard(const LibraryWriteGuard&) = delete;
    LibraryWriteGuard& operator=(const LibraryWriteGuard&) = delete;
    ~LibraryWriteGuard();

private:
    std::string mFolder;
    int mDescriptor = -1;  // Only the outermost lock has one.
};

}  // namespace Tintora
