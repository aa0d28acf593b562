#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Gravix/BasicTypes.h"
#include "platform/base/Value.h"

namespace Tintora {

// Typed access to the sections in the settings of the user who was logged in when it was made. What it wrote is on
// disk by the time it goes.
class RUserFile {
public:
    static constexpr Status kBadValue = 10600;
    static constexpr Status kNullValue = 10603;
    static constexpr Status kMissingKey = 10604;

    RUserFile();
    RUserFile(const RUserFile&) = delete;
    RUserFile& operator=(const RUserFile&) = delete;
    virtual ~RUserFile();

    // Before a pass of reads or of writes. Here both only catch up with what other processes wrote.
    [[nodiscard]] virtual Status Load();
    [[nodiscard]] virtual Status Save();

    platform::Value CopySectionValue(std::string_view section, std::string_view key) const;
    [[nodiscard]] Status SetSectionValue(std::string_view section, std::string_view key, const platform::Value& value);

    // Nothing when the value is missing, is no string, or has more than `maxLength` bytes.
    std::optional<std::string> GetString(std::string_view section, std::string_view key,
                                         std::size_t maxLength = std::string::npos) const;
    // kNullValue for a value that is not UTF-8.
    [[nodiscard]] Status SetString(std::string_view section, std::string_view key, std::string_view value);
    // A string reads as 1 when it spells a number other than zero.
    [[nodiscard]] Status GetShort(std::string_view section, std::string_view key, int& value) const;
    std::optional<bool> GetBool(std::string_view section, std::string_view key) const;
    [[nodiscard]] Status SetBool(std::string_view section, std::string_view key, bool value);
    // `value` comes in as the default, and is clamped whatever the status.
    [[nodiscard]] Status GetLong(std::string_view section, std::string_view key, int& value, int min, int max) const;

protected:
    const std::string& GetUserKey() const { return mUserKey; }

private:
    std::string mUserKey;
};

}  // namespace Tintora
