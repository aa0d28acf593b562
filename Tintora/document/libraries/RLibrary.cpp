#include "Tintora/document/libraries/RLibrary.h"

#include <map>

#include "Tintora/application/AppMessage.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/application/RModule.h"

namespace Tintora {

RLibrary::RLibrary(const tFilePath& path, FourCC type, bool readOnly, bool userLibrary) {
    static std::map<std::string, std::weak_ptr<RLibraryData>> openLibraries;
    std::weak_ptr<RLibraryData>& open = openLibraries[path.getPath()];
    mData = open.lock();
    if (!mData) open = mData = std::make_shared<RLibraryData>(path, type, readOnly, userLibrary);
}

void PostLibraryChanged(const tFilePath& path) {
    // A queued message may be dropped, so it cannot own its path. A user has only a few libraries.
    static std::map<std::string, tFilePath> paths;
    if (RModule* module = FindApp() ? App().GetCurrentModule() : nullptr)
        module->SendTo(&App(), AppMessage::kLibraryChanged, &paths.try_emplace(path.getPath(), path).first->second);
}

}  // namespace Tintora
