#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/Bytes.h"

namespace platform {

// A property-list value: settings, options, results and messages between processes. Reading is forgiving: a missing
// key gives the null value, and a value of the wrong kind gives the caller's fallback, so lookups can be chained.
class Value {
public:
    using Array = std::vector<Value>;
    using Dictionary = std::map<std::string, Value, std::less<>>;
    struct Date {
        double secondsSince2001 = 0;
        friend bool operator==(Date, Date) = default;
    };
    enum class Kind { kNull, kBool, kInteger, kReal, kString, kData, kDate, kArray, kDictionary };

    Value();
    Value(bool value);
    Value(std::int64_t value);
    template <std::integral Integer>
    Value(Integer value) : Value(static_cast<std::int64_t>(value)) {}
    Value(double value);
    Value(const char* utf8);
    Value(std::string_view utf8);
    Value(std::string utf8);
    Value(Bytes data);
    Value(Date date);
    Value(Array array);
    Value(Dictionary dictionary);
    Value(const void*) = delete;

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    Kind GetKind() const { return static_cast<Kind>(mValue.index()); }
    bool IsNull() const { return GetKind() == Kind::kNull; }
    bool IsNumber() const { return GetKind() >= Kind::kBool && GetKind() <= Kind::kReal; }
    bool IsString() const { return GetKind() == Kind::kString; }
    bool IsData() const { return GetKind() == Kind::kData; }
    bool IsArray() const { return GetKind() == Kind::kArray; }
    bool IsDictionary() const { return GetKind() == Kind::kDictionary; }

    // Booleans, integers and reals convert to each other; numbers out of range are clamped.
    bool AsBool(bool fallback = false) const;
    int AsInt(int fallback = 0) const;
    std::int64_t AsInt64(std::int64_t fallback = 0) const;
    double AsReal(double fallback = 0) const;
    std::string AsString(std::string_view fallback = {}) const;
    Date AsDate() const;
    // Empty for a value of another kind.
    const Bytes& AsData() const;
    const Array& AsArray() const;
    const Dictionary& AsDictionary() const;

    bool Contains(std::string_view key) const;
    const Value& operator[](std::string_view key) const;
    const Value& At(std::size_t index) const;

    // These first turn a value of another kind into an empty array or dictionary.
    Array& EditArray();
    Dictionary& EditDictionary();
    void Append(Value item);
    // Setting the null value removes the key.
    void Set(std::string_view key, Value value);
    void Remove(std::string_view key);

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Bytes, Date, Array, Dictionary> mValue;
};

}  // namespace platform
