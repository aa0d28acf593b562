#include "Tintora/Sources/Utility/LocalizedString.h"

#include "Tintora/application/settings/Settings.h"

namespace Tintora {

tString GetLocalizedString(std::string_view table, std::string_view entry) {
    return GetLocalizedString(std::string(table).append(".").append(entry));
}

tString GetLocalizedString(std::string_view key) {
    static const platform::Value strings = CopyBundlePropertyList("Localizable");
    return strings[key].AsString(key);
}

}  // namespace Tintora
