/*
 * Puts import panels behind opaque handles and turns exceptions into plain results. Loading fills
 * a process-wide registry with the kinds that the panel bundles export; creating a panel and
 * asking for its source application both look the class name up there, so a folder has to be
 * loaded first. A handle owns its panel, and the calls on it forward to that panel. Functions that
 * return a status run inside one frame, and most of the others inside a second one that supplies a
 * fallback value.
 */
#include "frameworks/QNDiAppsImport/iAppsImport.h"

#include <cstdio>
#include <map>
#include <set>

#include "frameworks/QNDFoundation/EXStatusError.h"
#include "frameworks/QNDiAppsImport/iAppsHelper.h"
#include "frameworks/QNDiAppsImport/iAppsImportPanelBase.h"
#include "platform/system/Bundle.h"

// What a handle points to. The panel is set when the handle is made and lives until the handle is
// deleted, so the functions below test only the handle for null.
struct _iAppsImportPanelOpaque {
    std::string className;
    std::unique_ptr<iAppsImportPanelBase> panel;
};

namespace {

// The transparent comparator lets FindClass search by string_view without building a string.
// Bundle paths are compared as the directory listing spells them.
struct Registry {
    std::map<std::string, iAppsImportPanelClass, std::less<>> classes;
    std::set<std::filesystem::path> loaded;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// The pointer leads into the map. It survives the insertion of other classes, but loading a kind
// of the same name assigns over what it points to.
const iAppsImportPanelClass* FindClass(std::string_view name) {
    const auto found = TheRegistry().classes.find(name);
    return found == TheRegistry().classes.end() ? nullptr : &found->second;
}

// The frame of every entry point that returns a status.
template <typename Work>
OSStatus Status(Work&& work) {
    try {
        work();
        return 0;
    } catch (const std::exception& error) {
        return FailureStatusOf(error);
    } catch (...) {
        // Something thrown that is not a std::exception has no status to read, so it becomes -1.
        return -1;
    }
}

// The same for the others, which give `fallback` on an exception.
template <typename Result, typename Work>
Result Answer(Result fallback, Work&& work) {
    try {
        return work();
    } catch (...) {
        return fallback;
    }
}

}  // namespace

OSStatus iAppsImportLoadImportPanelsFromURL(const std::filesystem::path& folder) {
    return Status([&] {
        std::error_code error;
        // A folder that cannot be opened gives an end iterator, so nothing is loaded and the
        // status is still 0.
        for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
            const auto bundle = platform::Bundle::Open(it->path());
            if (!bundle || bundle->Info()["CFBundlePackageType"].AsString() != "importPanel") continue;
            // The path is recorded before the export is looked up, so a bundle without that
            // function is not tried again by a later load.
            if (!TheRegistry().loaded.insert(it->path()).second) continue;
            auto* const classes = bundle->FindFunction<iAppsImportPanelClassesFunction>("iAppsImportPanelClasses");
            if (!classes) continue;
            std::vector<iAppsImportPanelClass> found;
            classes(found);
            // A kind whose name is already registered replaces the earlier one.
            for (auto& kind : found) TheRegistry().classes.insert_or_assign(kind.name, std::move(kind));
        }
    });
}

bool iAppsImportSourceApplicationPresents(const std::string& className) {
    return Answer(false, [&] {
        const auto* kind = FindClass(className);
        // An unknown class, a kind without this function and an exception inside it all answer
        // false.
        return kind && kind->sourceApplicationPresents && kind->sourceApplicationPresents();
    });
}

iAppsImportPanelRef iAppsImportPanelNew(const std::string& className) {
    return Answer(iAppsImportPanelRef(nullptr), [&]() -> iAppsImportPanelRef {
        const auto* kind = FindClass(className);
        if (!kind) return nullptr;
        auto panel = kind->make();
        if (!panel) return nullptr;
        // The panel's model is made in init, and the calls on a handle reach straight into it, so
        // init comes before the handle exists. If it throws, the unique_ptr frees the panel and
        // the caller gets null.
        panel->init();
        return new _iAppsImportPanelOpaque{className, std::move(panel)};
    });
}

OSStatus iAppsImportPanelDispose(iAppsImportPanelRef panel) {
    // Deleting a null handle is allowed and gives status 0.
    return Status([&] { delete panel; });
}

std::string iAppsImportPanelClassName(iAppsImportPanelRef panel) {
    return panel ? panel->className : std::string();
}

OSStatus iAppsImportPanelSetAllowsMultipleSelection(iAppsImportPanelRef panel, bool allows) {
    return Status([&] {
        if (panel) panel->panel->setAllowsMultipleSelection(allows);
    });
}

bool iAppsImportPanelAllowsMultipleSelection(iAppsImportPanelRef panel) {
    return panel && panel->panel->allowsMultipleSelection();
}

OSStatus iAppsImportPanelSetCanChooseDirectories(iAppsImportPanelRef panel, bool can) {
    return Status([&] {
        if (panel) panel->panel->setCanChooseDirectories(can);
    });
}

bool iAppsImportPanelCanChooseDirectories(iAppsImportPanelRef panel) {
    return panel && panel->panel->canChooseDirectories();
}

OSStatus iAppsImportPanelSetCanChooseFiles(iAppsImportPanelRef panel, bool can) {
    return Status([&] {
        if (panel) panel->panel->setCanChooseFiles(can);
    });
}

bool iAppsImportPanelCanChooseFiles(iAppsImportPanelRef panel) {
    return panel && panel->panel->canChooseFiles();
}

OSStatus iAppsImportPanelSetOptions(iAppsImportPanelRef panel, const platform::Value& options) {
    return Status([&] {
        if (panel) panel->panel->setOptions(options);
    });
}

platform::Value iAppsImportPanelOptions(iAppsImportPanelRef panel) {
    return Answer(platform::Value(), [&] { return panel ? panel->panel->options() : platform::Value(); });
}

int iAppsImportPanelRunModalForTypes(iAppsImportPanelRef panel, const std::optional<std::vector<std::string>>& types) {
    // Tested ahead of the frame, so a null handle gives 0, the same number as a cancelled run, and
    // not the -2 of an exception.
    if (!panel) return 0;
    return Answer(-2, [&] { return panel->panel->runModalForTypes(types); });
}

int iAppsImportPanelRunModal(iAppsImportPanelRef panel) {
    // Passes no list at all and not an empty one, under which no file would be displayable.
    return iAppsImportPanelRunModalForTypes(panel, std::nullopt);
}

std::optional<std::vector<std::filesystem::path>> iAppsImportPanelCopyURLs(iAppsImportPanelRef panel) {
    using URLs = std::optional<std::vector<std::filesystem::path>>;
    return Answer(URLs(), [&]() -> URLs {
        // An empty selection becomes nullopt, so a list that is returned holds at least one path.
        // It is a copy and stays valid after the panel runs again or is disposed of.
        if (!panel || panel->panel->URLs().empty()) return std::nullopt;
        return panel->panel->URLs();
    });
}

std::optional<std::vector<std::string>> iAppsImportPanelCopyFilenames(iAppsImportPanelRef panel) {
    using Names = std::optional<std::vector<std::string>>;
    return Answer(Names(), [&]() -> Names { return panel ? panel->panel->filenames() : std::nullopt; });
}

bool iAppsImportPanelIsThereIPhotoRecentDatabases() {
    // A lookup that throws counts as no library.
    return Answer(false, [] { return number_of_iPhotoRecentDatabases() > 0; });
}

bool iAppsImportPanelIsThereITunesRecentDatabases() {
    return Answer(false, [] { return number_of_iTunesRecentDatabases() > 0; });
}

bool iAppsImportPanelIsThereITunesRecentDatabasesAccessWrite() {
    return Answer(false, [] { return is_iTunesRecentDatabasesAccessWrite(); });
}

float iAppsImportPanelGetIPhotoApplicationVersion() {
    // The fallback 0 is also the helper's answer for an application that is not found, so callers
    // see both cases alike.
    return Answer(0.0f, [] { return iPhotoApplicationVersion(); });
}

float iAppsImportPanelGetITunesApplicationVersion() {
    return Answer(0.0f, [] { return iTunesApplicationVersion(); });
}

std::optional<std::vector<std::string>> iAppsImportCopyAvailableImportPanelClassNames() {
    return std::nullopt;
}

platform::Value iAppsImportInfoForImportPanelClass(const std::string&) {
    return {};
}

OSStatus iAppsImportPanelBeginSheetForDirectory(iAppsImportPanelRef, const std::string&, const std::string&,
                                                const std::vector<std::string>&, void*, void*, void*, void*) {
    return 0;
}

int iAppsImportPanelRunModalForPath(iAppsImportPanelRef, const std::string&, const std::string&,
                                    const std::vector<std::string>&) {
    // The same number as a run that failed, so it cannot be taken for a confirmed or cancelled
    // one.
    return -2;
}
