/*
 * Makes and checks the names of picture files, and gathers the work file prefixes by which a
 * folder is cleared of interrupted saves.
 */
#include "Tintora/document/files/PageFileNames.h"

#include "Gravix/Sources/OS/files/fileHelpers.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/document/pages/OpenPageRegistry.h"
#include "platform/files/WorkFiles.h"

namespace Tintora {

std::string GetTempPageFileBasename() {
    const tString name = GetLocalizedString("GeneralStrings", "TempPageFileBasename");
    return name.isEmpty() ? "CrayoniaTempFile" : name.bytes();
}

void RemoveLeftoverSaves(const tFilePath& folder) {
    if (!folder.isValid()) return;
    // A kind of work file is cleaned up only if its prefix is in this list.
    const std::string prefixes[] = {GetTempPageFileBasename(), std::string(platform::kReplacementPrefix),
                                    std::string(kProjectWorkFilePrefix), std::string(kStampsWorkFilePrefix)};
    platform::RemoveLeftoverWorkFiles(folder.native(), prefixes);
}

bool IsPageNameFree(const tFilePath& path) {
    return !IsPathOfOpenPage(path);
}

// An empty name or "  .crn" becomes the default name, while " Sky" and ".crn" go on as they are.
// IsPageNameFree goes along as a further test, because an open page may use a path that has no
// file yet.
Status MakeUniquePageFileName(const tFilePath& folder, std::string& name, tFilePath& path) {
    // Spaces alone, before the extension or without one, are no name.
    if (const std::size_t first = name.find_first_not_of(' '); first == name.npos || (first > 0 && name[first] == '.'))
        name = GetLocalizedString("PaintMode", "DefaultPageName").bytes();
    return MakeUniqueFileName(folder, name, kPictureExtension, &path, kMaxPageNameLength, IsPageNameFree, true);
}

void AppendPictureExtension(std::string& name) {
    // A bare ".crn" becomes ".crn.crn", so that something stands before the extension. The
    // comparison heeds case: "Sky.CRN" becomes "Sky.CRN.crn".
    if (name.size() <= kPictureExtension.size() || !name.ends_with(kPictureExtension)) name += kPictureExtension;
}

}  // namespace Tintora
