/*
 * Turns a range of styled text into the clipboard's text and style pair, and reads such styles
 * back into runs. Export first flattens the runs with fonts by name, then converts that block run
 * by run, writing a style element just before adding the run's text. If the runs cannot be
 * flattened, a block with one plain run takes the same path. Import reads the elements into run
 * starts and leaves the checks on their order and range to MultiStyleStorage.
 */
#include "Tintora/Sources/Text/styles/StyledTextScrap.h"

#include <algorithm>

#include "Tintora/Sources/Text/styles/ATSUIInterface.h"
#include "platform/base/TextEncoding.h"

namespace Tintora {
namespace {

constexpr std::size_t kLongestText = 32000;
constexpr std::size_t kMostRuns = 1600;
constexpr int kEightToSixteenBits = 257;
constexpr int kFixedOne = 1 << 16;

// One 16-bit field and five 32-bit ones: 2 + 5 * 4.
constexpr std::size_t kFlatHeaderSize = 22;
// Length, size, a 16-bit zero, count, tag and value size, then one byte of value: 4 + 4 + 2 + 4 +
// 4 + 4 + 1.
constexpr std::size_t kLineControlsSize = 23;
// A run's record after its length and the size of the rest: 0, the attribute count, 0, 0.
constexpr std::size_t kRunRecordSize = 14;
constexpr std::size_t kAttributeHeaderSize = 8;
// Where the header keeps the number of runs.
constexpr std::size_t kRunCountField = 14;

using Families = std::vector<std::string>;

void WriteAttribute(platform::BigEndianWriter& flat, StyleAttributeTag tag, ByteSpan value) {
    flat.U32(static_cast<std::uint32_t>(tag));
    flat.U32(value.size());
    flat.Write(value);
}

// The attributes go into a buffer of their own first, because the record states their total size
// ahead of them.
void WriteRun(platform::BigEndianWriter& flat, const EditorTextStyle& style, int length) {
    Bytes attributes;
    platform::BigEndianWriter values(attributes);
    const auto add = [&](StyleAttributeTag tag, const auto& write) {
        Bytes value;
        platform::BigEndianWriter writer(value);
        write(writer);
        WriteAttribute(values, tag, value);
    };
    add(StyleAttributeTag::kBold, [&](auto& w) { w.U8((style.face & EditorTextStyle::kBold) != 0); });
    add(StyleAttributeTag::kItalic, [&](auto& w) { w.U8((style.face & EditorTextStyle::kItalic) != 0); });
    add(StyleAttributeTag::kUnderline, [&](auto& w) { w.U8((style.face & EditorTextStyle::kUnderline) != 0); });
    add(StyleAttributeTag::kFont, [&](auto& w) { w.Write(AsBytes(style.fontName)); });
    // 16.16 fixed point: size 12 is stored as 786432.
    add(StyleAttributeTag::kSize, [&](auto& w) { w.U32(static_cast<std::uint32_t>(style.size) * kFixedOne); });
    add(StyleAttributeTag::kColor, [&](auto& w) {
        for (const int channel : {style.color.red, style.color.green, style.color.blue})
            w.U16(channel * kEightToSixteenBits);
    });
    // Must match the number of add calls above, since ReadAttributes goes by this count.
    constexpr int kAttributeCount = 6;
    flat.U32(length);
    flat.U32(kRunRecordSize + attributes.size());
    flat.U16(0);
    flat.U32(kAttributeCount);
    flat.U32(0);
    flat.U32(0);
    flat.Write(attributes);
}

void WriteFlatHeader(platform::BigEndianWriter& flat, int textLength, bool withLineControls, int runCount) {
    flat.U16(0);
    flat.U32(textLength);
    flat.U32(withLineControls ? 1 : 0);
    flat.U32(withLineControls ? kFlatHeaderSize : 0);
    flat.U32(runCount);
    // The runs start at byte 45 behind the line controls, or at 22 without them.
    flat.U32(kFlatHeaderSize + (withLineControls ? kLineControlsSize : 0));
}

// What a flattened run says of its style; attributes it does not know are passed over.
TextAttributes ReadAttributes(platform::BigEndianReader& flat, std::uint32_t count) {
    TextAttributes attributes;
    for (std::uint32_t i = 0; i < count && flat.Ok(); ++i) {
        const auto tag = static_cast<StyleAttributeTag>(flat.U32());
        // Each value gets a reader of its own, so an unknown tag or an odd value size cannot shift
        // the attributes that follow.
        platform::BigEndianReader value(flat.Take(flat.U32()));
        switch (tag) {
            case StyleAttributeTag::kBold:
                attributes.bold = value.U8() != 0;
                break;
            case StyleAttributeTag::kItalic:
                attributes.italic = value.U8() != 0;
                break;
            case StyleAttributeTag::kUnderline:
                attributes.underline = value.U8() != 0;
                break;
            case StyleAttributeTag::kFont:
                attributes.fontName = std::string(AsText(value.Take(value.Remaining())));
                break;
            case StyleAttributeTag::kSize:
                // Rounds to the nearest whole size, so 12.5 becomes 13.
                attributes.size = static_cast<int>((value.U32() + kFixedOne / 2) / kFixedOne);
                break;
            case StyleAttributeTag::kColor:
                attributes.color = dcColor{value.U16() >> 8, value.U16() >> 8, value.U16() >> 8};
                break;
        }
    }
    return attributes;
}

// Reads the 16 bytes of an element that follow its start, which the caller has already taken. A
// font number that matches no family leaves the default font.
EditorTextStyle ReadStyle(platform::BigEndianReader& reader, const Families& families) {
    EditorTextStyle style;
    reader.Skip(4);  // Line height and ascent.
    if (std::optional<std::string> family = FindFontName(reader.U16(), families)) style.fontName = std::move(*family);
    style.face = reader.U8();
    reader.Skip(1);
    // Finds the first size above the stored one and steps back: 11 gives 10, and 400 gives 336.
    // Below 7 there is nothing to step back to, so the smallest is used.
    const int* larger = std::ranges::upper_bound(kTextSizes, int{reader.I16()});
    style.size = larger == kTextSizes ? *larger : larger[-1];
    style.color = dcColor{reader.U16() >> 8, reader.U16() >> 8, reader.U16() >> 8};
    return style;
}

}  // namespace

std::optional<Bytes> ATSUIInterface::FlattenStyleRuns(int offset, int length) const {
    offset = std::clamp(offset, 0, static_cast<int>(mText.size()));
    // Limited by what remains after the clamped offset: offset 8 and length 5 in a text of 10 give
    // 2.
    length = std::clamp(length, 0, static_cast<int>(mText.size()) - offset);
    Bytes flat;
    platform::BigEndianWriter writer(flat);
    // The run count stays 0 until the loop has counted the runs; it is filled in at the end.
    WriteFlatHeader(writer, length, true, 0);
    writer.U32(length);
    writer.U32(kLineControlsSize - kAttributeHeaderSize);
    writer.U16(0);
    writer.U32(1);
    writer.U32(kLineDirectionTag);
    writer.U32(1);
    writer.U8(static_cast<int>(GetLineControl(LineControl::kLineDirection)));

    int runs = 0;
    for (int consumed = 0; consumed < length; ++runs) {
        // The loop needs the run that holds the character at this offset. A run that merely ended
        // here would leave `consumed` unchanged, and the loop would not finish.
        const MultiStyleSpec& run = GetRunStyle(offset + consumed);
        // A font without a name cannot be found again: the text goes without its styles.
        if (run.style.fontName.empty()) return std::nullopt;
        const int end = std::min(run.End(), offset + length);
        WriteRun(writer, run.style, end - offset - consumed);
        consumed = end - offset;
    }
    writer.Seek(kRunCountField);
    writer.U32(runs);
    return flat;
}

std::optional<StyledTextScrap> ATSUIInterface::ExportStyledText(int offset, int length) const {
    // Clamped here as well, so that `characters` covers the same range as the flattened runs and
    // substr does not throw for an offset past the end.
    offset = std::clamp(offset, 0, static_cast<int>(mText.size()));
    length = std::clamp(length, 0, static_cast<int>(mText.size()) - offset);
    const std::u16string_view characters = std::u16string_view(mText).substr(offset, length);
    const std::optional<Bytes> flat = FlattenStyleRuns(offset, length);
    // The plain form replaces runs that could not be flattened, not a failed conversion: text over
    // the limits still gives nothing.
    return flat ? ConvertToScriptText(characters, *flat) : MakeDefaultFlatStyles(characters);
}

std::optional<StyledTextScrap> MakeDefaultFlatStyles(std::u16string_view text) {
    Bytes flat;
    platform::BigEndianWriter writer(flat);
    WriteFlatHeader(writer, static_cast<int>(text.size()), false, 1);
    writer.U32(text.size());
    writer.U32(kRunRecordSize);
    // Zeros make a valid record with an attribute count of 0, so the style keeps its defaults.
    writer.Zeros(kRunRecordSize);
    return ConvertToScriptText(text, flat);
}

std::optional<StyledTextScrap> ConvertToScriptText(std::u16string_view text, ByteSpan flat) {
    if (flat.empty()) return MakeDefaultFlatStyles(text);
    // Starts at the run count; the field after it holds the offset of the runs.
    platform::BigEndianReader reader(flat, 14);
    const std::uint32_t runs = reader.U32();
    reader.Seek(reader.U32());
    if (runs > kMostRuns) return std::nullopt;

    const Families families = platform::FontFamilies();
    StyledTextScrap scrap;
    platform::BigEndianWriter styles(scrap.styles);
    // Written before the runs are read, so a block that ends early must fail as a whole, or the
    // count would exceed the elements.
    styles.U16(runs);
    std::size_t start = 0;
    for (std::uint32_t run = 0; run < runs && reader.Ok(); ++run) {
        const std::size_t length = reader.U32();
        platform::BigEndianReader record(reader.Take(reader.U32()));
        record.Skip(2);
        const std::uint32_t count = record.U32();
        record.Skip(8);
        const TextAttributes attributes = ReadAttributes(record, count);
        // `start` does not pass the text's size, so the subtraction cannot wrap, as adding a huge
        // length to `start` could.
        if (!record.Ok() || length > text.size() - start) return std::nullopt;
        // Mac Roman is the one script here, so each run converts into one script run.
        AppendScrapStyle(styles, attributes, scrap.text.size(), families);
        scrap.text += platform::EncodeText(text.substr(start, length), platform::TextEncoding::kMacRoman, '?');
        if (scrap.text.size() > kLongestText) return std::nullopt;
        start += length;
    }
    if (!reader.Ok()) return std::nullopt;
    return scrap;
}

void AppendScrapStyle(platform::BigEndianWriter& scrap, const TextAttributes& attributes, std::size_t byteOffset,
                      std::span<const std::string> families) {
    EditorTextStyle style;
    attributes.ApplyTo(style);
    const platform::FontMetrics metrics = platform::MetricsOf(style.GetFont());
    scrap.U32(byteOffset);
    scrap.U16(metrics.LineHeight());
    scrap.U16(metrics.ascent);
    // A family that is not among the installed ones gives 0, which ReadStyle takes as no font.
    scrap.U16(FindFontByFamilyName(platform::ResolveFontFamily(style.fontName), families));
    scrap.U8(style.face);
    scrap.U8(0);
    scrap.U16(style.size);
    for (const int channel : {style.color.red, style.color.green, style.color.blue})
        scrap.U16(channel * kEightToSixteenBits);
}

std::optional<MultiStyleStorage> ReadStyleScrap(ByteSpan styles, int textLength) {
    // Taken once, so that the numbers in one scrap are looked up in the same list.
    const Families families = platform::FontFamilies();
    platform::BigEndianReader reader(styles);
    std::vector<StyleRunStart> starts;
    for (int left = reader.U16(); left > 0; --left) {
        const int start = reader.I32();
        starts.push_back({start, ReadStyle(reader, families)});
        // Ends the loop at the first element cut short, however large the stored count is.
        if (!reader.Ok()) return std::nullopt;
    }
    return MultiStyleStorage::FromRunStarts(starts, textLength);
}

}  // namespace Tintora
