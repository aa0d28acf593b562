#pragma once

#include <string>

#include "Gravix/BasicTypes.h"
#include "Gravix/Sources/OS/files/tFilePath.h"

namespace Tintora {

// One of a user's slide-show projects: its file and the name shown for it.
class PortfolioEntry {
public:
    enum class Kind : FourCC { kWithoutExtension = "udno"_cc, kWithExtension = "udne"_cc };

    explicit PortfolioEntry(const tFilePath& path, Kind kind = Kind::kWithoutExtension);

    const std::string& GetName() const { return mName; }
    const tFilePath& GetPath() const { return mPath; }
    bool operator==(const PortfolioEntry& other) const;

private:
    std::string mName;
    tFilePath mPath;
};

}  // namespace Tintora
