/*
 * Applies effects to small synthetic pictures and checks the resulting pixels. Colour effects run
 * on a plain picture, while distortions run on one whose colours encode their own coordinates, so
 * that a result reveals where it was fetched from. Shear and flip also write into pictures with
 * known contents, which shows what they leave alone. Effects that draw on chance need the shared
 * random pool seeded first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "Tintora/tools/effects/Distortions.h"
#include "Tintora/tools/effects/PixelEffects.h"
#include "Tintora/tools/framework/ToolFactory.h"
#include "Tintora/tools/framework/ToolRandom.h"

namespace Tintora {
namespace {

using platform::Image;

// The result starts out as the source, so a pixel that the effect skips keeps its old colour.
// Casting to a reference throws std::bad_cast if the number belongs to a tool that is no
// RWackyEffect.
Image Applied(int number, const Image& source, RWackyEffect::Click click) {
    Image picture = source;
    dynamic_cast<RWackyEffect&>(*CreateTool(number)).Apply(source.View(), picture.View(), click);
    return picture;
}

// Each pixel tells where it came from: red is its column, green its row.
Image Places() {
    // Neither side may exceed 256, or a coordinate would no longer fit in its colour channel.
    Image image(Size{200, 100});
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) image.View().At(x, y) = MakePixel(x, y, 0);
    return image;
}

TEST(PictureEffects, ColoursChangeByTheirFormulas) {
    // The expected colours follow from simple sums. X-ray takes each channel from 255: 0x10, 0x20,
    // 0x30 give 0xEF, 0xDF, 0xCF. Lighten adds 8 and stops at 255, or with the option subtracts 8
    // and stops at 0. Solarize turns 128 into 2 × (255 - 128) = 254.
    const struct {
        int tool;
        bool option;
        Pixel before;
        Pixel after;
    } cases[] = {
        {tool::kXRay, false, 0x102030, 0xEFDFCF},       {tool::kXRay, true, 0xFF0000, 0xFF0000},
        {tool::kNuclear, false, 0xFF0000, 0x00FFFF},    {tool::kNuclear, true, 0x800000, 0xFF7F7F},
        {tool::kEmboss, false, 0x123456, 0x7F7F7F},     {tool::kLighten, false, 0x00F7FA, 0x08FFFF},
        {tool::kLighten, true, 0x0508FF, 0x0000F7},     {tool::kSepia, false, 0xFFFFFF, 0xFFB980},
        {tool::kColorCycle, false, 0xFF0000, 0xFF8000}, {tool::kColorCycle, true, 0xFF0000, 0xFF0080},
        {tool::kStripColor, false, 0x2080C0, 0xC0C0C0}, {tool::kStripColor, true, 0xFF0000, 0xFF0101},
        {tool::kPosterize, false, 0x404040, 0x808080},  {tool::kPosterize, true, 0x404040, 0x505050},
        {tool::kPosterize, false, 0xC0C0C0, 0xFFFFFF},  {tool::kSolarize, false, 0x808080, 0xFEFEFE},
        {tool::kSolarize, false, 0xFFFFFF, 0x000000},
    };
    // The middle of a 3 by 3 picture has a neighbour on every side. The colours before have alpha
    // 0, so the comparison also requires an opaque result.
    for (const auto& c : cases)
        EXPECT_EQ(Applied(c.tool, Image({3, 3}, c.before), {{}, 1, c.option}).View().At(1, 1), WithAlpha(c.after, 255))
            << GetToolName(c.tool) << " " << c.option;
}

TEST(PictureEffects, SpecksOnGreyWrapAroundAndStayGrey) {
    GetRandomFloatPool().Seed(1);
    int wrapped = 0;
    Applied(tool::kPointilize, Image({20, 20}, 0xC8C8C8), {}).View().Transform([&](Pixel p) {
        EXPECT_EQ(p, MakePixel(BlueOf(p), BlueOf(p), BlueOf(p)));
        // Grey 200 plus at most 127 wraps to 71 at the highest, while a sum that does not wrap is
        // at least 200.
        wrapped += BlueOf(p) <= 200 + 127 - 256;
        return p;
    });
    // Amounts from 56 to 127 push 200 past 255, which is 72 of 128. Over 400 pixels that makes 400
    // × 72 / 128 = 225 if they are equally likely; the margin allows for chance.
    EXPECT_NEAR(wrapped, 225, 50);
}

TEST(PictureEffects, DistortionsFetchFromTheirPlaces) {
    constexpr Point kCentre{100, 50};
    // Both places are offsets from the click point. Flip at {99, 3} is column 199, which comes
    // from column 0, hence {-100, 3}.
    const struct {
        int tool;
        bool option;
        Point at;
        Point from;
    } cases[] = {
        {tool::kPinch, false, {10, 0}, {31, 0}},      {tool::kSpherize, false, {45, 0}, {20, 0}},
        {tool::kSpherize, false, {95, 40}, {95, 40}}, {tool::kWhirl, false, {25, 0}, {12, 21}},
        {tool::kWhirl, true, {25, 0}, {12, -21}},     {tool::kWavelet, false, {25, 0}, {24, 3}},
        {tool::kBubbles, false, {0, 2}, {0, 5}},      {tool::kBurlap, false, {9, -8}, {6, -5}},
        {tool::kRipple, false, {30, 0}, {33, 3}},     {tool::kRipple, true, {5, 0}, {16, -1}},
        {tool::kPulse, false, {0, 7}, {0, 7}},        {tool::kPulse, false, {7, 0}, {10, 0}},
        {tool::kMosaic, false, {0, 20}, {-12, 12}},   {tool::kMosaic, true, {0, 20}, {-19, -19}},
        {tool::kFlip, false, {99, 3}, {-100, 3}},     {tool::kFlip, true, {3, 49}, {3, -50}},
    };
    for (const auto& c : cases) {
        const Point at = kCentre + c.at;
        const Pixel p = Applied(c.tool, Places(), {kCentre, 1, c.option}).View().At(at.x, at.y);
        EXPECT_EQ(std::pair(RedOf(p) - kCentre.x, GreenOf(p) - kCentre.y), std::pair(c.from.x, c.from.y))
            << GetToolName(c.tool) << " " << c.option;
    }
    EXPECT_EQ(Applied(tool::kPinch, Places(), {kCentre}).View().At(100, 90), 0xFFFFFFFF)
        << "fetched from below the picture";
    // The first row and column are never fetched, even by the click point itself.
    EXPECT_EQ(Applied(tool::kSpherize, Places(), {{100, 0}}).View().At(100, 0), 0xFFFFFFFF);
    EXPECT_EQ(Applied(tool::kSpherize, Places(), {{0, 50}}).View().At(0, 50), 0xFFFFFFFF);
    // Together with the two checks above this fixes the limit exactly: row and column 1 are the
    // first that can be fetched.
    EXPECT_EQ(Applied(tool::kSpherize, Places(), {{1, 1}}).View().At(1, 1), WithAlpha(MakePixel(1, 1, 0), 255));
}

TEST(PictureEffects, ShearMovesWholeRowsByAFewPixelsAndLeavesTheGapsAlone) {
    // Seeded once for both options, so the second continues the sequence of the first. The exact
    // widest offsets expected below depend on these draws.
    GetRandomFloatPool().Seed(3);
    for (const auto& [option, farthest] : {std::pair{false, 3}, {true, 12}}) {
        const Image source = Places();
        // The filler 7 has alpha 0 and received pixels have alpha 255, so a gap cannot be mistaken
        // for a moved pixel.
        Image picture({200, 100}, 7);
        RShear().Apply(source.View(), picture.View(), {{}, 1, option});
        int widest = 0;
        for (int y = 0; y < 100; ++y) {
            // The row's offset, from a pixel that is sure to have received one.
            const int by = 100 - RedOf(picture.View().At(100, y));
            ASSERT_LE(std::abs(by), farthest) << y;
            widest = std::max(widest, std::abs(by));
            for (int x = 0; x < 200; ++x) {
                // A row moved right by 3 has no source for columns 0 to 2, and one moved left by 3
                // has none for the last three.
                const bool received = x - by >= 0 && x - by < 200;
                EXPECT_EQ(picture.View().At(x, y), received ? WithAlpha(MakePixel(x - by, y, 0), 255) : 7U)
                    << option << " " << x << "," << y;
            }
        }
        EXPECT_EQ(widest, farthest) << option;
    }
}

TEST(PictureEffects, FlipLeavesTheRestOfEachRowAlone) {
    const Image screen = Places();
    // The source is 20 pixels wide but the target is a strip of a 200-wide picture, so the two
    // advance differently from row to row. Columns 49 and 70 lie just outside the strip.
    RFlip().Apply(Image({20, 100}, 7).View(), screen.View().Crop({50, 0, 70, 100}), {});
    EXPECT_EQ(screen.View().At(69, 99), 7U);
    EXPECT_EQ(screen.View().At(70, 5), MakePixel(70, 5, 0));
    EXPECT_EQ(screen.View().At(49, 6), MakePixel(49, 6, 0));
}

}  // namespace
}  // namespace Tintora
