/*
 * Draws one frame of a transition between two pictures of equal size. RenderTransition() looks the
 * effect's type up in kKernels, packs its arguments into a Frame and calls the kernel, which fills
 * the output through Paint(). Many kernels only tell when each place changes over and leave the
 * mixing to Wipe(), directly or by way of Iris() or Tiles(); the others mix or move pixels
 * themselves. Places are measured from the centre, with y growing downwards. Nothing is kept
 * between calls, so frames can be drawn in any order.
 */
#include "Gravix/graphics/effects/TransitionKernels.h"

#include <array>
#include <vector>

#include "Gravix/graphics/effects/PixelMath.h"
#include "platform/graphics/Image.h"

namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

struct Frame : EffectDescription {
    PixelView from;
    PixelView to;
    PixelView out;
    float progress = 0;

    // The members from here on are worked out from those above, in order of declaration, so `out`
    // and `angle` must come first. An empty picture would divide by zero in `perTravel`.
    float width = static_cast<float>(out.width);
    float height = static_cast<float>(out.height);
    float reach = std::hypot(width, height) / 2;  // From the centre to a corner.
    float cosine = std::cos(static_cast<float>(angle) * kTurn / 360);
    float sine = std::sin(static_cast<float>(angle) * kTurn / 360);
    // The frame's extent along the direction of travel. At 0 degrees it is the width, so with 640
    // pixels x = 160 gives Along() 0.75.
    float perTravel = 1 / (std::abs(cosine) * width + std::abs(sine) * height);
    float times = static_cast<float>(count);

    // How far along the direction of travel a point lies, from 0 to 1.
    float Along(float x, float y) const { return (x * cosine + y * sine) * perTravel + 0.5F; }
    float Eased() const { return progress * progress * (3 - 2 * progress); }
    unsigned Amount() const { return static_cast<unsigned>(progress * 256); }
    // The pixel nearest to a point that is measured from the centre.
    Pixel Sample(PixelView picture, float x, float y) const {
        return picture.At(std::clamp(static_cast<int>(x + width / 2), 0, out.width - 1),
                          std::clamp(static_cast<int>(y + height / 2), 0, out.height - 1));
    }
    bool Contains(float x, float y) const { return std::abs(x) < width / 2 && std::abs(y) < height / 2; }
};

// For values above -1000.
int Floor(float value) {
    // A cast rounds towards zero, so the value is made positive first: -0.25 becomes 1023.75, then
    // 1023, then -1.
    return static_cast<int>(value + 1024) - 1024;
}
float Fraction(float value) {
    return value - static_cast<float>(Floor(value));
}
float Length(float x, float y) {
    return std::sqrt(x * x + y * y);
}
// From 0 at twelve o'clock, clockwise up to 1.
float Turns(float x, float y) {
    // With x passed first and y growing downwards, straight up gives pi and so 0, the right gives
    // 0.25 and straight down 0.5.
    return 0.5F - FastAtan2(x, y) * (1 / kTurn);
}
// 0 at whole numbers and 1 halfway between them.
float Zigzag(float value) {
    return 1 - std::abs(2 * Fraction(value) - 1);
}
float Swell(float value) {
    const float z = Zigzag(value);
    return z * z * (3 - 2 * z);
}

// Depends on nothing but the tile's place, so a tile keeps its number from frame to frame. Stays
// below 1.
float Noise(int x, int y) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x9E3779B1U + static_cast<std::uint32_t>(y) * 0x85EBCA77U + 77;
    h = (h ^ h >> 15) * 0x2C1B3C6DU;
    return static_cast<float>((h ^ h >> 13) & 0xFFFF) / 0x10000;
}

// `shade` gets a pixel's place from the centre, and the two pictures' pixels there.
template <typename Shade>
void Paint(const Frame& f, Shade shade) {
    for (int row = 0; row < f.out.height; ++row) {
        const Pixel* from = f.from.Row(row);
        const Pixel* to = f.to.Row(row);
        const float y = static_cast<float>(row) + 0.5F - f.height / 2;
        float x = 0.5F - f.width / 2;
        for (Pixel& pixel : f.out.RowSpan(row)) pixel = shade(x++, y, *from++, *to++);
    }
}

// `moment` tells, from 0 to 1, when each place changes over.
template <typename Moment>
void Wipe(const Frame& f, Moment moment) {
    // The least width avoids a division by zero when the softness is 0.
    const float edge = std::max(static_cast<float>(f.softness) / 100, 0.003F);
    // The front runs past 1 by the edge's width, so that places with moment 1 can finish too. With
    // softness 25 and progress 0.5 it stands at 0.625, and a place with moment 0.5 gets (0.625 -
    // 0.5) * 1024 = 128, an even mix.
    const float front = f.progress * (1 + edge);
    const float steepness = 256 / edge;
    Paint(f, [=](float x, float y, Pixel from, Pixel to) {
        const float amount = (front - moment(x, y)) * steepness;
        return amount <= 0 ? from : amount >= 256 ? to : MixPixels(from, to, static_cast<unsigned>(amount));
    });
}

// `outline` gives the shape's radius for a direction in turns.
template <typename Outline>
void Iris(const Frame& f, Outline outline) {
    constexpr int kSteps = 2048;
    // One more entry than steps, since Turns() goes up to 1. The table saves calling `outline` for
    // each pixel.
    std::array<float, kSteps + 1> perRadius{};
    float farthest = 0;
    for (int i = 0; i <= kSteps; ++i) {
        const float turns = static_cast<float>(i) / kSteps;
        perRadius[i] = 1 / outline(turns);
        const float toEdge =
            0.5F / std::max(std::abs(std::sin(turns * kTurn)) / f.width, std::abs(std::cos(turns * kTurn)) / f.height);
        // Dividing by the largest ratio of frame to shape makes the shape just cover the frame at
        // moment 1. So only the proportions of `outline` matter, not its size, but it must not
        // return 0.
        farthest = std::max(farthest, toEdge * perRadius[i]);
    }
    // The root keeps the shape small enough to be recognised for longer.
    Wipe(f, [&, scale = 1 / farthest](float x, float y) {
        return std::sqrt(Length(x, y) * perRadius[static_cast<int>(Turns(x, y) * kSteps)] * scale);
    });
}

// `moment` gets a tile's column and row, and the place in it from -0.5 to 0.5.
template <typename Moment>
void Tiles(const Frame& f, Moment moment) {
    // The width sets the scale both ways, so tiles are square. The grid starts at the centre: with
    // 5 tiles, u runs from -2.5 to 2.5, leaving half a tile at either side.
    Wipe(f, [=, perPixel = f.times / f.width](float x, float y) {
        const float u = x * perPixel;
        const float v = y * perPixel;
        return moment(Floor(u), Floor(v), Fraction(u) - 0.5F, Fraction(v) - 0.5F);
    });
}

void Straight(const Frame& f) {
    Wipe(f, [&](float x, float y) { return f.Along(x, y); });
}
void Blinds(const Frame& f) {
    Wipe(f, [&](float x, float y) { return Fraction(f.Along(x, y) * f.times); });
}
void Blades(const Frame& f) {
    Wipe(f, [&](float x, float y) { return Fraction(Turns(x, y) * f.times); });
}
void Fan(const Frame& f) {
    // Seen from the middle of the bottom edge: 0 straight up, 1 along the bottom to either side.
    Wipe(f, [&](float x, float y) { return std::abs(FastAtan2(x, f.height / 2 - y)) * (4 / kTurn); });
}
void Rings(const Frame& f) {
    Wipe(f, [scale = f.times / f.reach](float x, float y) { return Fraction(Length(x, y) * scale); });
}
void Diamond(const Frame& f) {
    Wipe(f, [&](float x, float y) { return std::abs(x) / f.width + std::abs(y) / f.height; });
}
void Waves(const Frame& f) {
    Wipe(f, [&](float x, float y) {
        // The weights add up to 1, which keeps the moment in range, here and in Teeth(). The
        // crests drift sideways by three wavelengths over the transition.
        return 0.88F * f.Along(x, y) + 0.12F * Swell(x / f.width * f.times + 3 * f.progress);
    });
}
void Teeth(const Frame& f) {
    Wipe(f, [&](float x, float y) {
        return 0.7F * (1 - 2 * std::abs(y) / f.height) + 0.3F * Zigzag(x / f.width * f.times + (y < 0 ? 0.5F : 0));
    });
}
void Engulf(const Frame& f) {
    Wipe(f, [&](float x, float y) {
        const float lobe = Swell(Turns(x, y) * f.times + f.progress);
        return 1 - Length(x, y) / f.reach * (0.7F + 0.3F * lobe);
    });
}
void SquareSpiral(const Frame& f) {
    Wipe(f, [&](float x, float y) {
        const float turns = Turns(x / f.width, y / f.height);
        const float inwards = 1 - 2 * std::max(std::abs(x) / f.width, std::abs(y) / f.height);
        // The outermost ring is number 0. With a count of 4, ring 1 changes halfway round at (1 +
        // 0.5) / 4 = 0.375.
        return (static_cast<float>(Floor(inwards * f.times)) + turns) / f.times;
    });
}

void Heart(const Frame& f) {
    // Two discs on the upper sides of a square that stands on its corner.
    Iris(f, [](float turns) {
        const float x = std::abs(std::sin(turns * kTurn));
        const float up = std::cos(turns * kTurn);
        // Both formulas give 1 at the sides, so the halves join there. Straight up is the notch,
        // also 1, between lobes that reach 1.41.
        return up < 0 ? 1 / (x - up) : x + up;
    });
}
void Star(const Frame& f) {
    Iris(f, [&](float turns) {
        const float half = kTurn / 2 / f.times;
        const float fromTip = Zigzag(turns * f.times) * half;
        // A straight line in polar form, from the tip to a notch at 0.45 of the tip's radius.
        return 1 / (std::sin(fromTip) + 0.45F * std::sin(half - fromTip));
    });
}
void Flower(const Frame& f) {
    Iris(f, [&](float turns) { return 1 + std::abs(std::cos(turns * f.times * kTurn / 2)); });
}

void Checkers(const Frame& f) {
    Tiles(f,
          [](int column, int row, float u, float) { return (static_cast<float>((column + row) & 1) + u + 0.5F) / 2; });
}
void Dots(const Frame& f) {
    Tiles(f, [](int, int, float u, float v) { return Length(u, v) * std::numbers::sqrt2_v<float>; });
}
void Confetti(const Frame& f) {
    Tiles(f, [](int column, int row, float, float) { return Noise(column, row); });
}

void Fade(const Frame& f) {
    Paint(f, [amount = f.Amount()](float, float, Pixel from, Pixel to) { return MixPixels(from, to, amount); });
}
void Push(const Frame& f) {
    // Rounding leaves nothing or a whole width, so 20 degrees pushes to the right and 45
    // diagonally.
    const float dx = std::round(f.cosine) * f.width;
    const float dy = std::round(f.sine) * f.height;
    Paint(f, [&, gone = f.Eased()](float x, float y, Pixel, Pixel) {
        // Goes back to where the old picture had this point. The new picture follows one frame
        // behind; in a diagonal push, corners that neither covers repeat its edge pixels.
        x -= dx * gone;
        y -= dy * gone;
        return f.Contains(x, y) ? f.Sample(f.from, x, y) : f.Sample(f.to, x + dx, y + dy);
    });
}
void Doors(const Frame& f) {
    Paint(f, [&, gap = f.Eased() * f.width / 2](float x, float y, Pixel, Pixel to) {
        return std::abs(x) < gap ? to : f.Sample(f.from, x - std::copysign(gap, x), y);
    });
}
void Tear(const Frame& f) {
    const float gap = f.progress * f.progress * f.width * 0.7F;
    Paint(f, [&](float x, float y, Pixel, Pixel to) {
        const float down = y / f.height;
        const float rip = (Zigzag(down * f.times) - 0.5F + Zigzag(down * f.times * 2.7F) / 3) * f.width * 0.07F;
        // The extra width starts at the top and gets to the bottom, where `down` is 0.5, at half
        // progress.
        const float apart = gap + std::max(0.0F, f.progress * 2 - down - 0.5F) * f.width * 0.07F;
        return std::abs(x - rip) < apart ? to : f.Sample(f.from, x - std::copysign(apart, x - rip), y);
    });
}
void Waterfall(const Frame& f) {
    Paint(f, [&](float x, float y, Pixel, Pixel to) {
        const float late = 0.4F * Noise(Floor(x / f.width * f.times), 0);
        // A column waits for less than 0.4 and falls a whole height within 0.6, so even the latest
        // is gone by the end.
        const float falling = std::max(0.0F, f.progress - late) / 0.6F;
        y -= falling * falling * f.height;
        return f.Contains(x, y) ? f.Sample(f.from, x, y) : to;
    });
}
// Turns the old picture `count` - 1 quarter turns while it shrinks away.
void Implode(const Frame& f) {
    // Sampling goes from the frame back to the picture, so shrinking the picture means enlarging
    // the coordinates. The lower limit keeps the division finite.
    const float zoom = 1 / std::max(1 - f.Eased(), 0.001F);
    const float spin = f.Eased() * (f.times - 1) * kTurn / 4;
    Paint(f, [&, c = std::cos(spin) * zoom, s = std::sin(spin) * zoom](float x, float y, Pixel, Pixel to) {
        const float u = x * c + y * s;
        const float v = y * c - x * s;
        return f.Contains(u, v) ? f.Sample(f.from, u, v) : to;
    });
}
// The tiles keep their size while the grid that carries them grows.
void Explode(const Frame& f) {
    const float spread = 1 + 2 * f.times * f.progress * f.progress * f.progress + f.progress / 2;
    const float side = f.width / f.times;
    const auto home = [=, perCell = 1 / (side * spread)](float at) {
        const float centre = (static_cast<float>(Floor(at * perCell)) + 0.5F) * side;
        const float inTile = at - centre * spread;
        // A place in a gap is sent far outside, so that Contains() fails and the new picture
        // shows. With side 100 and spread 1.5, 190 lies in cell 1, 35 before the tile's moved
        // centre at 225, and so shows 150 - 35 = 115.
        return std::abs(inTile) <= side / 2 ? centre + inTile : 1e6F;
    };
    Paint(f, [&](float x, float y, Pixel, Pixel to) {
        const float u = home(x);
        const float v = home(y);
        return f.Contains(u, v) ? f.Sample(f.from, u, v) : to;
    });
}
// Folds the picture into a wedge, more and more, and unfolds the new one.
void Kaleidoscope(const Frame& f) {
    constexpr int kSteps = 2048;
    // Fully folded from progress 1/6 to 5/6, and unfolded towards both ends.
    const float folded = std::min(1.0F, 3 * Zigzag(f.progress));
    std::array<std::pair<float, float>, kSteps + 1> directions;
    for (int i = 0; i <= kSteps; ++i) {
        const float turns = static_cast<float>(i) / kSteps;
        const float source = std::lerp(turns, Zigzag(turns * f.times) / f.times + f.progress, folded) * kTurn;
        directions[i] = {std::sin(source), -std::cos(source)};
    }
    // The new picture starts to mix in at progress 0.4 and stands alone from 0.9.
    const auto amount = static_cast<unsigned>(std::clamp(f.progress * 2 - 0.8F, 0.0F, 1.0F) * 256);
    Paint(f, [&](float x, float y, Pixel, Pixel) {
        const auto [u, v] = directions[static_cast<int>(Turns(x, y) * kSteps)];
        const float r = Length(x, y);
        return MixPixels(f.Sample(f.from, u * r, v * r), f.Sample(f.to, u * r, v * r), amount);
    });
}
void Blocks(const Frame& f) {
    const float side = 1 + Zigzag(f.progress) * f.width / f.times;
    Paint(f, [&, perSide = 1 / side, amount = f.Amount()](float x, float y, Pixel, Pixel) {
        // Not Floor(), since blocks of about one pixel can have numbers below -1000 in a wide
        // picture.
        x = (std::floor(x * perSide) + 0.5F) * side;
        y = (std::floor(y * perSide) + 0.5F) * side;
        return MixPixels(f.Sample(f.from, x, y), f.Sample(f.to, x, y), amount);
    });
}
void Wobble(const Frame& f) {
    // The swing is 0 at both ends, so the transition starts and finishes with undistorted
    // pictures.
    Paint(f, [&, swing = Swell(f.progress) * f.width / 4, amount = f.Amount()](float x, float y, Pixel, Pixel) {
        x += (Swell(y / f.height * f.times + 2 * f.progress) - 0.5F) * swing;
        return MixPixels(f.Sample(f.from, x, y), f.Sample(f.to, x, y), amount);
    });
}

struct Kernel {
    FourCC type = 0;
    void (*render)(const Frame&) = nullptr;
};

// Both functions below search this table, so a new kernel needs only its entry here to be known to
// both.
constexpr Kernel kKernels[] = {
    {"wipe"_cc, Straight},  {"blnd"_cc, Blinds},       {"blad"_cc, Blades},  {"fan "_cc, Fan},
    {"ring"_cc, Rings},     {"diam"_cc, Diamond},      {"wave"_cc, Waves},   {"teth"_cc, Teeth},
    {"gulf"_cc, Engulf},    {"spir"_cc, SquareSpiral}, {"hart"_cc, Heart},   {"star"_cc, Star},
    {"flwr"_cc, Flower},    {"chek"_cc, Checkers},     {"dots"_cc, Dots},    {"conf"_cc, Confetti},
    {"fade"_cc, Fade},      {"push"_cc, Push},         {"door"_cc, Doors},   {"tear"_cc, Tear},
    {"fall"_cc, Waterfall}, {"impl"_cc, Implode},      {"expl"_cc, Explode}, {"kale"_cc, Kaleidoscope},
    {"blok"_cc, Blocks},    {"wobl"_cc, Wobble},
};

}  // namespace

bool IsTransitionKernel(FourCC type) {
    return std::ranges::find(kKernels, type, &Kernel::type) != std::end(kKernels);
}

// Gives false and leaves the frame untouched for an unknown kernel or unequal sizes. The frame
// must not share pixels with either picture, since many kernels sample other places than the one
// they write.
bool RenderTransition(const EffectDescription& effect, PixelView from, PixelView to, float progress, PixelView frame) {
    const Kernel* kernel = std::ranges::find(kKernels, effect.type, &Kernel::type);
    if (kernel == std::end(kKernels) || from.GetSize() != frame.GetSize() || to.GetSize() != frame.GetSize())
        return false;
    // Kernels divide by the frame's size and count on progress lying strictly between 0 and 1. At
    // or beyond the ends a picture is copied unchanged, and a NaN gives the old one.
    if (progress > 0 && progress < 1 && !frame.IsEmpty())
        kernel->render({effect, from, to, frame, progress});
    else
        platform::CopyPixels(frame, progress >= 1 ? to : from);
    return true;
}
