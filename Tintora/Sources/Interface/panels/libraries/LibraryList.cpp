/*
 * Prepares the libraries of one type for display and reports those that cannot be opened or saved.
 * ListLibraries walks the manager's files, gives each a display name and a category with the help
 * of a property list from the bundle, and sorts them. ReportUnopenedLibrary chooses the alert by
 * whose library it is, whether its file exists and what went wrong, and answers what the caller is
 * to do next.
 */
#include "Tintora/Sources/Interface/panels/libraries/LibraryList.h"

#include <strings.h>

#include <algorithm>

#include "Gravix/Sources/OS/files/fileErrors.h"
#include "Gravix/resources/archives/resources.h"
#include "Tintora/Sources/Interface/alerts/AlertArgument.h"
#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/application/paths/Paths.h"
#include "Tintora/application/settings/Settings.h"

namespace Tintora {
namespace {

using platform::Value;

Value LoadCategories(FourCC type) {
    constexpr std::pair<FourCC, const char*> kLists[] = {{kBitmapObject, "BGCategories"},
                                                         {kFlashObject, "StickersCategories"},
                                                         {kSoundObject, "AudioCategories"},
                                                         {kToonLibrary, "ToonsCategories"},
                                                         {kStampLibrary, "StampsCategories"}};
    for (const auto& [listed, name] : kLists)
        if (listed == type) return CopyBundlePropertyList(name);
    return {};
}

// The library's entry under that category's key, or null when the category does not list it.
const Value* FindCategoryEntry(const Value& categories, const std::string& name, const char* key) {
    for (const Value& listed : categories[key].AsArray())
        if (listed["name"].AsString() == name) return &listed;
    return nullptr;
}

// The category is the position of the first key that lists the library: with two keys and an entry
// under the second, it is 1. A library under no key goes to category 0, and its display name is
// looked up directly under its own name. An empty display name gives way to the library's name.
LibraryListEntry MakeEntry(const LibraryFile& file, const Value& categories, std::span<const char* const> keys) {
    const std::string name = file.GetName();
    const auto entry = [&](const Value& displayName, int category) {
        return LibraryListEntry{file, displayName.AsString().empty() ? name : displayName.AsString(), category};
    };
    for (int category = 0; category < std::ssize(keys); ++category)
        if (const Value* listed = FindCategoryEntry(categories, name, keys[category]))
            return entry((*listed)["localizedName"], category);
    return entry(categories[name], 0);
}

bool ComesBefore(const LibraryListEntry& a, const LibraryListEntry& b) {
    const auto rank = [](const LibraryListEntry& entry) {
        // False sorts before true, so the user's libraries come before the others, and a separator
        // comes last in its group. Names decide only between equal ranks, without regard to case.
        return std::pair(!entry.file.IsUserLibrary(), entry.displayName == RLibraryMgr::kSeparator);
    };
    return rank(a) != rank(b) ? rank(a) < rank(b) : strcasecmp(a.displayName.c_str(), b.displayName.c_str()) < 0;
}

int Alert(const std::string& fileName, const char* key, AlertKind kind) {
    // Both arguments must be named objects, as temporaries would be gone before the alert is
    // shown.
    const AlertArgument file("file", fileName);
    const AlertArgument libraryFile("library-file", fileName);
    return ShowAlert(GetLocalizedString("FileStrings", key), kind);
}

}  // namespace

LibraryList ListLibraries(RLibraryMgr& manager, FourCC type, std::span<const char* const> categoryKeys) {
    const Value categories = LoadCategories(type);
    LibraryList list;
    RIterator iterator;
    while (const std::optional<LibraryFile> file = manager.GetNextLibrary(type, iterator))
        list.push_back(MakeEntry(*file, categories, categoryKeys));
    // Entries that compare as equal, such as names that differ only in case, stay in the manager's
    // order.
    std::ranges::stable_sort(list, ComesBefore);
    return list;
}

AfterLibraryAlert ReportUnopenedLibrary(const LibraryFile& file, Status status, bool isLast) {
    const AlertKind kind = isLast ? AlertKind::kFatal : AlertKind::kNotice;
    const bool exists = file.path.isFile();
    const bool damaged = status == kResNotAnArchive;
    if (file.IsUserLibrary()) {
        // A user's library whose file is gone gets no alert.
        if (exists) Alert(file.fileName, damaged ? "CantOpenLibraryFile_Damaged" : "CantOpenLibrary_NoAccess", kind);
    } else if (!GetPaths().AnyLibraryLocationExists()) {
        // With no library location at all, isLast plays no part: the answer is to try again or to
        // quit.
        const bool quit = Alert(file.fileName, "CantOpenLibFromCD", AlertKind::kTryAgainOrQuit) == AlertResult::kNo;
        return quit ? AfterLibraryAlert::kQuit : AfterLibraryAlert::kTryAgain;
    } else if (exists && (damaged || status == kFileFailed)) {
        // A damaged or failed file that is not the user's means quitting, even when other
        // libraries are left.
        Alert(file.fileName, "CantOpenLibFromBundle", AlertKind::kFatal);
        return AfterLibraryAlert::kQuit;
    } else {
        Alert(file.fileName, exists ? "CantOpenLibrary_NoAccess" : "CantFindLibrary", kind);
    }
    return isLast ? AfterLibraryAlert::kQuit : AfterLibraryAlert::kUseAnother;
}

void ReportUnsavedLibrary(const std::string& fileName, Status status) {
    // Every status but a full disk gets the text for a locked library.
    Alert(fileName, status == kFileDiskFull ? "CantSaveLibrary_DiskFull" : "CantSaveLibraryChanges_Locked",
          AlertKind::kNotice);
}

}  // namespace Tintora
