/*
 * Works out a picture pixel by pixel from a separate source. For the effects centred on the click,
 * Distort turns a pixel into an offset from there, lets the effect's map say which offset to fetch
 * from, and copies that source pixel. The maps run backwards, so fetching from nearer the click
 * enlarges and from farther out shrinks. The shear and the flip go over the rows themselves and
 * ignore the click's position.
 */
#include "Tintora/tools/effects/Distortions.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace Tintora {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

struct Offset {
    float x = 0;
    float y = 0;

    float Length() const { return std::sqrt(x * x + y * y); }
    Offset operator*(float factor) const { return {x * factor, y * factor}; }
    // With y growing downwards, a positive angle turns clockwise: a quarter turn takes 1, 0 to 0,
    // 1.
    Offset Turned(float angle) const {
        const float cosine = std::cos(angle);
        const float sine = std::sin(angle);
        return {x * cosine - y * sine, x * sine + y * cosine};
    }
};

float Reach(PixelView picture) {
    const int half = std::max(picture.width, picture.height) / 2;
    return static_cast<float>(half);
}

}  // namespace

template <typename Map>
void RThetaFX::Distort(PixelView source, PixelView picture, Point centre, Map map) {
    for (int y = 0; y < picture.height; ++y) {
        Pixel* row = picture.Row(y);
        for (int x = 0; x < picture.width; ++x) {
            Offset offset{static_cast<float>(x - centre.x), static_cast<float>(y - centre.y)};
            // The centre skips the map, so a map may divide by the offset's length.
            if (Point{x, y} != centre) offset = map(offset);
            const Point from = centre + Point{static_cast<int>(offset.x), static_cast<int>(offset.y)};
            // A fetch outside columns 1 to width - 1 or rows 1 to height - 1 gives white.
            const bool inside = Rect{1, 1, source.width, source.height}.Contains(from);
            row[x] = inside ? WithAlpha(source.At(from.x, from.y), 255) : MakePixel(255, 255, 255);
        }
    }
}

void RPinch::Apply(PixelView source, PixelView picture, const Click& click) {
    Distort(source, picture, click.where, [reach = Reach(picture)](Offset d) {
        const float r = d.Length();
        // With a reach of 200, a pixel 50 away is fetched from 100. The factor falls to 1 at the
        // rim, where the untouched part begins.
        return r < reach ? d * std::sqrt(reach / r) : d;
    });
}

void RSpherize::Apply(PixelView source, PixelView picture, const Click& click) {
    Distort(source, picture, click.where, [reach = Reach(picture)](Offset d) {
        const float r = d.Length();
        // With a reach of 200, a pixel 100 away is fetched from 50.
        return r < reach ? d * (r / reach) : d;
    });
}

void RRipple::Apply(PixelView source, PixelView picture, const Click& click) {
    const auto size = static_cast<float>(click.sizeLevel);
    if (!click.option) {
        return Distort(source, picture, click.where, [length = 8 * kPi / size](Offset d) {
            // Each axis shifts by at most pi, and the second wave runs on the already shifted x.
            const float x = d.x + kPi * std::cos(d.y / length);
            return Offset{x, d.y + kPi * std::sin(x / length)};
        });
    }
    // k (cos + sin), with one call.
    const auto wave = [k = 5 * size](float at) {
        // Uses cos a + sin a = sqrt 2 * sin(a + pi / 4). At sizeLevel 2, k is 10 and one wave
        // swings about 14 pixels.
        return k * std::numbers::sqrt2_v<float> * std::sin(at / k + kPi / 4);
    };
    Distort(source, picture, click.where, [wave](Offset d) {
        const float rowWave = wave(d.y);
        const float x = d.x + wave(d.x) + rowWave;
        return Offset{x, d.y + rowWave + wave(x)};
    });
}

void RBubbles::Apply(PixelView source, PixelView picture, const Click& click) {
    const auto scale = static_cast<float>(click.sizeLevel * (click.option ? 4 : 1));
    Distort(source, picture, click.where, [scale](Offset d) {
        // At sizeLevel 2 the fetch moves up or down by at most 8 pixels, with option by 32.
        return Offset{d.x, d.y + 4 * scale * std::sin(d.y / scale) * std::cos(d.x / scale)};
    });
}

void RBurlap::Apply(PixelView source, PixelView picture, const Click& click) {
    const int weave = click.sizeLevel * (click.option ? 24 : 6);
    Distort(source, picture, click.where, [weave, drop = static_cast<float>(click.sizeLevel) / 2](Offset d) {
        // The remainder keeps the offset's sign: with a weave of 6, -8 gives -2. The level must
        // not be 0, as weave is the divisor.
        const auto across = static_cast<float>(static_cast<int>(d.x) % weave);
        const auto down = static_cast<float>(static_cast<int>(d.y) % weave);
        return Offset{d.x + across * std::cos(across), d.y + down * std::sin(down) + drop};
    });
}

void RWhirl::Apply(PixelView source, PixelView picture, const Click& click) {
    // Level 2 gives 60 degrees at the reach; at a quarter of that distance the root doubles it to
    // 120.
    const float twist = kPi * static_cast<float>(click.option ? -click.sizeLevel : click.sizeLevel) / 6;
    Distort(source, picture, click.where,
            [twist, reach = Reach(picture)](Offset d) { return d.Turned(std::sqrt(reach / d.Length()) * twist); });
}

void RPulse::Apply(PixelView source, PixelView picture, const Click& click) {
    const float rays = static_cast<float>(click.sizeLevel * (click.option ? 100 : 10)) / kPi;
    Distort(source, picture, click.where, [rays](Offset d) {
        // Both waves follow the slope, so a 0 in either coordinate is caught before it divides.
        if (d.x == 0) return d;
        const float x = d.x + kPi * std::cos(d.y * rays / d.x);
        return Offset{x, d.y == 0 ? 0 : d.y + kPi * std::sin(x * rays / d.y)};
    });
}

void RWavelet::Apply(PixelView source, PixelView picture, const Click& click) {
    const float swing = static_cast<float>(click.option ? -click.sizeLevel : click.sizeLevel) / (2 * kPi);
    Distort(source, picture, click.where, [swing, reach = Reach(picture)](Offset d) {
        // The sine returns to 0 at the reach, so the turned part meets the still part without a
        // step.
        const float r = d.Length();
        return r < reach ? d.Turned(swing * std::sin(2 * kPi * r / reach)) : d;
    });
}

void RKaleidoscope::Apply(PixelView source, PixelView picture, const Click& click) {
    const float shrink = (click.option ? 3 : 2) / (static_cast<float>(click.sizeLevel) * kPi);
    Distort(source, picture, click.where, [shrink, click](Offset d) {
        // Raising the direction to a power multiplies its angle.
        const float r = d.Length();
        const std::complex direction(d.x / r, d.y / r);
        std::complex turned(1.0F, click.option ? 1.0F : -1.0F);
        // At level 3 this reaches the sixth power of the direction, so the pattern repeats every
        // 60 degrees around the click. The starting value adds 45 degrees one way or the other.
        for (int i = 0; i < click.sizeLevel; ++i) turned *= direction * direction;
        return Offset{turned.real(), turned.imag()} * (r * shrink);
    });
}

void RShear::Apply(PixelView source, PixelView picture, const Click& click) {
    const int farthest = click.sizeLevel * (click.option ? 12 : 3);
    for (int y = 0; y < picture.height; ++y) {
        const int by = click.random->InRange(-farthest, farthest);
        // With by at 5, columns from 5 on read the source from 0, and columns 0 to 4 keep what the
        // picture held.
        for (int x = std::max(0, by); x < picture.width + std::min(0, by); ++x)
            picture.At(x, y) = WithAlpha(source.At(x - by, y), 255);
    }
}

void RFlip::Apply(PixelView source, PixelView picture, const Click& click) {
    for (int y = 0; y < picture.height; ++y) {
        // Pixels are copied with their alpha, and source rows must be no longer than the
        // picture's.
        if (click.option)
            std::ranges::copy(source.RowSpan(source.height - 1 - y), picture.Row(y));
        else
            std::ranges::reverse_copy(source.RowSpan(y), picture.Row(y));
    }
}

}  // namespace Tintora
