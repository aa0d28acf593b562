/*
 * Carries an import panel from its bundle through a modal run and back to the stored preferences.
 * init builds the identity, model and data source through the kind's factory methods, so it has to
 * precede the other calls on a panel. A run hands the type filter to the model, shows the window
 * over the data source and then reads the result from the model.
 */
#include "frameworks/QNDiAppsImport/iAppsImportPanelBase.h"

#include <cstdlib>
#include <utility>

#include "frameworks/QNDiAppsImport/iAppsStrings.h"
#include "platform/files/Preferences.h"

bool QNDiAppsImportBundleID::registerIconsWithRelativePaths(std::span<const IconFile> icons,
                                                            std::uint32_t creator) const {
    for (std::size_t i = 0; i < icons.size(); ++i) {
        if (registerIconWithRelativePath(icons[i].file, creator, icons[i].type)) continue;
        // Takes back only what was registered: if the icon at index 2 fails, those at 0 and 1 are
        // removed.
        unregisterIcons(icons.first(i), creator);
        return false;
    }
    return true;
}

int iAppsBundleIcons::registerWith(const QNDiAppsImportBundleID& bundle, void (*atExit)()) {
    if (mRegistered) return 0;
    if (!bundle.registerIconsWithRelativePaths(mIcons, mCreator)) return -1;
    // Set only after success, so a failed registration can be tried again.
    mRegistered = true;
    (void)std::atexit(atExit);
    return 0;
}

void iAppsBundleIcons::unregister() {
    // The flag is cleared as it is read, so a second call, such as the one at process exit, does
    // nothing.
    if (std::exchange(mRegistered, false)) IconRegistrar::unregisterIcons(mIcons, mCreator);
}

std::string QNDiAppsImportBundleID::importableApplicationName() const {
    return localizedString(infoDictionary()["QNDImportableApplicationName"].AsString(), "InfoPlist");
}

std::string QNDiAppsImportBundleID::humanReadableActionName() const {
    std::string format = iAppsLocalizedString("Import from %@");
    const std::size_t at = format.find("%@");
    // A localized format without the placeholder is returned unchanged.
    if (at != std::string::npos) format.replace(at, 2, importableApplicationName());
    return format;
}

void iAppsImportPanelBase::init() {
    mBundleId = newBundleID();
    mModelController = newModelController();
    mDataSource = newDataSource();
    platform::Preferences& defaults = platform::Preferences::Shared();
    // Registered before the read below, so the bundle's defaults are in place when the options key
    // is looked up.
    defaults.RegisterDefaults(mBundleId->registrationDefaults());
    mModelController->SetOptions(defaults.Get(optionsKeyInUserDefaults()));
}

std::optional<std::vector<std::string>> iAppsImportPanelBase::filenames() const {
    if (URLs().empty()) return std::nullopt;
    std::vector<std::string> names;
    for (const auto& url : URLs()) names.push_back(url.string());
    return names;
}

void iAppsImportPanelBase::setOptions(const platform::Value& options) {
    mModelController->SetOptions(options.IsNull() ? mBundleId->registrationDefaults()[optionsKeyInUserDefaults()]
                                                  : options);
}

int iAppsImportPanelBase::runModalForTypes(const std::optional<std::vector<std::string>>& types) {
    platform::Preferences& defaults = platform::Preferences::Shared();
    (void)defaults.Synchronize();
    mModelController->SetDisplayableFileTypes(types ? std::optional(std::set<std::string>(types->begin(), types->end()))
                                                    : std::nullopt);
    // Reset first, so a run that has no window or ends without setting a result does not report
    // the previous run's 1 or 0.
    mModelController->SetLastResult(-2);
    runWindow(*mDataSource);
    const int result = mModelController->GetLastResult();
    if (result == 1) defaults.Set(optionsKeyInUserDefaults(), mModelController->GetOptions());
    (void)defaults.Synchronize();
    return result;
}

void iAppsImportPanelBase::runWindow(iAppsWindowControllerDataSource& dataSource) {
    iAppsWindowController* window = newWindowController();
    if (!window) return;
    try {
        window->SetDataSource(&dataSource);
    } catch (...) {
        // The modal run will not be reached, so the window is closed here before the exception
        // goes on to the caller.
        window->Close();
        throw;
    }
    window->RunModal();
}
