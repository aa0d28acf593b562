#include "Tintora/document/libraries/RLibrary.h"

#include <map>
#include <utility>

namespace Tintora {
namespace {

// The data of every library that is open, by path, so that all its handles share one header.
std::map<std::string, std::weak_ptr<RLibraryData>>& OpenLibraryList() {
    static std::map<std::string, std::weak_ptr<RLibraryData>> list;
    return list;
}

std::function<void(const tFilePath*)>& LibraryChangedPoster() {
    static std::function<void(const tFilePath*)> post = [](const tFilePath*) {};
    return post;
}

}  // namespace

RLibrary::RLibrary(const tFilePath& path, FourCC type, bool readOnly, bool userLibrary) {
    std::weak_ptr<RLibraryData>& open = OpenLibraryList()[path.getPath()];
    mData = open.lock();
    if (!mData) open = mData = std::make_shared<RLibraryData>(path, type, readOnly, userLibrary);
}

void PostLibraryChanged(const tFilePath& path) {
    // A queued message may be dropped, so it cannot own its path. A user has only a few libraries.
    static std::map<std::string, tFilePath> paths;
    LibraryChangedPoster()(&paths.try_emplace(path.getPath(), path).first->second);
}

void SetLibraryChangedPoster(std::function<void(const tFilePath* path)> post) {
    LibraryChangedPoster() = std::move(post);
}

}  // namespace Tintora
