/*
 * Checks how stored bitmaps are drawn, read pixel by pixel, unpacked, built and refused. One small
 * picture is written by hand in eleven forms, and several tests run through them all, drawing into
 * a Sheet that has made itself the current port. The outcome is compared as a sketch, in which a
 * letter is a pixel and a slash separates rows. Blocks that are cut short or too large have to be
 * reported, and damaged ones may at worst spoil pixels inside the clip.
 */
#include <random>

#include <zlib.h>

#include "Gravix/graphics/bitmaps/dcBitmapBuilder.h"
#include "platform/base/BigEndian.h"
#include "tests/Gravix/graphics/Sheet.h"

namespace {

using namespace test;
using enum dcMode;

Bytes block(int width, int height, int rowBytes, unsigned format, const Bytes& data) {
    return dcBitmap{width, height, rowBytes, format, data}.toBlock();
}

Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// White, red, black and blue as blue, green and red bytes, then as 1-5-5-5.
const Bytes kPalette24 = {0, 16, 24, 3, 255, 255, 255, 0, 0, 255, 0, 0, 0, 255, 0, 0};
// The first two bytes give the length of the whole palette, these four header bytes included: 4 +
// 4 * 2 = 12 here and 4 + 4 * 3 = 16 above. Then come the bits per entry and 3, the index of the
// last of the four entries.
const Bytes kPalette16 = {0, 12, 16, 3, 0x7F, 0xFF, 0x7C, 0, 0, 0, 0, 0x1F};
// Each row starts with its length, 4, in two bytes. A count byte below 0x80 is followed by one
// index more than it says: 2, then 1 0 3, is "r.b". From 0x80 up a single index is repeated: 0x81,
// 2 is two black pixels, and 0, 1 adds one red.
const Bytes kRunLengthRows = {0, 4, 2, 1, 0, 3, 0, 4, 0x81, 2, 0, 1};

struct Form {
    const char* name;
    Bytes bitmap;
};

// "r.b/##r", written out by hand in every form.
std::vector<Form> everyForm() {
    const Bytes rows16 = {0x7C, 0, 0x7F, 0xFF, 0, 0x1F, 0, 0, 0, 0, 0x7C, 0};
    const Bytes raw32 = block(
        3, 2, 12, 5, {255, 255, 0, 0, 0, 255, 255, 255, 255, 0, 0, 255, 255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 0, 0});
    // The 9s that end the first row of "8 bits" and "24 bits" are padding up to the row length and
    // must not show; the last row goes without. In the "LZ" stream 0xBF marks, from the lowest
    // bit, six literals, a match and a literal. The match 0x0400 means 1 + 3 = 4 bytes from a part
    // of the window that nothing has been written to yet, which must read as zeros: the two black
    // pixels of the second row.
    return {
        {"4 bits", block(3, 2, 2, 0x09, kPalette24 + Bytes{0x10, 0x30, 0x22, 0x10})},
        {"8 bits", block(3, 2, 4, 0x02, {35, 0, 210, 9, 255, 255, 35})},
        {"8-bit runs", block(3, 2, 3, 0x12, {0, 6, 0, 35, 0x80, 0, 0, 210, 0, 4, 0x81, 255, 0, 35})},
        {"16 bits", block(3, 2, 6, 0x03, rows16)},
        {"24 bits", block(3, 2, 10, 0x04, {255, 0, 0, 255, 255, 255, 0, 0, 255, 9, 0, 0, 0, 0, 0, 0, 255, 0, 0})},
        {"32 bits", raw32},
        {"zlib", dcPackBitmap(raw32)},
        {"LZ", block(3, 2, 6, 0x103,
                     {0, 0, 0, 12, 9, 9, 9, 9, 9, 9, 0xBF, 0x7C, 0, 0x7F, 0xFF, 0, 0x1F, 0x04, 0, 0x7C, 1, 0})},
        {"palette", block(3, 2, 3, 0x0A, kPalette16 + Bytes{1, 0, 3, 2, 2, 1})},
        {"palette runs", block(3, 2, 3, 0x1A, kPalette24 + kRunLengthRows)},
        {"16-bit runs", block(3, 2, 6, 0x33, {0, 4, 0, 0, 0,    1, 0, 1, 0x7C, 0, 0, 0, 0, 1, 0, 0, 0,    0x1F, 0, 0,
                                              0, 4, 0, 0, 0x80, 2, 0, 0, 0,    0, 0, 0, 0, 1, 0, 0, 0x7C, 0,    0, 0})},
    };
}

// Works on its own copy, so the caller's block stays packed. Blocks that need no unpacking must
// give 0 as well, since one test passes all the forms through here.
Bytes unpacked(Bytes bitmap) {
    EXPECT_EQ(dcUnpackBitmap(bitmap), 0);
    return bitmap;
}

// "r.b/##r" over yellow in the ten modes, worked out channel by channel.
constexpr const char* kOverYellow[] = {"r.b/##r", "y../yyy", "ry#/##r", "my#/bbm", "c#y/..c",
                                       ".yy/...", "g#y/yyg", "gb./yyg", "ryb/##r", "r.b/##r"};

// Doubles the width only, to match a sheet twice as wide and equally high: "r.b/##r" becomes
// "rr..bb/####rr".
std::string doubled(std::string_view sketch) {
    std::string wide;
    for (const char c : sketch) wide.append(c == '/' ? 1 : 2, c);
    return wide;
}

// Reverses each row by itself and leaves the slashes where they are: "r.b/##r" becomes "b.r/r##".
std::string mirrored(std::string_view sketch) {
    std::string turned(sketch);
    for (auto row = turned.begin(); row != turned.end();) {
        const auto end = std::find(row, turned.end(), '/');
        std::reverse(row, end);
        row = end == turned.end() ? end : end + 1;
    }
    return turned;
}

TEST(Bitmaps, EveryFormDrawsInEveryModePlainClippedMirroredAndScaled) {
    for (const auto& [name, stored] : everyForm()) {
        // Only the LZ form is unpacked ahead; the zlib form goes to the drawing call as it is
        // stored.
        const Bytes bitmap = name == std::string("LZ") ? unpacked(stored) : stored;
        const dcBitmap header = *dcBitmap::parse(bitmap);
        const bool isPaletted8 = header.hasPalette() && header.bitsPerPixel() == 8;
        for (int number = 0; number < 10; ++number) {
            SCOPED_TRACE(std::string(name) + " in mode " + std::to_string(number));
            const auto mode = static_cast<dcMode>(number);
            // Paletted pictures go straight into memory ports, where every mode but the transparent one copies; that
            // one has a test of its own.
            if (isPaletted8 && mode == kTransparent) continue;
            // The 16-bit runs hold no data for the white pixel, they skip it. Copying them
            // therefore leaves the yellow there, which is the sketch at index 8, "ryb/##r".
            const bool showsThrough = mode == kCopy && header.encoding() == dcFormat::kRunLength16;
            const std::string expected = kOverYellow[isPaletted8 ? 0 : showsThrough ? 8 : number];

            const Sheet plain("yyy/yyy");
            EXPECT_EQ(dcDrawBitmap(bitmap, 0, 0, mode), 0);
            EXPECT_EQ(plain.sketch(), expected);

            const Sheet clipped("yyy/yyy");
            dcRegion clip(clipped.rect());
            dcDiffRegionRect(clip, {0, 0, 1, 1});
            (void)dcSetClipRegion(clip);
            (void)dcDrawBitmap(bitmap, -1, 0, mode);
            // The picture is shifted left by one, so the sheet's columns 0 and 1 take the
            // picture's columns 1 and 2, and column 2 stays yellow. The clip also leaves out the
            // top left pixel. For "r.b/##r" that makes "yby/#ry".
            EXPECT_EQ(clipped.sketch(), "y" + expected.substr(2, 1) + "y/" + expected.substr(5) + "y");

            // Only 8-bit run-length rows turn over.
            if (header.encoding() == dcFormat::kRunLength8) {
                const Sheet turned("yyy/yyy");
                EXPECT_EQ(dcDrawBitmapInRect(bitmap, turned.rect(), mode, kDcMirror), 0);
                EXPECT_EQ(turned.sketch(), mirrored(expected));
            }

            // Blending scales smoothly.
            if (mode == kTransparent && header.bitsPerPixel() == 32) continue;
            const Sheet scaled("yyyyyy/yyyyyy");
            (void)dcDrawBitmapInRect(bitmap, scaled.rect(), mode);
            // Scaling draws the picture into a port of its own first, and the copy from there takes the mode.
            EXPECT_EQ(scaled.sketch(), doubled(isPaletted8 ? kOverYellow[number] : expected));
        }
    }
}

TEST(Bitmaps, EveryFormDrawsIntoShallowerPorts) {
    for (const auto& [name, stored] : everyForm()) {
        for (const int depth : {8, 16}) {
            const Sheet sheet({4, 2}, depth);
            (void)dcDrawBitmap(unpacked(stored), 1, 0, kCopy);
            EXPECT_EQ(sheet.sketch(), ".r.b/.##r") << name << " at " << depth;
        }
    }
}

TEST(Bitmaps, PalettedPicturesHaveTheirOwnTransparency) {
    // Raw rows leave out index 0; run-length rows leave out runs, but not single pixels, of an entry that is zero.
    const std::pair<Bytes, const char*> cases[] = {
        {block(3, 2, 3, 0x0A, kPalette24 + Bytes{1, 0, 3, 2, 200, 1}), "ryb/##r"},
        {block(3, 2, 3, 0x1A, kPalette24 + Bytes{0, 4, 2, 1, 2, 3, 0, 4, 0x81, 2, 0, 1}), "r#b/yyr"}};
    // Index 200 lies past the four palette entries and comes out black. In the second picture
    // black is drawn as a single pixel in the first row, while the run of two blacks in the second
    // row is left out.
    for (const auto& [bitmap, expected] : cases) {
        for (const int depth : {16, 32}) {
            const Sheet sheet("yyy/yyy", depth);
            (void)dcDrawBitmap(bitmap, 0, 0, kTransparent);
            EXPECT_EQ(sheet.sketch(), expected);
        }
        const Sheet scaled("yyyyyy/yyyyyy");
        (void)dcDrawBitmapInRect(bitmap, scaled.rect(), kTransparent);
        EXPECT_EQ(scaled.sketch(), doubled(expected));
    }
}

TEST(Bitmaps, OneBitPicturesAreWhiteOnBlackOrStampThePenIndex) {
    // The bits are 0001 0010 10. Drawn from x = -3, the six visible columns show bits 3 to 8,
    // which are 1 0 0 1 0 1. Copying paints set bits white and clear ones black, while the
    // transparent mode leaves the yellow under the clear ones.
    const Bytes mask = block(10, 1, 2, 0, {0x12, 0x80});
    const Sheet sheet("yyyyyy/yyyyyy");
    (void)dcDrawBitmap(mask, -3, 0, kCopy);
    (void)dcDrawBitmap(mask, -3, 1, kTransparent);
    EXPECT_EQ(sheet.sketch(), ".##.#./.yy.y.");

    const Sheet indexed({6, 1}, 8);
    (void)dcDrawBitmap(mask, -3, 0, kTransparent);
    // On an 8-bit port the set bits store the index 2, and the clear ones keep the 0 left by
    // erasing.
    EXPECT_EQ(indexed.bytes(), (Bytes{2, 0, 0, 2, 0, 2}));
}

TEST(Bitmaps, RunLengthPicturesTurnOverAlsoWhenClipped) {
    const Bytes bitmap = block(3, 2, 3, 0x1A, kPalette24 + kRunLengthRows);
    // Offsets and turning have to work together. Turned both ways the picture is "r##/b.r": placed
    // at (1, 1) only its "r#" is on the sheet, and placed at (-1, -1) only the ".r" of its last
    // row is.
    const std::tuple<unsigned, Point, const char*> cases[] = {{kDcMirror, {0, 0}, "b.r/r##"},
                                                              {kDcFlip, {0, 0}, "##r/r.b"},
                                                              {kDcMirror | kDcFlip, {1, 1}, "yyy/yr#"},
                                                              {kDcMirror | kDcFlip, {-1, -1}, ".ry/yyy"}};
    for (const int depth : {8, 32}) {
        for (const auto& [flags, at, expected] : cases) {
            const Sheet sheet("yyy/yyy", depth);
            (void)dcDrawBitmapInRect(bitmap, Rect::At(at, {3, 2}), kCopy, flags);
            EXPECT_EQ(sheet.sketch(), expected) << depth;
        }
    }
}

TEST(Bitmaps, AlphaBlendsExactly) {
    const platform::Image source = NoisePicture({29, 9}, 2);
    const platform::Image under = NoisePicture({29, 9}, 3);
    // The picture has 29 * 9 = 261 pixels, so a counter that wraps at 256 gives every alpha value
    // at least once.
    source.View().Transform([alpha = 0](Pixel p) mutable { return WithAlpha(p, alpha++ % 256); });

    for (const bool premultiplied : {false, true}) {
        const Sheet stored(source.GetSize());
        platform::CopyPixels(stored.pixels(), under.View());
        (void)dcDrawBitmap(dcBuildBitmap(source.View(), premultiplied), 0, 0, kTransparent);
        const Sheet host(source.GetSize());
        platform::CopyPixels(host.pixels(), under.View());
        (void)dcDrawImage(
            {source.View(), premultiplied ? platform::AlphaKind::kPremultiplied : platform::AlphaKind::kStraight},
            host.rect());
        // The stored bitmap and the host image take different calls to the port, yet must agree to
        // the byte.
        EXPECT_EQ(host.bytes(), stored.bytes());

        for (int i = 0; i < 29 * 9; ++i) {
            const Pixel s = source.View().pixels[i];
            // A premultiplied channel is scaled by 255 to put both kinds on the same footing
            // before the rounded division. With a channel of 200, alpha 100 and 250 underneath,
            // straight alpha gives (20000 + 38750 + 127) / 255 = 230. Premultiplied, the sum is
            // 51000 + 38750 and the quotient 352, which is why the result is capped: noise can
            // hold channels larger than their alpha.
            const auto mixed = [&](int (*channel)(Pixel)) {
                const int sum = channel(s) * (premultiplied ? 255 : AlphaOf(s)) +
                                channel(under.View().pixels[i]) * (255 - AlphaOf(s));
                return std::min((sum + 127) / 255, 255);
            };
            ASSERT_EQ(stored.pixels().pixels[i], MakePixel(mixed(RedOf), mixed(GreenOf), mixed(BlueOf))) << i;
        }
    }
}

TEST(Bitmaps, PixelsAreReadFromEveryEncoding) {
    const Bytes runs16 = block(6, 4, 12, 0x33, {0, 0, 0, 1, 0, 2, 0, 2, 0x80, 3, 0, 0, 0x12, 0x34, 0, 0, 0, 0, 0, 0});
    // Paletted pictures give the index, not the colour. A point outside the picture and a block
    // that is still packed give -1, and a pixel skipped by 16-bit runs gives -2. The values are 64
    // bits wide so that a white 32-bit pixel, 0xFFFFFFFF, can't be taken for -1.
    const std::tuple<Bytes, Point, std::int64_t> cases[] = {
        {block(10, 1, 2, 0, {0, 0x40}), {9, 0}, 1},
        {block(2, 1, 1, 1, {0xA5}), {0, 0}, 10},
        {block(2, 1, 1, 1, {0xA5}), {2, 0}, -1},
        {block(1, 1, 3, 4, {1, 2, 3}), {0, 0}, 0x010203},
        {block(1, 1, 4, 5, {255, 255, 255, 255}), {0, 0}, 0xFFFFFFFF},
        {block(3, 2, 3, 0x1A, kPalette24 + kRunLengthRows), {1, 1}, 2},
        {block(3, 2, 3, 0x0A, kPalette24 + Bytes{1, 0, 3, 2, 2, 1}), {2, 0}, 3},
        {runs16, {4, 2}, 0x1234},
        {runs16, {5, 2}, -2},
        {runs16, {1, 2}, -2},
        {runs16, {3, 1}, -2},
        {block(1, 1, 4, 0x305, Bytes(20)), {0, 0}, -1}};
    for (const auto& [bitmap, at, value] : cases) EXPECT_EQ(dcGetBitmapPixel(bitmap, at.x, at.y), value);
}

TEST(Bitmaps, UnpackingSwapsPixelsAndFollowsMatchesRoundTheWindow) {
    // Only the pixel bytes change places, in pairs; the row data in front of them stays as it is,
    // and the swap flag 0x1000 is gone from the format afterwards.
    EXPECT_EQ(unpacked(block(2, 1, 4, 0x1033, {0, 2, 0, 0, 0, 2, 0, 0, 1, 2, 3, 4})),
              block(2, 1, 4, 0x33, {0, 2, 0, 0, 0, 2, 0, 0, 2, 1, 4, 3}));

    // Three literals, then matches of 66 bytes from three back, across the end of the first 1024 bytes.
    Bytes stream;
    for (int item = 0, done = 0; done < 1200; ++item) {
        // One flag byte precedes every eight items, lowest bit first: 7 announces the three
        // literals and five matches, 0 eight matches.
        if (item % 8 == 0) stream.push_back(item == 0 ? 7 : 0);
        // The upper six bits hold the length less 3, the lower ten the window position less 66,
        // modulo 1024. For the first match, at done = 3, that is -66 & 0x3FF = 958. Each match is
        // longer than its distance of 3, so it has to be copied byte by byte from what it is just
        // writing. The last one would end at 3 + 19 * 66 = 1257 and must stop at the 1200 bytes of
        // the output.
        const int match = 63 << 10 | ((done - 3 - 66) & 0x3FF);
        stream = stream + (item < 3 ? Bytes(1, item + 1) : Bytes{std::uint8_t(match >> 8), std::uint8_t(match)});
        done += item < 3 ? 1 : 66;
    }
    Bytes output(1200);
    ASSERT_EQ(dcUnpackLZ(output, stream), 0);
    for (int i = 0; i < 1200; ++i) ASSERT_EQ(output[i], i % 3 + 1) << i;
}

TEST(Bitmaps, BuiltBitmapsDecodeToTheirPictures) {
    const platform::Image picture = PictureFromSketch("       /       / rrrrg /b  gb#r/       ");
    for (const Bytes& bitmap : {dcBuildBitmap(picture.View()), dcBuildRunLength16(picture.View()),
                                dcPackBitmap(dcBuildRunLength16(picture.View()))})
        EXPECT_TRUE(dcDecodeBitmap(bitmap) == picture);
    // A fifteen-bit pixel that was stored, even white, must come back opaque; only skipped ones
    // are transparent.
    EXPECT_EQ(AlphaOf(dcDecodeBitmap(dcBuildRunLength16(PictureFromSketch(".").View())).View().At(0, 0)), 255);

    Bytes indices(600, 7);
    // A count byte covers at most 128 pixels. The first row has a run of 140 sevens and then 160
    // changing values, so both kinds have to be split.
    for (int i = 140; i < 400; ++i) indices[i] = i % 251;
    const Sheet sheet({300, 2}, 8);
    (void)dcDrawBitmap(dcBuildRunLength8(indices, {300, 2}), 0, 0, kCopy);
    EXPECT_EQ(sheet.bytes(), indices);

    const Pixel palette[] = {0, kRed};
    EXPECT_TRUE(dcDecodeBitmap(dcBuildRunLength8(Bytes{1, 0, 1}, {3, 1}, palette)) == PictureFromSketch("r r"));
    EXPECT_TRUE(dcDecodeBitmap(dcBuildBitmap8(Bytes{1, 0, 1}, {3, 1}, palette)) == PictureFromSketch("r r"));
}

TEST(Bitmaps, EveryTruncationIsReported) {
    const Sheet sheet({3, 2});
    for (const auto& [name, whole] : everyForm()) {
        for (std::size_t size = 0; size < whole.size(); ++size) {
            const Bytes cut(whole.begin(), whole.begin() + size);
            Bytes bitmap = cut;
            Status status = dcUnpackBitmap(bitmap);
            // When unpacking fails, the block must be left just as it was.
            EXPECT_TRUE(status == 0 || bitmap == cut);
            if (status == 0) status = dcDrawBitmap(bitmap, 0, 0, kCopy);
            EXPECT_THAT(status, testing::AnyOf(10850, 10851)) << name << " cut to " << size;
        }
    }
    Bytes named = block(1, 1, 4, 0xF05, Bytes(16));
    EXPECT_EQ(dcUnpackBitmap(named), 10874);
    // The size fields promise 0xFFFFFFFF unpacked bytes from a stream of one byte, which has to be
    // refused.
    Bytes boastful = block(1, 1, 4, 0x305, {255, 255, 255, 255, 0, 0, 0, 1, 0});
    EXPECT_EQ(dcUnpackBitmap(boastful), 10850);
}

// A zlib-packed 32-bit block of black, as small as a stored block of that size can be.
Bytes packedBlack(int width, int height) {
    const Bytes rows(std::size_t{4} * width * height);
    Bytes stream(compressBound(rows.size()));
    // Holds the room available when compress is called and the length used when it returns.
    uLongf streamSize = stream.size();
    EXPECT_EQ(compress(stream.data(), &streamSize, rows.data(), rows.size()), Z_OK);
    stream.resize(streamSize);
    // The header is written field by field because toBlock gives nothing for a picture this large,
    // as the test below expects.
    Bytes block;
    platform::BigEndianWriter writer(block);
    for (const int field : {width, height, 4 * width, 0x305}) writer.U16(field);
    writer.U32(rows.size());
    writer.U32(stream.size());
    writer.Write(stream);
    return block;
}

TEST(Bitmaps, NoneLargerThanAStoredPictureCanBeIsDecoded) {
    // This is the largest size accepted; a single further column is refused.
    EXPECT_EQ(dcDecodeBitmap(packedBlack(4096, 4096)).GetSize(), (Size{4096, 4096}));
    // Some 60 KB that would otherwise take 64 MB twice over.
    const Bytes boastful = packedBlack(4097, 4096);
    EXPECT_LT(boastful.size(), 100'000U);
    EXPECT_TRUE(dcDecodeBitmap(boastful).IsEmpty());
    EXPECT_EQ(dcGetLastError(), kDcBadBitmap);
    Bytes unpacked = boastful;
    EXPECT_EQ(dcUnpackBitmap(unpacked), kDcBadBitmap);
    const Bytes rows(8);
    const dcBitmap tooLarge{4097, 4096, 4 * 4097, 0x305, rows};
    EXPECT_TRUE(tooLarge.toBlock().empty()) << "nor written";
}

TEST(Bitmaps, DamagedOnesStayInsideTheClip) {
    // The fixed seed makes the same damage on each run, so a failure can be repeated.
    std::mt19937 random(9);
    for (const int depth : {8, 16, 32}) {
        const Sheet sheet({6, 4}, depth);
        const Rect inner{1, 1, 5, 3};
        (void)dcSetClipRect(inner);
        for (const Form& form : everyForm()) {
            for (int round = 0; round < 200; ++round) {
                Bytes bitmap = form.bitmap;
                // Two bytes are hit in each round. Half of the new values are below 8, which
                // leaves more headers and counts plausible enough to get past the first checks.
                for (int i = 0; i < 2; ++i) bitmap[random() % bitmap.size()] = random() % 2 ? random() : random() % 8;
                if (dcUnpackBitmap(bitmap) != 0) continue;
                const auto mode = static_cast<dcMode>(random() % 10);
                (void)dcDrawBitmap(bitmap, 1, 0, mode);
                (void)dcDrawBitmapInRect(bitmap, sheet.rect(), mode, random() & 0x30);
                dcGetBitmapPixel(bitmap, 2, 1);
            }
        }
        (void)dcEraseRect(inner);
        // Whatever was drawn inside the clip has just been erased, so a pixel that isn't white
        // here was written outside it.
        EXPECT_EQ(sheet.sketch(), "....../....../....../......");
    }
}

TEST(Bitmaps, TintedMasksMixInkAndWhiteAndStayInsideTheBuffer) {
    const platform::Image tint({3, 1});
    tint.View().At(0, 0) = dcMakeTintPixel(255, 255, 100);
    tint.View().At(1, 0) = dcMakeTintPixel(102, 0, 0);
    const Bytes mask = dcBuildBitmap(tint.View());

    const Sheet sheet({3, 2});
    // The top byte 0x12 is a marker that tinting has to leave alone.
    sheet.pixels().Fill(0x12FBFBFB);
    EXPECT_EQ(dcDrawTintedMask(0, 0, mask, kRedColor), 0);
    EXPECT_EQ(sheet.pixels().At(0, 0), 0x12FF6464);
    // This tint pixel adds nothing and only covers: 251 * (255 - 102) / 255 is 150.6, stored as
    // 150 or 0x96.
    EXPECT_EQ(sheet.pixels().At(1, 0), 0x12969696);
    EXPECT_EQ(sheet.pixels().At(2, 0), 0x12FBFBFB);

    // With this origin the logical rectangle reaches past the last column, where the next row begins.
    const Bytes before = sheet.bytes();
    (void)dcSetOrigin(2, 0);
    EXPECT_EQ(dcDrawTintedMask(5, 0, mask, kRedColor), 0);
    EXPECT_EQ(sheet.bytes(), before);

    const Sheet shallow({3, 1}, 16);
    // A 16-bit port is refused before anything is drawn.
    EXPECT_EQ(dcDrawTintedMask(0, 0, mask, kRedColor), 10867);
    EXPECT_EQ(shallow.sketch(), "...");
}

}  // namespace
