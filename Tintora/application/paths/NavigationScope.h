#pragma once

#include "Tintora/application/paths/PathsScope.h"

namespace Tintora::PathsPrivate {

// The users' folders, and those where the file dialogs start. What the user chose last is kept in their settings.
class NavigationScope : public PathsScope {
public:
    using PathsScope::PathsScope;

    [[nodiscard]] Status prepare() override;

private:
    std::filesystem::path readValue(Identifier id) override;
    std::filesystem::path fallbackValue(Identifier id) override;
    bool storeValue(Identifier id, const std::string& text) override;
    std::filesystem::path configuredValue(Identifier id) const;
    std::filesystem::path supportValue(Identifier id) const;
};

}  // namespace Tintora::PathsPrivate
