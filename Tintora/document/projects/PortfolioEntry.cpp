/*
 * Names a project after its file, without the extension unless the kind keeps it, and compares
 * both name and path.
 */
#include "Tintora/document/projects/PortfolioEntry.h"

namespace Tintora {

PortfolioEntry::PortfolioEntry(const tFilePath& path, Kind kind) : mName(path.getFileName()), mPath(path) {
    // A name without a dot stays whole, since rfind then gives npos.
    if (kind == Kind::kWithoutExtension) mName = mName.substr(0, mName.rfind('.'));
}

bool PortfolioEntry::operator==(const PortfolioEntry& other) const {
    return mName == other.mName && mPath == other.mPath;
}

}  // namespace Tintora
