/*
 * Reads a stored button set back into records. VisitButtonFields fixes the order, and each field's
 * type decides how it is read, so reader and writer stay in step.
 */
#include "Tintora/Sources/Interface/widgets/ButtonRecord.h"

namespace Tintora {
namespace {

ButtonPicture ReadPicture(platform::BigEndianReader& in) {
    ButtonPicture picture{in.ReadRect()};
    // An empty rectangle has no pixels after it.
    if (picture.rect.IsEmpty()) return {};
    // Counted as std::size_t to avoid int overflow: 4 by 3 gives 12 pixels.
    const std::size_t count = std::size_t{1} * picture.rect.Width() * picture.rect.Height();
    platform::BigEndianReader pixels(in.Take(count * sizeof(Pixel)));
    while (pixels.Remaining() > 0) picture.pixels.push_back(pixels.U32());
    return picture;
}

}  // namespace

std::optional<std::vector<ButtonRecord>> ReadButtonSet(ByteSpan data) {
    platform::BigEndianReader in(data);
    std::vector<ButtonRecord> records;
    for (int count = in.U16(); count > 0 && in.Ok(); --count) {
        VisitButtonFields(records.emplace_back(), [&]<typename T>(T& value) {
            if constexpr (std::is_same_v<T, std::string>)
                value = AsText(in.Take(in.U16()));
            else if constexpr (std::is_same_v<T, Rect>)
                value = in.ReadRect();
            else if constexpr (std::is_same_v<T, ButtonPicture>)
                value = ReadPicture(in);
            else
                value = static_cast<T>(in.I32());
        });
    }
    // One failed read discards the whole set.
    if (!in.Ok()) return std::nullopt;
    return records;
}

}  // namespace Tintora
