#pragma once

#include "Tintora/application/paths/PathsScope.h"

namespace Tintora::PathsPrivate {

// The places that hold libraries: the installation, the content disc, the user's own folder and the shared one.
class LibraryLocationScope : public PathsScope {
public:
    using PathsScope::PathsScope;

    void reload() override;
    [[nodiscard]] Status prepare() override;
    int count() const;
    void volumeMounted(const std::filesystem::path& root);

private:
    std::filesystem::path readValue(Identifier id) override;
    std::filesystem::path findContentDisc();
    std::filesystem::path userLocation() const;

    std::string mCommonLibraryDirname;
    std::filesystem::path mRemovableLocation;
    std::filesystem::path mSharedLocation;
};

}  // namespace Tintora::PathsPrivate
