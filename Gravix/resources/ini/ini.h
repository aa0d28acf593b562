#pragma once

// INI files, read once and kept in a cache. Sections and keys are found without regard to case. Each call returns its
// outcome and leaves it as the last error. The getters leave their output alone when they fail, so it can be preset
// with a default and the result ignored.

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Gravix/BasicTypes.h"

class tFilePath;

// As the file of any call: the engine's own configuration file in the resources folder.
inline constexpr const tFilePath* kEngineIniFile = nullptr;

inline constexpr Status kIniFileMissing = 10600;
inline constexpr Status kIniNotText = 10601;
inline constexpr Status kIniBadNotifier = 10602;
inline constexpr Status kIniBadValue = 10603;
inline constexpr Status kIniNotFound = 10604;
inline constexpr Status kIniTooLong = 10606;

[[nodiscard]] Status iniInit();
// Drops the cache.
void iniTerm();
[[nodiscard]] Status iniGetLastError();

// On failure `value` becomes `fallback`. A value longer than `maxLength` is cut, with kIniTooLong.
[[nodiscard]] Status iniGetString(const tFilePath* file, std::string_view section, std::string_view key,
                                  std::string& value, std::string_view fallback = {},
                                  std::size_t maxLength = std::string::npos);
[[nodiscard]] Status iniGetSectionNames(const tFilePath* file, std::vector<std::string>& names);
[[nodiscard]] Status iniGetKeyNames(const tFilePath* file, std::string_view section, std::vector<std::string>& names);

// Integers are decimal, hexadecimal after "0x" or octal after "0".
[[nodiscard]] Status iniGetLong(const tFilePath* file, std::string_view section, std::string_view key,
                                std::int32_t& value, std::int32_t minimum = std::numeric_limits<std::int32_t>::min(),
                                std::int32_t maximum = std::numeric_limits<std::int32_t>::max());
[[nodiscard]] Status iniGetShort(const tFilePath* file, std::string_view section, std::string_view key,
                                 std::int16_t& value, std::int32_t minimum, std::int32_t maximum);
[[nodiscard]] Status iniGetULong(const tFilePath* file, std::string_view section, std::string_view key,
                                 std::uint32_t& value, std::uint32_t minimum, std::uint32_t maximum);
[[nodiscard]] Status iniGetUShort(const tFilePath* file, std::string_view section, std::string_view key,
                                  std::uint16_t& value, std::uint32_t minimum, std::uint32_t maximum);
// Text that is no number reads as 0.
[[nodiscard]] Status iniGetReal(const tFilePath* file, std::string_view section, std::string_view key, float& value);
// A value that begins with true, yes, on or 1, or with false, no, off or 0.
[[nodiscard]] Status iniGetBool(const tFilePath* file, std::string_view section, std::string_view key, bool& value);

// A null value deletes the key, a null key the section, a null section everything. The file must exist. Text that holds
// a line end or Ctrl-Z is refused with kIniBadValue.
[[nodiscard]] Status iniSetString(const tFilePath* file, const char* section, const char* key, const char* value);
// The same, but creates a missing file, and deleting a section that is not there succeeds.
[[nodiscard]] Status iniWriteString(const tFilePath* file, const char* section, const char* key, const char* value);

// While write-through is off, changes stay in the cache; turning it on writes them, and the last error tells how that
// went. Gives the previous setting, or nothing when the file cannot be read.
std::optional<bool> iniSetWriteThrough(const tFilePath* file, bool writeThrough);
// With `reload`, the next use reads the file from disk again. False when the file cannot be read.
bool iniSetReloadFlag(const tFilePath* file, bool reload);
// Writes the cached text, unless write-through is off.
[[nodiscard]] Status iniFlush(const tFilePath* file);

// A callback after each change of a file's text. It ends when it is closed or the file leaves the cache.
enum class iniNotifier { kNone };
iniNotifier iniOpenNotifier(const tFilePath* file, std::function<void()> callback);
[[nodiscard]] Status iniCloseNotifier(iniNotifier notifier);
