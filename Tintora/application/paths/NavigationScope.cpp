/*
 * Resolves the users' folders and the starting folders of the file dialogs. A lookup tries the
 * user's stored choice where one applies, then the configured or support folder, and last the
 * system's Documents folder. Choices are stored under the same keys as the configured values, but
 * in the user's file.
 */
#include "Tintora/application/paths/NavigationScope.h"

#include "Tintora/application/paths/Paths.h"
#include "Tintora/application/settings/RUserFile.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Folders.h"

namespace Tintora::PathsPrivate {
namespace {

using std::filesystem::path;
using enum Paths::NavigationID;

// Indexed by NavigationID, so the order must match the enumeration. kImportPicture (11) and
// kImportBackground (16) have the same key, so they share one stored choice.
constexpr const char* kKeys[] = {
    "RootFolderPath",
    "UsersPath",
    "UserPath",
    "CRNDocumentsPath",
    "EaselDocumentsPath",
    "PickerDocumentsPath",
    "EaselOpenDocumentPath",
    "EaselSaveDocumentPath",
    "PickerOpenDocumentPath",
    "PickerSaveDocumentPath",
    "OpenZazoVerorirPath",
    "ImportPicturePath",
    "ExportPicturePath",
    "ImportMoviePath",
    "ExportMoviePath",
    "ImportSoundPath",
    "ImportPicturePath",
    "CRNDocumentsPath",
    "UserDocumentsPath",
    "UserTemplatePath",
    "UserSupportPath",
    "TemporaryFolderPath",
    "ImportGarageBandSoundPath",
    "ExportIPodMoviePath",
};

Paths::NavigationID LocationOf(PathsScope::Identifier id) {
    return static_cast<Paths::NavigationID>(id.value);
}

bool CanBeChosen(PathsScope::Identifier id) {
    // kEaselDocuments is 4, so locations 0 to 3 never take a stored choice.
    return LocationOf(id) >= kEaselDocuments;
}

bool IsInSupportFolder(PathsScope::Identifier id) {
    return LocationOf(id) == kOpenZazoVerorir || LocationOf(id) == kUserSupport;
}

}  // namespace

Status NavigationScope::prepare() {
    // Covers locations 0 to 9 and stops at the first failure; later ones, such as the import
    // folders, are not made here.
    for (int id = 0; id <= static_cast<int>(kPickerSaveDocument); ++id)
        if (const Status status = makeDirectory({id})) return status;
    return kNoError;
}

path NavigationScope::readValue(Identifier id) {
    if (CanBeChosen(id) && !IsInSupportFolder(id)) {
        // Without a stored choice the path is empty, hence not absolute, and the fallback answers.
        const path chosen = RUserFile().GetString(mOrganization.section(), kKeys[id.value]).value_or("");
        // One that has gone, with its memory stick for instance, gives way to the configured one.
        if (chosen.is_absolute() && tFilePath(chosen).isFolder()) return chosen;
    }
    return fallbackValue(id);
}

path NavigationScope::fallbackValue(Identifier id) {
    const path folder = IsInSupportFolder(id) ? supportValue(id) : configuredValue(id);
    return folder.empty() ? platform::DocumentsFolder() : folder;
}

bool NavigationScope::storeValue(Identifier id, const std::string& text) {
    if (!CanBeChosen(id)) return false;
    // A folder whose name is not UTF-8 is not remembered; the dialog starts where it started before.
    return RUserFile().SetString(mOrganization.section(), kKeys[id.value], text) == kNoError;
}

path NavigationScope::configuredValue(Identifier id) const {
    const std::string value = mOrganization.read(kKeys[id.value]);
    const Paths::NavigationID location = LocationOf(id);
    // Tested first, so that without logins the configured value stands as it is and no user's
    // folder enters the path.
    if (mOrganization.loginless) return value;
    if (location == kUsers) return mOrganization.usersFolderPath();
    if (location == kUser || location == kDocuments) return mOrganization.userFolderPath();
    if (location >= kEaselDocuments && location <= kPickerSaveDocument) return mOrganization.userItemPath(value);
    return value;
}

path NavigationScope::supportValue(Identifier id) const {
    if (const std::string base = mOrganization.read("UserBaseSupportPath"); !base.empty()) return base;
    const path item = BelowUserSupport(mOrganization.read(kKeys[id.value]));
    // The ideas are shown through a link at their location, so only the folder around it is made.
    if (platform::MakeFolders(LocationOf(id) == kOpenZazoVerorir ? item.parent_path() : item)) return {};
    return item;
}

}  // namespace Tintora::PathsPrivate
