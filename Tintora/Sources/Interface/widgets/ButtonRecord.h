#pragma once

// The stored form of a button set. The content compiler writes it and LoadButtonsFromGVX reads it, both through this
// header, so it depends on the basic types alone.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Gravix/BasicTypes.h"
#include "platform/base/BigEndian.h"

namespace Tintora {

inline constexpr FourCC kButtonSetType = "tBTN"_cc;

// A key stays inside its rectangle, standing on a lip this high until it is pushed down.
inline constexpr int kKeyLip = 3;

enum class ButtonType : std::uint8_t {
    kPush,
    kChoice,  // Stays chosen until another of its set and family is.
    kToggle,
};

enum class ButtonStyle : std::uint8_t { kKey, kBare, kLeftArrow, kRightArrow, kUpArrow, kDownArrow };

// Pixels with straight alpha, placed from the button's top-left corner.
struct ButtonPicture {
    Rect rect{};
    std::vector<Pixel> pixels{};
};

struct ButtonRecord {
    std::string name{};
    int id = 0;
    Rect rect{};
    ButtonType type = ButtonType::kPush;
    ButtonStyle style = ButtonStyle::kKey;
    bool dimsWithHotSpot = false;  // Looks disabled while its hot spot is off.
    FourCC message = 0;
    int param = 0;  // The message's short parameter.
    int family = 0;
    int group = 0;
    int hint = -1;
    int help = -1;
    int sound = -1;  // -1: the usual one for its type; 0: none.
    std::string word{};
    Rect wordRect{};  // From the button's top-left corner; empty for all of it.
    int wordSize = 14;
    ButtonPicture icon{};
    ButtonPicture paint{};  // Drawn over the icon in the current colour.
};

// Hands every field of a record to `field`, in stored order.
template <typename Record, typename Visitor>
void VisitButtonFields(Record& r, Visitor&& field) {
    [&](auto&... fields) { (field(fields), ...); }(r.name, r.id, r.rect, r.type, r.style, r.dimsWithHotSpot, r.message,
                                                   r.param, r.family, r.group, r.hint, r.help, r.sound, r.word,
                                                   r.wordRect, r.wordSize, r.icon, r.paint);
}

// A 16-bit count and the records. Numbers have 32 bits, texts a 16-bit length, pictures a rectangle and its pixels.
inline Bytes WriteButtonSet(const std::vector<ButtonRecord>& records) {
    Bytes bytes;
    platform::BigEndianWriter out(bytes);
    out.U16(records.size());
    for (const ButtonRecord& record : records) {
        VisitButtonFields(record, [&]<typename T>(const T& value) {
            if constexpr (std::is_same_v<T, std::string>) {
                out.U16(value.size());
                out.Write(AsBytes(value));
            } else if constexpr (std::is_same_v<T, Rect>) {
                out.WriteRect(value);
            } else if constexpr (std::is_same_v<T, ButtonPicture>) {
                out.WriteRect(value.rect);
                for (const Pixel pixel : value.pixels) out.U32(pixel);
            } else {
                out.U32(static_cast<std::uint32_t>(value));
            }
        });
    }
    return bytes;
}

// Nothing when the data is damaged.
std::optional<std::vector<ButtonRecord>> ReadButtonSet(ByteSpan data);

}  // namespace Tintora
