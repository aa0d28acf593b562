#include "frameworks/QNDiAppsImport/iAppsModelController.h"

#include <cctype>

#include "platform/files/FileType.h"

void iAppsModelController::SetOptions(const platform::Value& options) {
    if (options.IsDictionary()) mOptions = options;
}

bool iAppsModelController::IsURLTypeDisplayable(const std::filesystem::path& file) const {
    if (!mTypes) return true;
    std::string extension = file.extension().string();
    if (!extension.empty()) extension.erase(0, 1);
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!extension.empty() && mTypes->contains(extension)) return true;
    const platform::FourCC type = platform::FileTypeOf(file);
    if (type == 0) return false;
    std::string quoted = "'";
    for (int shift = 24; shift >= 0; shift -= 8) quoted += static_cast<char>(type >> shift & 0xFF);
    return mTypes->contains(quoted + "'");
}
