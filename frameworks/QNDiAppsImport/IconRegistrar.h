#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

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

    // An icon file of a bundle's resources and the type it is registered as.
    struct IconFile {
        std::uint32_t type;
        const char* file;
    };
    // Each registered icon of the list that is still the one registered.
    static void unregisterIcons(std::span<const IconFile> icons, std::uint32_t creator);
};
