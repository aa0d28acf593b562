#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

// Icons registered under an owner creator and a type, so that the panels' lists and buttons find them by type. An
// icon is the picture file it is drawn from.
class IconRegistrar {
public:
    using Icon = std::filesystem::path;
    // None for no file, or for one that is not there.
    static std::optional<Icon> registerIconWithURL(const std::optional<std::filesystem::path>& url,
                                                   std::uint32_t creator, std::uint32_t type);
    // Nothing without an icon.
    static void unregisterIcon(const std::optional<Icon>& icon, std::uint32_t creator, std::uint32_t type);
    // None when nothing is registered under the creator and type.
    static std::optional<Icon> registeredIcon(std::uint32_t creator, std::uint32_t type);
};
