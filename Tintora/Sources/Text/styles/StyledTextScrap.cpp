#include "Tintora/Sources/Text/styles/StyledTextScrap.h"

#include <algorithm>

#include "platform/base/BigEndian.h"
#include "platform/base/TextEncoding.h"

namespace Tintora {
namespace {

constexpr std::size_t kLongestText = 32000;
constexpr std::size_t kMostRuns = 1600;
constexpr int kEightToSixteenBits = 257;

using Families = std::vector<std::string>;

void WriteStyle(platform::BigEndianWriter& writer, const EditorTextStyle& style, const Families& families) {
    const platform::FontMetrics metrics = platform::MetricsOf(style.GetFont());
    const auto family = std::ranges::find(families, platform::ResolveFontFamily(style.fontName));
    writer.U16(metrics.LineHeight());
    writer.U16(metrics.ascent);
    writer.U16(family == families.end() ? 0 : family - families.begin() + 1);
    writer.U8(style.face);
    writer.U8(0);
    writer.U16(style.size);
    for (const int channel : {style.color.red, style.color.green, style.color.blue})
        writer.U16(channel * kEightToSixteenBits);
}

EditorTextStyle ReadStyle(platform::BigEndianReader& reader, const Families& families) {
    EditorTextStyle style;
    reader.Skip(4);  // Line height and ascent.
    if (const std::size_t number = reader.U16(); number >= 1 && number <= families.size())
        style.fontName = families[number - 1];
    style.face = reader.U8();
    reader.Skip(1);
    const int* larger = std::ranges::upper_bound(kTextSizes, int{reader.I16()});
    style.size = larger == kTextSizes ? *larger : larger[-1];
    style.color = dcColor{reader.U16() >> 8, reader.U16() >> 8, reader.U16() >> 8};
    return style;
}

}  // namespace

std::optional<StyledTextScrap> ExportStyledText(std::u16string_view text, const MultiStyleStorage& runs) {
    const std::span<const MultiStyleSpec> all = runs.Runs().first(text.empty() ? 0 : runs.Runs().size());
    if (all.size() > kMostRuns) return std::nullopt;
    const Families families = platform::FontFamilies();
    StyledTextScrap scrap;
    platform::BigEndianWriter writer(scrap.styles);
    writer.U16(all.size());
    for (const MultiStyleSpec& run : all) {
        writer.U32(scrap.text.size());
        WriteStyle(writer, run.style, families);
        scrap.text += platform::EncodeText(text.substr(run.start, run.length), platform::TextEncoding::kMacRoman, '?');
    }
    if (scrap.text.size() > kLongestText) return std::nullopt;
    return scrap;
}

std::optional<MultiStyleStorage> ReadStyleScrap(ByteSpan styles, int textLength) {
    const Families families = platform::FontFamilies();
    platform::BigEndianReader reader(styles);
    std::vector<StyleRunStart> starts;
    for (int left = reader.U16(); left > 0; --left) {
        const int start = reader.I32();
        starts.push_back({start, ReadStyle(reader, families)});
        if (!reader.Ok()) return std::nullopt;
    }
    return MultiStyleStorage::FromRunStarts(starts, textLength);
}

}  // namespace Tintora
