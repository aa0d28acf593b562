#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

#include "Gravix/BasicTypes.h"

namespace Tintora {

class CListener;
class RSender;

template <typename T>
concept Enumeration = std::is_enum_v<T>;

// What a message says: a four-character code or a small number. Numbers repeat between receivers, so each receiver
// names its own in an enum and reads the code with As<ItsEnum>().
class MessageCode {
public:
    constexpr MessageCode() = default;
    template <typename T>
    requires std::integral<T> || Enumeration<T>
    constexpr MessageCode(T code) : mValue(static_cast<FourCC>(code)) {}

    constexpr operator FourCC() const { return mValue; }
    template <Enumeration T>
    constexpr T As() const {
        return static_cast<T>(mValue);
    }
    template <Enumeration T>
    friend constexpr bool operator==(MessageCode a, T b) {
        return a.mValue == static_cast<FourCC>(b);
    }

private:
    FourCC mValue = 0;
};

// An argument of a message: a number, a point or a pointer, as the code says. A pointer must be read back as the very
// type it was given as.
class MessageWord {
public:
    constexpr MessageWord() = default;
    constexpr MessageWord(std::nullptr_t) {}
    template <typename T>
    requires std::integral<T> || Enumeration<T>
    constexpr MessageWord(T number) : mValue(static_cast<std::intptr_t>(number)) {}
    constexpr MessageWord(MessageCode code) : mValue(static_cast<FourCC>(code)) {}
    constexpr MessageWord(Point point) : mValue(point.x * 0x10000 + (point.y & 0xFFFF)) {}
    MessageWord(const void* pointer) : mValue(reinterpret_cast<std::intptr_t>(pointer)) {}

    constexpr explicit operator bool() const { return mValue != 0; }
    constexpr int AsInt() const { return static_cast<int>(mValue); }
    constexpr MessageCode AsCode() const { return mValue; }
    constexpr Point AsPoint() const {
        return {static_cast<std::int16_t>(mValue >> 16), static_cast<std::int16_t>(mValue)};
    }
    // A number, an enum or a pointer type.
    template <typename T>
    constexpr T As() const {
        if constexpr (std::is_pointer_v<T>)
            return reinterpret_cast<T>(mValue);
        else
            return static_cast<T>(mValue);
    }

    friend constexpr bool operator==(MessageWord, MessageWord) = default;

private:
    std::intptr_t mValue = 0;
};

// The record that the application's objects send each other.
struct zfMessage {
    MessageCode code{};
    MessageWord param{};
    int shortParam = 0;
    MessageWord data{};
    RSender* sender = nullptr;
    CListener* target = nullptr;  // Null: every listener of the sender.
};

}  // namespace Tintora
