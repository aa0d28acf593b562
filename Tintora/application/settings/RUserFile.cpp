/*
 * Reads and writes typed values in one user's dictionary, whose entries may be numbers or strings.
 * The user's key is taken once, at construction, so the object stays with that user even if
 * another logs in meanwhile. Integer and flag reads pass through ReadInteger, and the setters end
 * in SetSectionValue.
 */
#include "Tintora/application/settings/RUserFile.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "Tintora/application/settings/Settings.h"
#include "platform/base/TextEncoding.h"

namespace Tintora {
namespace {

// Reads leading digits and stops at the first other character: "12abc" gives 12 and "abc" gives 0.
// Numbers too large are held at the limit, so with a 32-bit int "3000000000" gives 2147483647.
int IntegerValueOf(const std::string& text) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(
        std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10), Limits::min(), Limits::max()));
}

// On failure `value` is left alone, which is what lets GetLong's callers pass their default in it.
[[nodiscard]] Status ReadInteger(const platform::Value& stored, int& value) {
    if (stored.IsNull()) return RUserFile::kMissingKey;
    if (!stored.IsNumber() && !stored.IsString()) return RUserFile::kBadValue;
    value = stored.IsString() ? IntegerValueOf(stored.AsString()) : stored.AsInt();
    return kNoError;
}

}  // namespace

RUserFile::RUserFile() : mUserKey(CopyUserSettingsKey()) {}

RUserFile::~RUserFile() {
    SynchronizePreferences();
}

Status RUserFile::Load() {
    SynchronizePreferences();
    return kNoError;
}

Status RUserFile::Save() {
    SynchronizePreferences();
    return kNoError;
}

platform::Value RUserFile::CopySectionValue(std::string_view section, std::string_view key) const {
    return CopyUserSettingsValue(mUserKey, section, key);
}

// A write replaces the whole section, so the section is copied and changed first to keep its other
// keys. Null is refused, since storing it would remove the key. With an empty user key nothing is
// written, yet the status is kNoError.
Status RUserFile::SetSectionValue(std::string_view section, std::string_view key, const platform::Value& value) {
    if (value.IsNull()) return kNullValue;
    platform::Value values = CopyUserSettingsValue(mUserKey, section);
    values.Set(key, value);
    SetUserSettingsValue(mUserKey, values, section);
    return kNoError;
}

std::optional<std::string> RUserFile::GetString(std::string_view section, std::string_view key,
                                                std::size_t maxLength) const {
    const platform::Value value = CopySectionValue(section, key);
    if (!value.IsString() || value.AsString().size() > maxLength) return std::nullopt;
    return value.AsString();
}

Status RUserFile::SetString(std::string_view section, std::string_view key, std::string_view value) {
    if (!platform::DecodeText(value, platform::TextEncoding::kUtf8)) return kNullValue;
    return SetSectionValue(section, key, value);
}

Status RUserFile::GetShort(std::string_view section, std::string_view key, int& value) const {
    const platform::Value stored = CopySectionValue(section, key);
    const Status status = ReadInteger(stored, value);
    // Only strings are reduced to 0 or 1: the string "7" gives 1, while the stored number 7 stays
    // 7.
    if (stored.IsString()) value = value != 0;
    return status;
}

std::optional<bool> RUserFile::GetBool(std::string_view section, std::string_view key) const {
    int value = 0;
    // A missing key and a value of the wrong type look alike to the caller, who supplies the
    // default with value_or.
    if (GetShort(section, key, value) != kNoError) return std::nullopt;
    return value != 0;
}

Status RUserFile::SetBool(std::string_view section, std::string_view key, bool value) {
    return SetSectionValue(section, key, value);
}

Status RUserFile::GetLong(std::string_view section, std::string_view key, int& value, int min, int max) const {
    const Status status = ReadInteger(CopySectionValue(section, key), value);
    // The default is clamped too: 50 passed in with a range of 0 to 10 comes out as 10 when the
    // key is missing.
    value = std::min(std::max(value, min), max);
    return status;
}

}  // namespace Tintora
