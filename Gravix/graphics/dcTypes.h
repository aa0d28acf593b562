#pragma once

// The small values that every part of the graphics API passes around, and its error codes.

#include <array>
#include <cstdint>
#include <functional>

#include "Gravix/BasicTypes.h"

inline constexpr Status kDcNotARegion = 10551;
inline constexpr Status kDcNoPixelAccess = 10802;
inline constexpr Status kDcPrintFailed = 10803;
inline constexpr Status kDcPrintCancelled = 10804;
inline constexpr Status kDcPrintDone = 10805;
inline constexpr Status kDcDisplayUnsuitable = 10806;
inline constexpr Status kDcOutOfMemory = 10807;
// Also a print call that finds no job, a second job or a bad page range.
inline constexpr Status kDcBadData = 10850;
inline constexpr Status kDcBadBitmap = 10851;
inline constexpr Status kDcNoColor = 10852;
inline constexpr Status kDcFontInUse = 10854;
inline constexpr Status kDcBadFont = 10855;
inline constexpr Status kDcPrintHasPort = 10856;
inline constexpr Status kDcPrintNotOpen = 10857;
inline constexpr Status kDcNoDocument = 10858;
inline constexpr Status kDcDocumentActive = 10859;
inline constexpr Status kDcBadMode = 10860;
inline constexpr Status kDcNoPageOpen = 10861;
inline constexpr Status kDcPageOpen = 10862;
// No current port, an id that names none, or a port that cannot do what is asked.
inline constexpr Status kDcBadPort = 10867;
inline constexpr Status kDcPortBusy = 10868;
inline constexpr Status kDcPortNotLocked = 10869;
inline constexpr Status kDcNoUpdate = 10871;
inline constexpr Status kDcNoDecompressor = 10874;

// Every graphics call leaves its outcome here, so a caller may ignore the status that it also returns.
[[nodiscard]] Status dcGetLastError();
[[nodiscard]] Status dcSetLastError(Status code);

using dcPortID = int;
inline constexpr dcPortID kNoPort = 0;

using dcFontID = int;
inline constexpr dcFontID kDefaultFont = 0;

// How a source combines with a port. Black is ink and white is none: kOr darkens, kBitClear lightens and kXor inverts
// where the source is black. kTransparent, the sprite mode, leaves out white, or blends a source that has alpha.
enum class dcMode : std::uint16_t {
    kCopy = 0,
    kNotBitClear = 1,
    kOr = 2,
    kXor = 3,
    kNotCopy = 4,
    kBitClear = 5,
    kNotOr = 6,
    kNotXor = 7,
    kTransparent = 8,
    kDitherCopy = 9,
    kInvalid = 0xFFFF,
};

constexpr bool dcIsValidMode(dcMode mode) {
    return mode <= dcMode::kDitherCopy;
}

// Flags of the pixel-drawing calls. Only 8-bit run-length pictures can be turned over.
inline constexpr unsigned kDcMirror = 0x10;
inline constexpr unsigned kDcFlip = 0x20;

// A colour, or no colour, which is what a new one is.
struct dcColor {
    static constexpr std::uint8_t kPlain = 0;
    static constexpr std::uint8_t kFirstEntry = 0x10;
    static constexpr std::uint8_t kDefault = 0x80;
    static constexpr std::uint8_t kNone = 0xFF;

    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t kind = kNone;

    constexpr dcColor() = default;
    constexpr dcColor(int r, int g, int b, int colorKind = kPlain)
        : red(static_cast<std::uint8_t>(r)),
          green(static_cast<std::uint8_t>(g)),
          blue(static_cast<std::uint8_t>(b)),
          kind(static_cast<std::uint8_t>(colorKind)) {}

    // A copy of the default colour is a plain one.
    constexpr dcColor(const dcColor& other) { *this = other; }
    constexpr dcColor& operator=(const dcColor& other) {
        red = other.red;
        green = other.green;
        blue = other.blue;
        kind = other.kind == kNone ? kNone : static_cast<std::uint8_t>(other.kind & ~kDefault);
        return *this;
    }

    static constexpr dcColor fromPixel(Pixel p) { return {RedOf(p), GreenOf(p), BlueOf(p)}; }
    constexpr Pixel pixel(int alpha = 255) const { return MakePixel(red, green, blue, alpha); }
    constexpr bool isNone() const { return kind == kNone; }

    // The colour to draw with. Resolving no colour reports kDcNoColor.
    dcColor resolve() const;
    // The entry that an indexed port draws with.
    constexpr int paletteIndex() const {
        if (kind == kNone) return -1;
        if (kind == kDefault) return 0;
        return kind & kFirstEntry ? 1 : 2;
    }

    friend constexpr bool operator==(const dcColor&, const dcColor&) = default;
};

inline constexpr dcColor kDcBlack{0, 0, 0};
inline constexpr dcColor kDcWhite{255, 255, 255};

struct dcPenState {
    Point position;
    dcColor color = kDcBlack;
    dcMode mode = dcMode::kCopy;
    int size = 1;
};

// Eight rows of eight bits, the leftmost pixel in the top bit, tiled from the port's first pixel.
using dcPattern = std::array<std::uint8_t, 8>;

// Host-order pixels that belong to someone else: 8 bits (0 is white, 255 black), 16 (1-5-5-5) or 32 (a Pixel).
struct dcPixelMap {
    std::uint8_t* base = nullptr;
    int width = 0;
    int height = 0;
    int rowBytes = 0;
    int depth = 0;

    static dcPixelMap of(PixelView view) {
        return {reinterpret_cast<std::uint8_t*>(view.pixels), view.width, view.height, view.stride * 4, 32};
    }

    bool isEmpty() const { return !base || width <= 0 || height <= 0; }
    Size size() const { return {width, height}; }
    Rect bounds() const { return {0, 0, width, height}; }
    std::uint8_t* address(int x, int y) const {
        return base + static_cast<std::ptrdiff_t>(y) * rowBytes + x * (depth / 8);
    }
    template <typename Word>
    Word* row(int y) const {
        return reinterpret_cast<Word*>(address(0, y));
    }

    // The pixels of `area` that lie inside this map.
    dcPixelMap crop(const Rect& area) const {
        const Rect inside = area.Intersection(bounds());
        return {address(inside.left, inside.top), inside.Width(), inside.Height(), rowBytes, depth};
    }

    // Whether the two share any byte.
    bool overlaps(const dcPixelMap& other) const {
        if (isEmpty() || other.isEmpty()) return false;
        const std::less<const std::uint8_t*> before;
        return before(base, other.address(other.width, other.height - 1)) &&
               before(other.base, address(width, height - 1));
    }

    // Empty unless the depth is 32.
    PixelView view() const { return depth == 32 ? PixelView{row<Pixel>(0), width, height, rowBytes / 4} : PixelView{}; }
};

// What dcLockPixels() fills in.
struct dcPixelAccess {
    dcPixelMap pixels;
    Rect deviceRect;   // The port rectangle among the pixels,
    Rect logicalRect;  // and in the port's own coordinates.
    bool offScreen = false;
};

// 1-5-5-5 to and from a Pixel, the top bit standing for alpha.
constexpr Pixel dcWidenPixel(std::uint16_t p) {
    return MakePixel((p >> 10 & 31) * 255 / 31, (p >> 5 & 31) * 255 / 31, (p & 31) * 255 / 31, p & 0x8000 ? 255 : 0);
}
constexpr std::uint16_t dcNarrowPixel(Pixel p) {
    return static_cast<std::uint16_t>((p >> 3 & 0x001F) | (p >> 6 & 0x03E0) | (p >> 9 & 0x7C00) | (p >> 16 & 0x8000));
}
