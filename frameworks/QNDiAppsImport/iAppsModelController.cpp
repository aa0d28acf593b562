/*
 * Holds a panel's switches, options, type filter and outcome, and tells the window when they
 * change. Switches and options are announced one way and the filter another; with no window
 * attached a change is only stored. On confirmation the model fetches the selection from the
 * window.
 */
#include "frameworks/QNDiAppsImport/iAppsModelController.h"

#include <cctype>

#include "frameworks/QNDiAppsImport/iAppsWindowController.h"
#include "platform/files/FileType.h"

void iAppsModelController::SetOptions(const platform::Value& options) {
    // Null or any other non-dictionary value keeps the current options and sends no notice.
    if (!options.IsDictionary()) return;
    mOptions = options;
    ModelStateChanged();
}

void iAppsModelController::SetAllowsMultipleSelection(bool allows) {
    if (allows == mAllowsMultipleSelection) return;
    mAllowsMultipleSelection = allows;
    ModelStateChanged();
}

void iAppsModelController::SetCanChooseDirectories(bool can) {
    if (can == mCanChooseDirectories) return;
    mCanChooseDirectories = can;
    ModelStateChanged();
}

void iAppsModelController::SetCanChooseFiles(bool can) {
    if (can == mCanChooseFiles) return;
    mCanChooseFiles = can;
    ModelStateChanged();
}

void iAppsModelController::SetDisplayableFileTypes(std::optional<std::set<std::string>> types) {
    if (types == mTypes) return;
    mTypes = std::move(types);
    FilterStateChanged();
}

iAppsWindowController* iAppsModelController::GetWindowController() const {
    // Null both when no controller is attached and when it is of another class, so callers test
    // the result.
    return dynamic_cast<iAppsWindowController*>(GetWindowControllerBase());
}

// A confirmed selection that gives no information leaves the last one in the options.
void iAppsModelController::WindowControllerWillOK() {
    iAppsWindowController* window = GetWindowController();
    std::vector<std::filesystem::path> urls;
    platform::Value info;
    if (window) {
        // Both copies are taken before anything is stored, so an exception from either leaves the
        // last result and selection as they were.
        urls = window->CopySelectedFileURLs();
        info = window->CopySelectedFileInfo();
    }
    mLastResult = 1;
    SetLastSelectedURLs(std::move(urls));
    if (!info.IsNull()) SetLastSelectedInfo(std::move(info));
}

void iAppsModelController::ModelStateChanged() {
    if (iAppsWindowController* window = GetWindowController()) window->ModelStateChanged();
}

void iAppsModelController::FilterStateChanged() {
    if (iAppsWindowController* window = GetWindowController()) window->FilterStateChanged();
}

bool iAppsModelController::IsURLTypeDisplayable(const std::filesystem::path& file) const {
    if (!mTypes) return true;
    std::string extension = file.extension().string();
    if (!extension.empty()) extension.erase(0, 1);
    // "Photo.JPG" is looked up as "jpg", so extensions in the filter have to be lower case and
    // without the dot.
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A file with an extension is judged by it alone; only one without is judged by its type.
    if (!extension.empty()) return mTypes->contains(extension);
    const platform::FourCC type = platform::FileTypeOf(file);
    if (type == 0) return false;
    std::string quoted = "'";
    // Takes the bytes from the highest down: 0x4A504547 becomes 'JPEG', and the filter entry has
    // to include the single quotes.
    for (int shift = 24; shift >= 0; shift -= 8) quoted += static_cast<char>(type >> shift & 0xFF);
    return mTypes->contains(quoted + "'");
}
