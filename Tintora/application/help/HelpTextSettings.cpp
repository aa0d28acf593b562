/*
 * Makes the fonts of the help texts from a property list. The list is read once, on first need,
 * and each getter keeps its font id in a static of its own, so later calls answer the same font.
 */
#include "Tintora/application/help/HelpTextSettings.h"

#include <optional>

#include "Tintora/Sources/Text/RTextDrawerOwner.h"
#include "platform/base/Value.h"

namespace Tintora {
namespace {

constexpr char kDefaultFontName[] = "Jester";
constexpr int kDefaultFontSize = 14;

const platform::Value& LoadHelpTextSettings() {
    static const platform::Value settings = [] {
        platform::Value loaded = LoadBundlePropertyList("HelpTextSettings.plist");
        // Anything but a dictionary becomes a null value, which FontOf takes as no settings.
        return loaded.IsDictionary() ? loaded : platform::Value();
    }();
    return settings;
}

// A value of the wrong type leaves the default.
dcFontID CreateHelpFont(const platform::Value& font) {
    const platform::Value& name = font["HelpFontName"];
    const platform::Value& size = font["HelpFontSize"];
    const platform::Value& style = font["HelpFontStyle"];
    // The name is cut to 31 characters, and the cut string lives until the call returns. Size and
    // style are narrowed to 16 bits; a style of -1 arrives as 65535.
    return dcCreateFont(name.IsString() ? name.AsString().substr(0, 31).c_str() : kDefaultFontName,
                        size.IsNumber() ? static_cast<std::int16_t>(size.AsInt()) : kDefaultFontSize,
                        style.IsNumber() ? static_cast<std::uint16_t>(static_cast<std::int16_t>(style.AsInt())) : 0);
}

dcFontID FontOf(std::optional<dcFontID>& kept, const char* kind) {
    // A missing section is remembered as 0.
    if (!kept && LoadHelpTextSettings().IsDictionary()) {
        const platform::Value& font = LoadHelpTextSettings()[kind];
        kept = font.IsDictionary() ? CreateHelpFont(font) : 0;
    }
    return kept.value_or(0);
}

}  // namespace

dcFontID GetAutoHelpFont() {
    static std::optional<dcFontID> font;
    return FontOf(font, "AutoHelp");
}

dcFontID GetExtendedHelpFont() {
    static std::optional<dcFontID> font;
    return FontOf(font, "ExtendedHelp");
}

}  // namespace Tintora
