#pragma once

#include <functional>

#include "Tintora/document/libraries/RLibraryData.h"

namespace Tintora {

// A handle on a library file, which is closed with its last handle. After adding items, call Close and then
// PostLibraryChanged.
class RLibrary {
public:
    // When the path is open already, the other arguments are ignored.
    RLibrary(const tFilePath& path, FourCC type, bool readOnly, bool userLibrary);

    RLibraryData& operator*() const { return *mData; }
    RLibraryData* operator->() const { return mData.get(); }

private:
    std::shared_ptr<RLibraryData> mData;
};

// Has the open panel load that library again, if it shows it. The message's parameter is a const tFilePath*.
void PostLibraryChanged(const tFilePath& path);
// Queues that message from the current screen, so that it goes with the screen; the application installs it as the
// program loads. Without it the message goes nowhere.
void SetLibraryChangedPoster(std::function<void(const tFilePath* path)> post);

}  // namespace Tintora
