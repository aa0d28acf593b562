/*
 * Lists items of the wanted types, and folders too, so browsing still works.
 */
#include "Gravix/Sources/ZFX/files/FileGetter.h"

#include <algorithm>

bool FileGetter::Filter(const std::filesystem::path& item) {
    const tFilePath path(item);
    return mTypeList.empty() || path.isFolder() || std::ranges::count(mTypeList, path.getType()) > 0;
}
