#include "frameworks/QNDiAppsImport/IconRegistrar.h"

#include <map>

namespace {

std::map<std::pair<std::uint32_t, std::uint32_t>, IconRegistrar::Icon>& RegisteredIcons() {
    static auto* const icons = new std::map<std::pair<std::uint32_t, std::uint32_t>, IconRegistrar::Icon>;
    return *icons;
}

}  // namespace

std::optional<IconRegistrar::Icon> IconRegistrar::registerIconWithURL(const std::optional<std::filesystem::path>& url,
                                                                      std::uint32_t creator, std::uint32_t type) {
    std::error_code error;
    if (!url || !std::filesystem::is_regular_file(*url, error)) return std::nullopt;
    RegisteredIcons()[{creator, type}] = *url;
    return *url;
}

void IconRegistrar::unregisterIcon(const std::optional<Icon>& icon, std::uint32_t creator, std::uint32_t type) {
    if (!icon) return;
    const auto found = RegisteredIcons().find({creator, type});
    if (found != RegisteredIcons().end() && found->second == *icon) RegisteredIcons().erase(found);
}

void IconRegistrar::unregisterIcons(std::span<const IconFile> icons, std::uint32_t creator) {
    for (const IconFile& icon : icons) unregisterIcon(registeredIcon(creator, icon.type), creator, icon.type);
}

std::optional<IconRegistrar::Icon> IconRegistrar::registeredIcon(std::uint32_t creator, std::uint32_t type) {
    const auto found = RegisteredIcons().find({creator, type});
    if (found == RegisteredIcons().end()) return std::nullopt;
    return found->second;
}
