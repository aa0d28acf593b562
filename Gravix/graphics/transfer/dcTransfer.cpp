/*
 * Fills areas with an ink and transfers pixels between maps, with the loops built for each pairing
 * of source and destination word types. Fills and masks reduce ink and mode to two Effects, one
 * for a 0 bit and one for a 1 bit, and apply them to the words in place. A transfer first clips to
 * its destination rectangle, then trims what has no source pixel, samples each row in the source's
 * depth if the width changes, and lets combineRow or maskRow convert and combine it.
 */
#include "Gravix/graphics/transfer/dcTransfer.h"

#include <vector>

#include "Gravix/graphics/transfer/dcPixelWords.h"

namespace {

constexpr Pixel kBlack = MakePixel(0, 0, 0);
constexpr Pixel kWhite = MakePixel(255, 255, 255);

bool invertsSource(dcMode mode) {
    return mode == dcMode::kNotCopy || mode == dcMode::kNotOr || mode == dcMode::kNotXor ||
           mode == dcMode::kNotBitClear;
}

// Every mode does one of three things to a pixel under a bit: leaves it, sets it or inverts it.
template <typename Word>
struct Effect {
    Word keep = static_cast<Word>(~0U);
    Word flip = 0;

    // Leaving keeps all bits and flips none, setting keeps none and flips in the new word, and
    // inverting keeps all and flips the colour bits. A 16-bit 0x1234 inverts to 0x6DCB.
    Word operator()(Word word) const { return static_cast<Word>((word & keep) ^ flip); }
};

template <typename Word>
Effect<Word> effectOf(const dcInk& ink, bool bit) {
    const auto set = [](Pixel color) { return Effect<Word>{0, dcConvertWord<Word>(color)}; };
    // The inverted modes swap the roles of the bits, so kNotOr sets `fore` under a 0 bit and
    // leaves the pixel under a 1.
    const bool on = bit != invertsSource(ink.mode);
    switch (ink.mode) {
        case dcMode::kOr:
        case dcMode::kNotOr:
            return on ? set(ink.fore) : Effect<Word>{};
        case dcMode::kBitClear:
        case dcMode::kNotBitClear:
            return on ? set(ink.back) : Effect<Word>{};
        case dcMode::kXor:
        case dcMode::kNotXor:
            return on ? Effect<Word>{.flip = kDcColorBits<Word>} : Effect<Word>{};
        case dcMode::kTransparent:
            // With equal colours this mode draws nothing, even under 1 bits.
            return on && ink.fore != ink.back ? set(ink.fore) : Effect<Word>{};
        default:
            return set(on ? ink.fore : ink.back);
    }
}

template <typename Word>
void fillRows(const dcPixelMap& destination, const Rect& area, const dcInk& ink) {
    const Effect<Word> effects[] = {effectOf<Word>(ink, false), effectOf<Word>(ink, true)};
    for (int y = area.top; y < area.bottom; ++y) {
        Word* out = destination.row<Word>(y);
        // The pattern is anchored to the map's origin, not to the area, so fills side by side line
        // up. The top bit is the leftmost pixel.
        const unsigned bits = ink.pattern ? (*ink.pattern)[y % 8] : 0xFF;
        // A solid row whose effect ignores the old word can be filled without reading it.
        if (bits == 0xFF && effects[1].keep == 0) {
            std::fill(out + area.left, out + area.right, effects[1].flip);
            continue;
        }
        for (int x = area.left; x < area.right; ++x) out[x] = effects[bits >> (7 - x % 8) & 1](out[x]);
    }
}

// The logical modes act on ink, of which white has none and black all.
template <typename To, typename From, typename Operation>
void combineInk(To* out, const From* in, int count, dcMode mode, Operation operation) {
    const To white = kDcWhiteWord<To>;
    // Taking the opposite of white as the zero point turns the source's ink into its complement,
    // which is what the inverted modes combine.
    const To sourceWhite = invertsSource(mode) ? white ^ kDcColorBits<To> : white;
    for (int x = 0; x < count; ++x) {
        // Ink is masked to the colour bits, so all three operations leave the destination's other
        // bits, such as alpha, as they were. In 16 bits, 0x7C00 has ink 0x03FF; kOr over white,
        // which has ink 0, gives 0x03FF and so 0x7C00 again.
        const unsigned ink = (dcConvertWord<To>(in[x]) ^ sourceWhite) & kDcColorBits<To>;
        out[x] = static_cast<To>(operation(out[x] ^ white, ink) ^ white);
    }
}

template <typename To, typename From>
void combineRow(To* out, const From* in, int count, dcMode mode) {
    switch (mode) {
        case dcMode::kOr:
        case dcMode::kNotOr:
            return combineInk(out, in, count, mode, [](unsigned under, unsigned ink) { return under | ink; });
        case dcMode::kXor:
        case dcMode::kNotXor:
            return combineInk(out, in, count, mode, [](unsigned under, unsigned ink) { return under ^ ink; });
        case dcMode::kBitClear:
        case dcMode::kNotBitClear:
            return combineInk(out, in, count, mode, [](unsigned under, unsigned ink) { return under & ~ink; });
        case dcMode::kNotCopy:
            // This inverts the converted word, so in 8 bits it is the index that is inverted: 0
            // becomes 255.
            for (int x = 0; x < count; ++x) out[x] = dcConvertWord<To>(in[x]) ^ kDcColorBits<To>;
            return;
        // White is tested in the source's own depth, before conversion, and without regard to bits
        // that hold no colour. A near-white that converts to white is still drawn.
        case dcMode::kTransparent:
            for (int x = 0; x < count; ++x)
                if ((in[x] & kDcColorBits<From>) != kDcWhiteWord<From>) out[x] = dcConvertWord<To>(in[x]);
            return;
        default:
            if constexpr (std::is_same_v<To, From>)
                std::copy_n(in, count, out);
            else
                std::transform(in, in + count, out, [](From word) { return dcConvertWord<To>(word); });
    }
}

template <typename To, typename From>
void maskRow(To* out, const From* in, int count, dcMode mode) {
    // Any nonzero mask value counts as a 1 bit. kOr then paints white there, while kBitClear
    // paints black.
    const dcInk ink{kWhite, kBlack, mode};
    const Effect<To> effects[] = {effectOf<To>(ink, false), effectOf<To>(ink, true)};
    for (int x = 0; x < count; ++x) out[x] = effects[in[x] != 0](out[x]);
}

// One axis of a transfer.
struct Axis {
    int start = 0;
    int length = 0;
    int sourceStart = 0;
    int sourceLength = 0;

    // The source pixel under the centre of a destination pixel.
    int sourceOf(int position) const {
        // Counting in half pixels keeps the centre a whole number. Stretching 2 pixels to 4 gives
        // source offsets 0, 0, 1, 1, shrinking 4 to 2 gives 1 and 3, and equal lengths give each
        // position its own offset. `position` must not lie before `start`, as the division rounds
        // towards zero.
        const std::int64_t halves = 2 * std::int64_t{position - start} + 1;
        return sourceStart + static_cast<int>(halves * sourceLength / (2 * std::int64_t{length}));
    }

    // With positive lengths sourceOf never decreases, so it is enough to test the two ends.
    void trim(int& first, int& end, int sourceLimit) const {
        while (first < end && sourceOf(first) < 0) ++first;
        while (first < end && sourceOf(end - 1) >= sourceLimit) --end;
    }
};

template <typename To, typename From>
void transferRows(const dcPixelMap& destination, Rect area, const dcTransfer& transfer) {
    const Rect& to = transfer.destinationRect;
    const Rect& from = transfer.sourceRect;
    const Axis across{to.left, to.Width(), from.left, from.Width()};
    const Axis down{to.top, to.Height(), from.top, from.Height()};
    across.trim(area.left, area.right, transfer.source.width);
    down.trim(area.top, area.bottom, transfer.source.height);
    // Leaving here also means that `columns` can be empty below only when the widths are equal.
    if (area.IsEmpty()) return;

    // The source columns are the same for every row, so they are worked out once. At equal widths
    // the row is used in place, without a copy.
    std::vector<int> columns;
    if (to.Width() != from.Width())
        for (int x = area.left; x < area.right; ++x) columns.push_back(across.sourceOf(x));
    std::vector<From> sampled(columns.size());
    const int firstColumn = across.sourceOf(area.left);

    for (int y = area.top; y < area.bottom; ++y) {
        const From* row = transfer.source.row<From>(down.sourceOf(y));
        std::ranges::transform(columns, sampled.begin(), [row](int x) { return row[x]; });
        const From* in = columns.empty() ? row + firstColumn : sampled.data();
        To* out = destination.row<To>(y) + area.left;
        if (transfer.isMask)
            maskRow(out, in, area.Width(), transfer.mode);
        else
            combineRow(out, in, area.Width(), transfer.mode);
    }
}

}  // namespace

void dcFillPixels(const dcPixelMap& destination, const Rect& area, const dcInk& ink) {
    dcWithWordType(destination.depth, [&]<typename Word>(Word) { fillRows<Word>(destination, area, ink); });
}

void dcTransferPixels(const dcPixelMap& destination, const Rect& area, const dcTransfer& transfer) {
    const Rect visible = area.Intersection(transfer.destinationRect);
    // A visible part implies a destination rectangle with some size, so sourceOf does not divide
    // by zero. An empty source rectangle would give every position the same source pixel.
    if (visible.IsEmpty() || transfer.sourceRect.IsEmpty()) return;
    dcWithWordType(destination.depth, [&]<typename To>(To) {
        dcWithWordType(transfer.source.depth,
                       [&]<typename From>(From) { transferRows<To, From>(destination, visible, transfer); });
    });
}

void dcConvertPixels(const dcPixelMap& destination, const dcPixelMap& source) {
    // The source's bounds serve as both rectangles, which keeps the scale at one to one, and the
    // mode stays at its default, kCopy.
    dcTransferPixels(destination, destination.bounds(), {source, source.bounds(), source.bounds()});
}
