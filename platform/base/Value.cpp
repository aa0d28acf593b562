/*
 * Stores one value of varying kind in a variant and gives forgiving access to it. Readers test the
 * kind first and answer a mismatch with the caller's fallback or a shared empty object, so chained
 * lookups need no checks in between. Editors go through EditArray and EditDictionary, which
 * replace a value of another kind. References handed out point into the value itself or into a
 * shared static, so one taken from a value must not be used after that value changes kind or is
 * destroyed.
 */
#include "platform/base/Value.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {

template <typename Type, typename Variant>
const Type& HeldOrEmpty(const Variant& variant) {
    static const Type empty{};
    const Type* held = std::get_if<Type>(&variant);
    return held ? *held : empty;
}

// Never destroyed: a thread that is still reading a dictionary while the process exits may be handed it.
const Value& Null() {
    static const Value* const null = new Value();
    return *null;
}

}  // namespace

Value::Value() = default;
Value::Value(bool value) : mValue(value) {}
Value::Value(std::int64_t value) : mValue(value) {}
Value::Value(double value) : mValue(value) {}
// Needs a non-null, zero-terminated string, since std::string measures it.
Value::Value(const char* utf8) : mValue(std::string(utf8)) {}
Value::Value(std::string_view utf8) : mValue(std::string(utf8)) {}
Value::Value(std::string utf8) : mValue(std::move(utf8)) {}
Value::Value(Bytes data) : mValue(std::move(data)) {}
Value::Value(Date date) : mValue(date) {}
Value::Value(Array array) : mValue(std::move(array)) {}
Value::Value(Dictionary dictionary) : mValue(std::move(dictionary)) {}
Value::Value(const Value&) = default;
// Being noexcept lets std::vector move the elements when an Array grows; otherwise it would copy
// whole subtrees.
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

// Taken by value, so that a value can be given one of its own children.
Value& Value::operator=(Value other) noexcept {
    mValue = std::move(other.mValue);
    return *this;
}

bool Value::AsBool(bool fallback) const {
    // Any non-zero number counts as true, so 0.5 does too.
    return IsNumber() ? AsReal() != 0 : fallback;
}

int Value::AsInt(int fallback) const {
    using Limits = std::numeric_limits<int>;
    // Narrows by clamping rather than wrapping: 3000000000 becomes 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(AsInt64(fallback), Limits::min(), Limits::max()));
}

std::int64_t Value::AsInt64(std::int64_t fallback) const {
    // This is 2^63 - 1024, the largest double below 2^63. Converting a double outside the
    // integer's range is undefined, hence the clamp before the cast.
    constexpr double kLargestThatFits = 0x1.fffffffffffffp62;
    // Integers skip the detour through double, which would round those beyond 2^53.
    if (const auto* integer = std::get_if<std::int64_t>(&mValue)) return *integer;
    // NaN would pass through the clamp unchanged, so it has to be caught here.
    if (!IsNumber() || std::isnan(AsReal())) return fallback;
    return static_cast<std::int64_t>(std::clamp(AsReal(), -kLargestThatFits, kLargestThatFits));
}

double Value::AsReal(double fallback) const {
    if (const auto* real = std::get_if<double>(&mValue)) return *real;
    if (const auto* integer = std::get_if<std::int64_t>(&mValue)) return static_cast<double>(*integer);
    if (const auto* flag = std::get_if<bool>(&mValue)) return *flag;
    return fallback;
}

std::string Value::AsString(std::string_view fallback) const {
    return IsString() ? std::get<std::string>(mValue) : std::string(fallback);
}

Value::Date Value::AsDate() const {
    return HeldOrEmpty<Date>(mValue);
}
const Bytes& Value::AsData() const {
    return HeldOrEmpty<Bytes>(mValue);
}
const Value::Array& Value::AsArray() const {
    return HeldOrEmpty<Array>(mValue);
}
const Value::Dictionary& Value::AsDictionary() const {
    return HeldOrEmpty<Dictionary>(mValue);
}

bool Value::Contains(std::string_view key) const {
    return AsDictionary().contains(key);
}

const Value& Value::operator[](std::string_view key) const {
    // Both calls of AsDictionary give the same object, the shared empty one for another kind, so
    // the iterators may be compared.
    const auto found = AsDictionary().find(key);
    return found == AsDictionary().end() ? Null() : found->second;
}

const Value& Value::At(std::size_t index) const {
    return index < AsArray().size() ? AsArray()[index] : Null();
}

Value::Array& Value::EditArray() {
    return IsArray() ? std::get<Array>(mValue) : mValue.emplace<Array>();
}

Value::Dictionary& Value::EditDictionary() {
    // The emplace destroys the old content, along with anything that references to it pointed at.
    return IsDictionary() ? std::get<Dictionary>(mValue) : mValue.emplace<Dictionary>();
}

void Value::Append(Value item) {
    EditArray().push_back(std::move(item));
}

void Value::Set(std::string_view key, Value value) {
    // Even this path makes the value a dictionary, because Remove edits too.
    if (value.IsNull())
        Remove(key);
    else
        EditDictionary().insert_or_assign(std::string(key), std::move(value));
}

void Value::Remove(std::string_view key) {
    EditDictionary().erase(std::string(key));
}

bool Value::operator==(const Value& other) const {
    // Kinds must match as well: the integer 1 differs from the real 1.0.
    return mValue == other.mValue;
}

}  // namespace platform
