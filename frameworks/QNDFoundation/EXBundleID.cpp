/*
 * Finds dictionaries among a bundle's resources by trying several file names, and takes localized
 * text from them, with the key itself standing in for text that is not found.
 */
#include "frameworks/QNDFoundation/EXBundleID.h"

#include <vector>

platform::Value DictionaryNamedInBundle(std::string_view name, const platform::Bundle& bundle) {
    const std::string base(name);
    std::vector<std::string> candidates;
    // A name with an extension is first tried as it stands: "a.plist" gives a.plist, a.plist.list,
    // a.plist.plist, then a.plist again.
    if (std::filesystem::path(base).has_extension()) candidates.push_back(base);
    for (const char* extension : {".list", ".plist", ""}) candidates.push_back(base + extension);
    for (const std::string& candidate : candidates) {
        platform::Value value = bundle.ReadResource(candidate);
        if (value.IsDictionary()) return value;
    }
    return {};
}

EXBundleID EXBundleID::OfCodeAt(const void* address) {
    if (auto bundle = platform::Bundle::Containing(address)) return EXBundleID(std::move(*bundle));
    return EXBundleID(platform::Bundle());
}

std::string EXBundleID::localizedString(std::string_view key, std::string_view table) const {
    const platform::Value strings = dictionaryNamed(std::string(table) + ".plist");
    const platform::Value& text = strings[key];
    return text.IsString() ? text.AsString() : std::string(key);
}
