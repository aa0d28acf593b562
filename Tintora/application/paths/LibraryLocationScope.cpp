/*
 * Resolves the places that hold libraries, from names in the directory organization and from the
 * folders and volumes at hand. reload() sets the shared folder and the common directory name for
 * later lookups, and forgets the disc. The disc's root is found when it is asked for, unless
 * volumeMounted() has supplied one.
 */
#include "Tintora/application/paths/LibraryLocationScope.h"

#include "Gravix/Sources/OS/files/fileVolumes.h"
#include "Tintora/application/ProductName.h"
#include "Tintora/application/paths/Paths.h"
#include "platform/files/Folders.h"

namespace Tintora::PathsPrivate {
namespace {

using std::filesystem::path;

bool IsFolder(const path& folder) {
    return !folder.empty() && tFilePath(folder).isFolder();
}

}  // namespace

void LibraryLocationScope::reload() {
    PathsScope::reload();
    mCommonLibraryDirname = mOrganization.read("CommonLibraryDirname");
    mRemovableLocation.clear();
    const std::string name = mOrganization.read("LibraryInsideAppSupportSubPath");
    mSharedLocation = Below(platform::SharedSupportFolder(), name);
    // Without a name or an existing folder the location stays empty, and count() leaves it out.
    if (name.empty() || !IsFolder(mSharedLocation)) mSharedLocation.clear();
}

Status LibraryLocationScope::prepare() {
    return makeDirectory({kUserLocation});
}

int LibraryLocationScope::count() const {
    // The end of the range, not a tally of places: 2 without a shared folder, 3 with one at
    // location 2.
    return kFirstSharedLocation + (mSharedLocation.empty() ? 0 : 1);
}

void LibraryLocationScope::volumeMounted(const path& root) {
    // A remembered root that is still a folder is kept, so another volume does not displace it.
    if (IsFolder(root) && !IsFolder(mRemovableLocation)) mRemovableLocation = root;
}

path LibraryLocationScope::readValue(Identifier id) {
    switch (id.value) {
        case kContentDiscLocation:
            return Below(findContentDisc(), mCommonLibraryDirname);
        case kInternalLocation:
            return Below(mOrganization.read("InternalLibraryLocationPath"), mCommonLibraryDirname);
        case kUserLocation:
            return userLocation();
        case kFirstSharedLocation:
            return mSharedLocation;
        default:
            return {};
    }
}

path LibraryLocationScope::findContentDisc() {
    const auto holdsLibraries = [&](const path& root) { return IsFolder(Below(root, mCommonLibraryDirname)); };
    std::vector<tFilePath> candidates;
    // The remembered root is tested on each call, since a disc can go; volumes are searched only
    // when it does not hold the common directory.
    if (!holdsLibraries(mRemovableLocation) && fileFindVolumes(candidates, kProductName) == kNoError) {
        const auto disc = std::ranges::find_if(candidates, holdsLibraries, &tFilePath::native);
        if (disc != candidates.end()) mRemovableLocation = disc->native();
    }
    return mRemovableLocation;
}

path LibraryLocationScope::userLocation() const {
    const std::string value = mOrganization.read("UserLibraryPath");
    if (!mOrganization.loginless) return mOrganization.userItemPath(value);
    return mOrganization.read("UserBaseSupportPath").empty() ? BelowUserSupport(value) : path(value);
}

}  // namespace Tintora::PathsPrivate
