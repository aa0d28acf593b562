/*
 * Holds the vector and row forms of blending to the one-pixel Mix, which is the reference
 * throughout, so an error in Mix itself does not show here. The first test loads plain arrays into
 * vectors, blends them with MixEach and compares lane by lane. The second works out the expected
 * rows with Mix before MixRow overwrites its input in place. The generators start from constant
 * seeds, so a failure comes back on the next run.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "Tintora/tools/brushes/engine/Blending.h"

namespace Tintora {
namespace {

// A row of pixels at once against one at a time, over every pad byte and a spread of colours, alphas and shares.
TEST(MixEach, GivesWhatMixGivesInEveryLane) {
    std::mt19937 random(7);
    std::uniform_int_distribution<Pixel> anyPixel;
    const float kShares[] = {0.12F, 1.0F, 0.0F, 0.3F, 1.7F};  // Past 1 each channel stops at its end.
    // The key advances by a whole vector and the lanes fill the gap, so each round meets every pad
    // byte once as long as kVectorPixels divides 256. With 4 lanes the last step, key 252, covers
    // 252 to 255.
    for (int key = 0; key < 256; key += kVectorPixels) {
        for (int round = 0; round < 64; ++round) {
            Pixel under[kVectorPixels];
            Pixel paint[kVectorPixels];
            std::uint8_t pad[kVectorPixels];
            for (int lane = 0; lane < kVectorPixels; ++lane) {
                // The first two rounds pin the extremes that random pixels would hardly hit: all
                // bits set underneath, then a paint of zero.
                under[lane] = round == 0 ? 0xFFFFFFFF : anyPixel(random);
                paint[lane] = round == 1 ? 0 : anyPixel(random);
                pad[lane] = static_cast<std::uint8_t>(key + lane);
            }
            PixelVector underLanes;
            PixelVector paintLanes;
            CoverageVector padLanes;
            // Copying bytes avoids the alignment that a vector may demand and a plain array need
            // not have. Each array must be exactly as large as its vector.
            std::memcpy(&underLanes, under, sizeof under);
            std::memcpy(&paintLanes, paint, sizeof paint);
            std::memcpy(&padLanes, pad, sizeof pad);

            ShareVector padShares;
            SharesOf(padLanes, padShares);
            PixelVector byPad;
            MixEach(underLanes, paintLanes, padShares, kRounded, byPad);
            // Round and share advance together, so round 0 always mixes with 0.12 and round 1 with
            // 1.0.
            const float share = kShares[round % std::size(kShares)];
            // Adding a scalar to a zero vector spreads it over every lane.
            const ShareVector shares = ShareVector{} + share;
            PixelVector byShare;
            MixEach(underLanes, paintLanes, shares, kTruncated, byShare);
            for (int lane = 0; lane < kVectorPixels; ++lane) {
                ASSERT_EQ(byPad[lane], Mix(under[lane], paint[lane], ShareOf(pad[lane]), kRounded))
                    << "pad byte " << int{pad[lane]} << ", under " << std::hex << under[lane] << ", paint "
                    << paint[lane];
                ASSERT_EQ(byShare[lane], Mix(under[lane], paint[lane], share, kTruncated))
                    << "share " << share << ", under " << std::hex << under[lane] << ", paint " << paint[lane];
            }
        }
    }
}

// Rows of every length up to three vectors and a bit, so that the last pixels short of a whole vector count too.
TEST(MixRow, GivesWhatMixGivesAndLeavesAPixelWithNoShareAsItWasEvenItsAlpha) {
    std::mt19937 random(11);
    std::uniform_int_distribution<Pixel> anyPixel;
    std::uniform_int_distribution<int> anyKey(0, 255);
    for (int count = 0; count <= 3 * kVectorPixels + 3; ++count) {
        // One pixel more than the row, as a guard against writes beyond its end.
        std::vector<Pixel> pixels(count + 1);
        std::vector<float> shares(count);
        for (Pixel& pixel : pixels) pixel = anyPixel(random);
        // Every third length has no share at all, which gives whole vectors with nothing to paint.
        // Parity picks opaque separately, so length 3 is such a row with opaque on and length 6
        // one with it off.
        for (float& share : shares) share = count % 3 == 0 ? 0.0F : ShareOf(static_cast<std::uint8_t>(anyKey(random)));
        const Pixel paint = anyPixel(random);
        const bool opaque = count % 2 == 1;
        std::vector<Pixel> expected = pixels;
        for (int i = 0; i < count; ++i) {
            const Pixel mixed = Mix(pixels[i], paint, shares[i], kTruncated);
            // Alpha is forced only where there is a share. Forcing it along the whole row would
            // change pixels that the paint never reached.
            expected[i] = opaque && shares[i] != 0 ? Opaque(mixed) : mixed;
        }

        std::vector<Pixel> paints(count);
        for (Pixel& each : paints) each = anyPixel(random);
        std::vector<Pixel> expectedOfEach = pixels;
        for (int i = 0; i < count; ++i) {
            const Pixel mixed = Mix(pixels[i], paints[i], shares[i], kRounded);
            expectedOfEach[i] = opaque && shares[i] != 0 ? Opaque(mixed) : mixed;
        }
        // This copy has to be taken before the first MixRow, which blends pixels in place.
        std::vector<Pixel> ofEach = pixels;

        MixRow(pixels.data(), count, paint, shares.data(), kTruncated, opaque);
        EXPECT_EQ(pixels, expected) << count << " pixels";  // The pixel past the row stays too.
        MixRow(ofEach.data(), count, paints.data(), shares.data(), kRounded, opaque);
        EXPECT_EQ(ofEach, expectedOfEach) << count << " pixels, each with its paint";
    }
}

}  // namespace
}  // namespace Tintora
