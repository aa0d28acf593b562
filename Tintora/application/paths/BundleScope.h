/*
 * Looks up the installation's places in the directory organization and hands each value on as a
 * path.
 */
#pragma once

#include "Tintora/application/paths/PathsScope.h"

namespace Tintora::PathsPrivate {

// The folders and files of the installation.
class BundleScope : public PathsScope {
public:
    using PathsScope::PathsScope;

private:
    std::filesystem::path readValue(Identifier id) override {
        // Indexed by Paths::BundleItemID, so the orders must agree: kData is 1 and reads
        // "DataPath".
        static constexpr const char* kKeys[] = {"ApplicationResourcesPath", "DataPath", "GraphicsTransitionsPath",
                                                "SoundTransitionsPath", "SoundTransitionsFilePath"};
        return mOrganization.read(kKeys[id.value]);
    }
};

}  // namespace Tintora::PathsPrivate
