#include "Gravix/Sources/ZFX/files/FileDesignator.h"

#include <strings.h>
#include <unistd.h>

#include <algorithm>

#include "platform/files/Folders.h"

Status FileDesignator::MakeDefaultLocationOrFallBack(const tFilePath& folder) {
    if (MakeDefaultLocation(folder.exists() == kNoError ? folder : tFilePath(platform::DocumentsFolder())) == kNoError)
        return kNoError;
    return MakeDefaultLocation(tFilePath(platform::HomeFolder()));
}

void FileDesignator::Selected(platform::FileDialog& dialog, const std::filesystem::path& item) {
    const tFilePath chosen(item);
    const bool writable = chosen.access(R_OK | W_OK) == kNoError;
    dialog.SetAcceptAllowed(writable, writable ? std::string() : Host().describeLocked(chosen));
}

bool FileDesignator::Accept(platform::FileDialog& dialog, std::filesystem::path& choice) {
    // A typed name names one file in the dialog's folder, slashes and all: they become underscores. Only a whole path
    // from the root leads elsewhere.
    if (std::string typed = dialog.GetName(); !typed.starts_with('/') && typed.find('/') != std::string::npos) {
        std::ranges::replace(typed, '/', '_');
        choice = dialog.GetFolder() / platform::FileDialog::NameToSave(typed);
    }
    // Such a name hides its file from every dialog and from the file manager: the child would not find it again.
    if (choice.filename().native().starts_with('.')) {
        dialog.SetAcceptAllowed(false, Host().describeHiddenName());
        return false;
    }
    const std::string extension = '.' + mRequiredExtension;
    if (!mRequiredExtension.empty() && strcasecmp(choice.extension().c_str(), extension.c_str()) != 0)
        choice += extension;
    const tFilePath file(choice);
    if (file.exists() != kNoError) return true;
    // A typed name finds its locked file only once it has its extension: refused as a chosen one is, before any
    // question about replacing it.
    if (file.access(R_OK | W_OK) != kNoError) {
        dialog.SetAcceptAllowed(false, Host().describeLocked(file));
        return false;
    }
    return !mConfirmsReplacing || Host().confirmReplace(file);
}
