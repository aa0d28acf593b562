#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/system/Bundle.h"

// The dictionary property list `name` among a bundle's resources: tried as named when the name has an extension, then
// with ".list", ".plist" and no extension; the first that reads as a dictionary wins. Null when none does.
platform::Value DictionaryNamedInBundle(std::string_view name, const platform::Bundle& bundle);

// The bundle of the code that makes it, and its resources. A framework or panel makes one from an address of its own
// (`EXBundleID::OfCodeAt(&SomeFunction)`), so that each reaches its own folder. Strings tables are dictionaries in
// "Resources/<table>.plist"; a missing key gives the key itself.
class EXBundleID {
public:
    explicit EXBundleID(platform::Bundle bundle) : mBundle(std::move(bundle)) {}
    // The bundle that holds `address`; one without resources when the code lies in no bundle.
    static EXBundleID OfCodeAt(const void* address);

    const platform::Bundle& bundle() const { return mBundle; }
    std::string identifier() const { return mBundle.Info()["CFBundleIdentifier"].AsString(); }
    const platform::Value& infoDictionary() const { return mBundle.Info(); }
    platform::Value dictionaryNamed(std::string_view name) const { return DictionaryNamedInBundle(name, mBundle); }
    std::string localizedString(std::string_view key) const { return localizedString(key, "Localizable"); }
    std::string localizedString(std::string_view key, std::string_view table) const;

private:
    platform::Bundle mBundle;
};
