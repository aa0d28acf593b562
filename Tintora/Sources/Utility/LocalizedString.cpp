#include "Tintora/Sources/Utility/LocalizedString.h"

#include <future>

#include "Tintora/application/settings/Settings.h"

namespace Tintora {

tString GetLocalizedString(std::string_view table, std::string_view entry) {
    return GetLocalizedString(std::string(table).append(".").append(entry));
}

namespace {

constexpr char kStrings[] = "Localizable";

std::future<platform::Value>& StringsAhead() {
    static std::future<platform::Value> ahead;
    return ahead;
}

}  // namespace

tString GetLocalizedString(std::string_view key) {
    static const platform::Value strings =
        StringsAhead().valid() ? StringsAhead().get() : CopyBundlePropertyList(kStrings);
    return strings[key].AsString(key);
}

void LoadLocalizedStringsAhead() {
    if (!StringsAhead().valid()) StringsAhead() = std::async(std::launch::async, CopyBundlePropertyList, kStrings);
}

}  // namespace Tintora
