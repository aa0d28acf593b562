/*
 * Turns a stored palette block into 256-entry lookup tables, and maps between 8-bit indices and a
 * fixed colour table built at compile time. `parse` checks the block's bounds and keeps the
 * entries as a view into the caller's data, which must outlive the palette. The 32-bit table is
 * the common step: the 16-bit and the opaque tables are both made from it.
 */
#include "Gravix/graphics/transfer/dcPalette.h"

#include "platform/base/BigEndian.h"

namespace {

constexpr int kCubeLevels = 6;
constexpr int kCubeStep = 51;
constexpr int kFirstGray = 215;
constexpr int kGraySteps = 41;
constexpr int kBlack = 255;

// Blue changes fastest: index 35 is 0, 5 and 5 steps down from white, so (255, 0, 0). Index 215
// would be the cube's black, but that sits at 255, and 215 starts the greys, which run from 248
// down to 0.
constexpr dcTable32 kIndexedColors = [] {
    dcTable32 colors{};
    for (int i = 0; i < kFirstGray; ++i) {
        const auto level = [i](int unit) { return 255 - i / unit % kCubeLevels * kCubeStep; };
        colors[i] = MakePixel(level(kCubeLevels * kCubeLevels), level(kCubeLevels), level(1));
    }
    for (int i = kFirstGray; i <= kBlack; ++i) {
        const int gray = (kBlack - i) * 255 / kGraySteps;
        colors[i] = MakePixel(gray, gray, gray);
    }
    return colors;
}();

int distance(Pixel a, Pixel b) {
    const int red = RedOf(a) - RedOf(b);
    const int green = GreenOf(a) - GreenOf(b);
    const int blue = BlueOf(a) - BlueOf(b);
    return red * red + green * green + blue * blue;
}

}  // namespace

std::optional<dcPalette> dcPalette::parse(ByteSpan data) {
    platform::BigEndianReader reader(data);
    dcPalette palette;
    palette.rowsOffset = reader.U16();
    palette.entryBits = reader.U8();
    // Adding 1 gives 1 to 256 entries, so the count fits the tables.
    palette.count = reader.U8() + 1;
    if (palette.entryBits != 16 && palette.entryBits != 32) palette.entryBits = 24;
    palette.entries = reader.Take(palette.count * palette.entryBits / 8);
    if (!reader.Ok() || palette.rowsOffset > data.size()) return std::nullopt;
    return palette;
}

dcTable16 dcPaletteTo16Table(const dcPalette& palette) {
    // Widening and narrowing again gives a 16-bit entry back unchanged.
    dcTable16 table{};
    std::ranges::transform(dcPaletteTo32Table(palette), table.begin(), dcNarrowPixel);
    return table;
}

dcTable32 dcPaletteTo32Table(const dcPalette& palette) {
    dcTable32 table{};
    platform::BigEndianReader reader(palette.entries);
    for (Pixel& entry : std::span(table).first(palette.count)) {
        if (palette.entryBits == 16) {
            entry = dcWidenPixel(reader.U16());
        } else if (palette.entryBits == 32) {
            entry = reader.U32();
        } else {
            // The first stored byte is blue and lands where red belongs, hence the swap. These
            // entries carry no alpha and get 0.
            const Pixel reversed = reader.U24();
            entry = MakePixel(BlueOf(reversed), GreenOf(reversed), RedOf(reversed), 0);
        }
    }
    return table;
}

dcTable32 dcPaletteToColorTable(const dcPalette& palette) {
    dcTable32 table = dcPaletteTo32Table(palette);
    for (Pixel& entry : table) entry = WithAlpha(entry, 255);
    return table;
}

Pixel dcIndexedColor(std::uint8_t index) {
    return kIndexedColors[index];
}

std::uint8_t dcNearestIndex(Pixel color) {
    const auto step = [](int channel) { return (255 - channel + kCubeStep / 2) / kCubeStep; };
    int cube = (step(RedOf(color)) * kCubeLevels + step(GreenOf(color))) * kCubeLevels + step(BlueOf(color));
    if (cube == kFirstGray) cube = kBlack;

    // Grey 128 has cube index 86 (153 a channel, 1875 away) and grey index 234 (130, 12 away), so
    // 234 wins. A tie keeps the cube.
    const int brightness = (RedOf(color) + GreenOf(color) + BlueOf(color)) / 3;
    // White comes to 41 steps, index 214, which belongs to the cube, hence the lower bound.
    const int gray = std::max(kBlack - (brightness * kGraySteps + 127) / 255, kFirstGray);
    const bool grayIsNearer = distance(color, kIndexedColors[gray]) < distance(color, kIndexedColors[cube]);
    return static_cast<std::uint8_t>(grayIsNearer ? gray : cube);
}
