#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "frameworks/QNDFoundation/EXBundleID.h"
#include "frameworks/QNDiAppsImport/IconRegistrar.h"
#include "frameworks/QNDiAppsImport/iAppsLibraryTree.h"
#include "frameworks/QNDiAppsImport/iAppsModelController.h"
#include "frameworks/QNDiAppsImport/iAppsWindowController.h"

// The identity of a panel bundle: its resources, the application it imports from and its default options.
class QNDiAppsImportBundleID : public EXBundleID, public IconRegistrar {
public:
    using EXBundleID::EXBundleID;

    // The bundle's resource at the relative path, registered.
    std::optional<Icon> registerIconWithRelativePath(const std::string& path, std::uint32_t creator,
                                                     std::uint32_t type) const {
        return registerIconWithURL(bundle().ResourcePath(path), creator, type);
    }
    // Each of the bundle's icon files in order; when one is missing, those before it are unregistered and the answer is
    // false.
    bool registerIconsWithRelativePaths(std::span<const IconFile> icons, std::uint32_t creator) const;

    // The name of the application, from "QNDImportableApplicationName" through the "InfoPlist" strings.
    std::string importableApplicationName() const;
    // "Import from %@" with that name.
    std::string humanReadableActionName() const;
    // The dictionary "DefaultOptions": the panel's options key to its default options.
    platform::Value registrationDefaults() const { return dictionaryNamed("DefaultOptions"); }
};

// The icons of one panel bundle: registered at the first ask however often it comes, given back once.
class iAppsBundleIcons {
public:
    constexpr iAppsBundleIcons(std::span<const IconRegistrar::IconFile> icons, std::uint32_t creator)
        : mIcons(icons), mCreator(creator) {}
    // 0, or -1 when a file of the bundle is missing. After a success `atExit` is run when the process ends.
    int registerWith(const QNDiAppsImportBundleID& bundle, void (*atExit)());
    void unregister();

private:
    std::span<const IconRegistrar::IconFile> mIcons;
    std::uint32_t mCreator;
    bool mRegistered = false;
};

// The library of a panel kind as the folder list shows it: the kind's reader, made with the source, in the views'
// wrappers.
template <typename Library>
class iAppsLibraryDataSource : public iAppsWindowControllerDataSource, private iAppsDataProviderWrapper {
public:
    iAppsLibraryDataSource() : mLibrary(std::make_unique<Library>()) { SetNativeProvider(mLibrary.get()); }
    ~iAppsLibraryDataSource() override { SetNativeProvider(nullptr); }
    iAppsFolderView::Folder* GetRootFolder() override { return GetRootFolderWrapper(); }

private:
    std::unique_ptr<Library> mLibrary;
};

// An import panel: a modal window in which the user picks pictures or songs from a library. A kind of panel lives in
// a bundle of its own and supplies the factory methods; the base keeps its options in the program's preferences
// between confirmed runs.
class iAppsImportPanelBase {
public:
    virtual ~iAppsImportPanelBase() = default;
    // Reads the stored options. Call once after construction.
    void init();

    // 1 confirmed, 0 cancelled, -2 ended otherwise. None for `types` shows every file.
    int runModalForTypes(const std::optional<std::vector<std::string>>& types);
    const std::vector<std::filesystem::path>& URLs() const { return mModelController->GetLastSelectedURLs(); }
    // Nothing when there are none.
    std::optional<std::vector<std::string>> filenames() const;
    const platform::Value& options() const { return mModelController->GetOptions(); }
    // Null returns to the kind's default options.
    void setOptions(const platform::Value& options);

    bool canChooseFiles() const { return mModelController->GetCanChooseFiles(); }
    void setCanChooseFiles(bool can) { mModelController->SetCanChooseFiles(can); }
    bool canChooseDirectories() const { return mModelController->GetCanChooseDirectories(); }
    void setCanChooseDirectories(bool can) { mModelController->SetCanChooseDirectories(can); }
    bool allowsMultipleSelection() const { return mModelController->GetAllowsMultipleSelection(); }
    void setAllowsMultipleSelection(bool allows) { mModelController->SetAllowsMultipleSelection(allows); }

    iAppsModelController& model() { return *mModelController; }
    const QNDiAppsImportBundleID& bundleID() const { return *mBundleId; }

protected:
    virtual std::unique_ptr<QNDiAppsImportBundleID> newBundleID() = 0;
    virtual std::unique_ptr<iAppsModelController> newModelController() {
        return std::make_unique<iAppsModelController>();
    }
    // The kind's library, read when the panel is made and kept as long as the panel.
    virtual std::unique_ptr<iAppsWindowControllerDataSource> newDataSource() = 0;
    // The window of one run, with one reference for the caller; null when the kind has none.
    virtual iAppsWindowController* newWindowController() { return nullptr; }
    // Shows the window over the data source and returns when the user ends it, having set the model's result. By
    // default the kind's window controller shows the library.
    virtual void runWindow(iAppsWindowControllerDataSource& dataSource);
    virtual std::string optionsKeyInUserDefaults() const = 0;

private:
    std::unique_ptr<QNDiAppsImportBundleID> mBundleId;
    std::unique_ptr<iAppsModelController> mModelController;
    std::unique_ptr<iAppsWindowControllerDataSource> mDataSource;
};

// A kind of panel as its bundle registers it.
struct iAppsImportPanelClass {
    std::string name;
    std::function<std::unique_ptr<iAppsImportPanelBase>()> make;
    std::function<bool()> sourceApplicationPresents;
};

// What a panel bundle exports as "iAppsImportPanelClasses": the kinds it holds.
using iAppsImportPanelClassesFunction = void(std::vector<iAppsImportPanelClass>& classes);
