/*
 * Answers requests for paths by handing them to five scopes that share one organization record.
 * The enumerations become plain numbers on the way, which the scopes use as table indexes or
 * cases. An automatic library location is settled as the installation or the disc before a scope
 * sees it. Reloading and changing the user run over all the scopes.
 */
#include "Tintora/application/paths/Paths.h"

#include <array>

#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Utility/Configuration.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/Sources/Utility/ServiceHolder.h"
#include "Tintora/application/paths/BundleScope.h"
#include "Tintora/application/paths/LibraryLocationScope.h"
#include "Tintora/application/paths/LibraryScope.h"
#include "Tintora/application/paths/NavigationScope.h"
#include "platform/events/EventLoop.h"

namespace Tintora {
namespace {

// The kinds that a content check insists on; kIdeaGenerator and kOther may be absent.
constexpr LibraryKind kShippedKinds[] = {LibraryKind::kBackgrounds, LibraryKind::kStickers, LibraryKind::kToons,
                                         LibraryKind::kSounds, LibraryKind::kStamps};

// One shipped kind in the installation settles it for every kind, so one that is missing there is
// not sought on the disc.
int Settle(Paths& paths, int location) {
    if (location != kAutomaticLocation) return location;
    return paths.AnyLibraryLocationExists() ? kInternalLocation : kContentDiscLocation;
}

}  // namespace

// Members are built in this order: the organization first, as the scopes are constructed on it,
// then each container before the scope that looks inside it.
struct Paths::Scopes {
    PathsPrivate::Organization organization;
    PathsPrivate::BundleScope bundle{organization};
    PathsPrivate::NavigationScope navigation{organization};
    PathsPrivate::LibraryLocationScope locations{organization};
    PathsPrivate::LibraryScope libraries{organization, locations};
    PathsPrivate::LibraryDefaultItemScope defaultItems{organization, libraries};

    // RefreshForUser() prepares in this order, so the user's location comes before the library
    // folders in it.
    std::array<PathsPrivate::PathsScope*, 5> All() {
        return {&bundle, &navigation, &locations, &libraries, &defaultItems};
    }
};

Paths::Paths(bool loginless) : mScopes(std::make_unique<Scopes>()) {
    mScopes->organization.configFile = *GetConfigFile();
    mScopes->organization.loginless = loginless;
    Reload();
}

Paths::~Paths() = default;

bool Paths::IsLoginless() const {
    return mScopes->organization.loginless;
}

tFilePath Paths::GetBundleItemPath(BundleItemID item) {
    return mScopes->bundle.getPath({static_cast<int>(item)});
}

tFilePath Paths::GetNavigationPath(NavigationID location) {
    return mScopes->navigation.getPath({static_cast<int>(location)});
}

std::optional<std::string> Paths::GetNavigationPathString(NavigationID location) {
    const tFilePath path = GetNavigationPath(location);
    return path.isValid() ? std::optional(path.getFileName()) : std::nullopt;
}

bool Paths::SetNavigationPath(NavigationID location, const tFilePath& path) {
    return mScopes->navigation.setPath({static_cast<int>(location)}, path);
}

int Paths::GetLibraryLocationCount() const {
    return mScopes->locations.count();
}

tFilePath Paths::GetLibraryLocationPath(int location) {
    return mScopes->locations.getPath({Settle(*this, location)});
}

tFilePath Paths::GetLibraryPath(LibraryKind kind, int location) {
    return mScopes->libraries.getPath({Settle(*this, location), static_cast<int>(kind)});
}

tFilePath Paths::GetLibraryDefaultItemPath(LibraryKind kind, int location) {
    return mScopes->defaultItems.getPath({Settle(*this, location), static_cast<int>(kind)});
}

bool Paths::AnyLibraryLocationExists() {
    // Names the internal location outright: with the automatic one, Settle() would call this
    // function again without end.
    return std::ranges::any_of(kShippedKinds,
                               [&](LibraryKind kind) { return GetLibraryPath(kind, kInternalLocation).isFolder(); });
}

Status Paths::CheckContentLibraries(bool prompt, bool startUp) {
    constexpr int kTicksAfterGivingUp = 30;
    // With a prompt only the disc counts, even when the installation holds libraries.
    const int location = prompt ? kContentDiscLocation : kAutomaticLocation;
    const AlertKind alert = startUp ? AlertKind::kInsertDiscOrQuit : AlertKind::kInsertDiscOrCancel;
    // Each round looks again from the first kind, and an answer other than cancel leads to another
    // round. Without a prompt, one missing kind ends the check.
    while (!std::ranges::all_of(kShippedKinds, [&](LibraryKind k) { return GetLibraryPath(k, location).isFolder(); })) {
        if (!prompt) return kFileNotFound;
        if (ShowAlert(GetLocalizedString("ContentStrings", "volNotPrsntTwo"), alert) == AlertResult::kCancel) {
            platform::Delay(platform::FromTicks(kTicksAfterGivingUp));
            return kFileNotFound;
        }
    }
    return kNoError;
}

const std::string& Paths::GetLastMissingLibrary() const {
    return mScopes->organization.lastMissingLibrary;
}

void Paths::Reload() {
    for (PathsPrivate::PathsScope* scope : mScopes->All()) scope->reload();
}

Status Paths::RefreshForUser(const std::string& userName) {
    mScopes->organization.userName = userName;
    // Every cache is emptied before any folder is made, since the library scopes ask their
    // containers for paths and must not build on the last user's. With an empty name the old
    // places are forgotten and nothing is made.
    for (PathsPrivate::PathsScope* scope : mScopes->All()) scope->clearCache();
    if (userName.empty()) return kNoError;
    for (PathsPrivate::PathsScope* scope : mScopes->All())
        if (const Status status = scope->prepare()) return status;
    return kNoError;
}

void Paths::VolumeMounted(const std::string& path) {
    mScopes->locations.volumeMounted(path);
}

Paths* FindPaths() {
    return ServiceHolder<Paths>::Find();
}

Paths& GetPaths() {
    // The resolver must exist by now; code that may run without an application calls FindPaths()
    // and tests for null.
    return *FindPaths();
}

}  // namespace Tintora
