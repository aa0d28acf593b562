/*
 * Checks the picture encoders and decoders by round trips, both through their own code and through
 * FFmpeg, ImageMagick and a PDF writer. Noise pictures serve as input where equality matters,
 * since a misplaced row or channel then shows up as a mismatch. Decoded takes bytes to an image
 * and notes any error on the way, while Converted passes bytes through files in a temporary folder
 * to have FFmpeg rewrite them. The rest feeds in cut, altered or foreign data and looks at which
 * status comes back and which pixels are shown instead.
 */
#include "platform/graphics/PictureCodecs.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <cstring>

#include "tests/support/Folders.h"
#include "tests/support/Pictures.h"
#include "tests/support/Programs.h"

namespace platform {
namespace {

// The check does not stop the test: after a failed decode the caller still gets whatever image the
// picture holds, and its own comparison runs as well.
Image Decoded(ByteSpan data) {
    DecodedPicture picture;
    EXPECT_EQ(DecodePicture(data, picture), kNoError);
    return picture.image;
}

// Through another program's reader and writer.
Bytes Converted(ByteSpan data, const std::string& from, const std::string& to) {
    // The folder lasts until the function returns, so the result is read into memory before the
    // files go.
    const test::TemporaryFolder folder;
    test::WriteFile(folder / ("in." + from), data);
    // FFmpeg picks the output format from the file's extension, which is why callers pass
    // extensions and not format names.
    const auto result =
        test::RunProgram("ffmpeg", {"-v", "error", "-i", folder / ("in." + from), folder / ("out." + to)});
    EXPECT_EQ(result.exitStatus, 0) << result.errors;
    return test::ReadFile(folder / ("out." + to));
}

TEST(PictureCodecs, LosslessJpegGivesTheSamePixelsAndIsStillAJpeg) {
    // Noise this large needs several segments.
    const Image picture = test::NoisePicture({301, 200});
    // A JPEG segment gives its length in two bytes and so holds less than 64 KiB, too little for
    // the 60,200 pixels of this noise.
    const Bytes jpeg = EncodeLosslessJpeg(picture.View());
    EXPECT_TRUE(Decoded(jpeg) == picture);

    const test::TemporaryFolder folder;
    test::WriteFile(folder / "a.jpg", jpeg);
    const auto probe = test::RunProgram(
        "ffprobe", {"-v", "error", "-show_entries", "stream=codec_name,width,height", "-of", "csv", folder / "a.jpg"});
    EXPECT_EQ(probe.output, "stream,mjpeg,301,200\n");
    // With "-v error" the probe prints nothing but complaints, so empty errors mean that it
    // accepts the extra segments too.
    EXPECT_EQ(probe.errors, "");

    const Bytes stripped = WithoutExactPixels(jpeg);
    EXPECT_LT(stripped.size(), jpeg.size() / 2);
    EXPECT_EQ(PictureSize(stripped), picture.GetSize());
    // The visible picture is lossy. That it differs from the original shows that the equality
    // above came from the exact pixels and not from the ordinary JPEG data.
    EXPECT_FALSE(Decoded(stripped) == picture);
}

TEST(PictureCodecs, ExactPixelsThatAreDamagedOrOutOfDateGiveWayToTheVisiblePictureAndSaySo) {
    const Image picture = test::NoisePicture({40, 40});
    const Bytes jpeg = EncodeLosslessJpeg(picture.View());
    DecodedPicture decoded;
    // A JPEG that carries no exact pixels is not a damaged one, so the flag stays false for both.
    for (const Bytes& whole : {jpeg, WithoutExactPixels(jpeg)}) {
        ASSERT_EQ(DecodePicture(whole, decoded), kNoError);
        EXPECT_FALSE(decoded.exactPixelsDamaged);
    }
    // One byte near the start, one further in and one near the end are each altered. Flipping a
    // single bit with ^= 1 changes the byte whatever its value was.
    for (const std::size_t changed : {std::size_t{40}, std::size_t{2000}, jpeg.size() - 20}) {
        Bytes edited = jpeg;
        edited[changed] ^= 1;
        // The expected picture is made from the edited bytes, not from the untouched JPEG, because
        // the flipped bit may lie in the visible part and alter that picture too.
        EXPECT_TRUE(Decoded(edited) == Decoded(WithoutExactPixels(edited))) << changed;
        ASSERT_EQ(DecodePicture(edited, decoded), kNoError);
        EXPECT_TRUE(decoded.exactPixelsDamaged) << changed;
    }
}

TEST(PictureCodecs, AnotherProgramReadsWhatWeWrite) {
    // The noise brings at most 150 colours and the red one more. That fits the 256 that a GIF
    // palette can hold, so even GIF must return every pixel exactly.
    Image picture({300, 9}, test::kRed);
    CopyPixels(picture.View(), test::NoisePicture({150, 1}).View());
    Image scratchAlpha = picture;
    // The view passed to the encoder below names no AlphaKind, so this 7 must not reach any file:
    // both comparisons are with the opaque picture.
    scratchAlpha.View().Transform([](Pixel p) { return WithAlpha(p, 7); });

    const std::pair<PictureFormat, std::string> formats[] = {{PictureFormat::kPng, "png"},
                                                             {PictureFormat::kBmp, "bmp"},
                                                             {PictureFormat::kTiff, "tiff"},
                                                             {PictureFormat::kGif, "gif"},
                                                             {PictureFormat::kPict, "pict"}};
    for (const auto& [format, extension] : formats) {
        const Bytes encoded = EncodePicture({scratchAlpha.View()}, format);
        // The first check has FFmpeg read our file, the second our own decoder. An encoder and
        // decoder that shared one mistake would pass the second alone.
        EXPECT_TRUE(Decoded(Converted(encoded, extension, "png")) == picture) << extension;
        EXPECT_TRUE(Decoded(encoded) == picture) << extension;
    }
}

TEST(PictureCodecs, ReadsFormatsThatItCannotWrite) {
    const Image picture = test::NoisePicture({13, 7});
    const Bytes png = EncodePicture({picture.View()}, PictureFormat::kPng);
    // DecodePicture is given bytes and no file name, so it has to recognise these formats by
    // content, even TGA, which has no signature at its start.
    for (const char* extension : {"sgi", "tga"})
        EXPECT_TRUE(Decoded(Converted(png, "png", extension)) == picture) << extension;
}

// Another program pads each packed line to an even length and says so in the lengths of the lines.
TEST(PictureCodecs, APhotoshopPictureIsReadWhateverPaddingItsPackedLinesCarry) {
    // A PackBits run holds at most 128 bytes, so a line of 13 noisy pixels can fit in one run
    // while a line of 200 needs several.
    for (const Size size : {Size{13, 7}, Size{200, 3}}) {
        const Image picture = test::NoisePicture(size);
        const Bytes png = EncodePicture({picture.View()}, PictureFormat::kPng);
        const test::TemporaryFolder folder;
        test::WriteFile(folder / "in.png", png);
        for (const char* packing : {"RLE", "None"}) {
            const auto made = test::RunProgram(
                "convert", {folder / "in.png", "-depth", "8", "-compress", packing, (folder / "out.psd").string()});
            // Both packings write the same out.psd. Stopping here keeps a failed second run from
            // being judged by the file that the first one left.
            ASSERT_EQ(made.exitStatus, 0) << made.errors;
            EXPECT_TRUE(Decoded(test::ReadFile(folder / "out.psd")) == picture) << size.width << " " << packing;
        }
    }
}

// A BMP cut short after its two lowest rows, read where memory of the same size was just used for something else.
TEST(PictureCodecs, APictureCutShortShowsBlackWhereItsRowsAreMissingAndNoLeftoverMemory) {
    const Size size{13, 7};
    const Bytes bmp = EncodePicture({test::NoisePicture(size).View()}, PictureFormat::kBmp);
    // A row of 13 pixels at 3 bytes each is 39 bytes, padded to a multiple of four: 40. The cut
    // file is thus 54 + 2 * 40 = 134 bytes long.
    constexpr std::size_t kHeaderSize = 54, kRowSize = 40;
    const Bytes cut(bmp.begin(), bmp.begin() + kHeaderSize + 2 * kRowSize);
    // These 364 bytes are the size of the decoded pixels at 4 bytes each, so the allocator may
    // hand the same block to the decoder. Freeing it comes last before decoding, as an allocation
    // in between could take it.
    void* used = std::malloc(4 * size.width * size.height);
    std::memset(used, 0xEE, 4 * size.width * size.height);
    std::free(used);

    DecodedPicture picture;
    // A short BMP still counts as readable, unlike the short PNG in the last test, which gives
    // kBadPictureError.
    ASSERT_EQ(DecodePicture(cut, picture), kNoError);
    ASSERT_EQ(picture.image.GetSize(), size);
    // BMP stores its lowest row first, so the two rows present are y = 5 and 6, and rows 0 to 4
    // must be black.
    for (int y = 0; y < size.height - 2; ++y)
        for (int x = 0; x < size.width; ++x) {
            const Pixel p = picture.image.View().At(x, y);
            EXPECT_EQ(RedOf(p) | GreenOf(p) | BlueOf(p), 0) << x << "," << y;
        }
}

TEST(PictureCodecs, TransparencyIsKeptOrShowsWhite) {
    const Image picture = test::PictureFromSketch("r ");
    // With kStraight the alpha counts: PNG gives the transparent pixel back, while BMP shows it as
    // white, the "." of the sketch.
    const ImageView view{picture.View(), AlphaKind::kStraight};
    EXPECT_TRUE(Decoded(EncodePicture(view, PictureFormat::kPng)) == picture);
    EXPECT_EQ(test::Sketch(Decoded(EncodePicture(view, PictureFormat::kBmp)).View()), "r.");
}

// Its first page, one pixel to a point, on white; one that cannot be read, or only with a password, is damaged.
TEST(PictureCodecs, APdfWrittenByAnotherProgramIsReadAsItsFirstPage) {
    EXPECT_TRUE(HasPictureDecoder("pdf"));
    const test::TemporaryFolder folder;
    ASSERT_TRUE(test::WritePdf(folder / "pages.pdf"));
    const Bytes pdf = test::ReadFile(folder / "pages.pdf");
    DecodedPicture picture;
    ASSERT_EQ(DecodePicture(pdf, picture), kNoError);
    EXPECT_FALSE(picture.hasAlpha);
    ASSERT_EQ(picture.image.GetSize(), test::kPdfPageSize);
    EXPECT_EQ(picture.image.View().At(30, 45), test::kRed);
    EXPECT_EQ(picture.image.View().At(90, 45), test::kBlue);

    ASSERT_TRUE(test::WritePdf(folder / "locked.pdf", {"-sOwnerPassword=grown-up", "-sUserPassword=secret"}));
    const Bytes locked = test::ReadFile(folder / "locked.pdf");
    // All three still begin as a PDF does, so the answer is a bad picture and not an unknown
    // format. The spans only point into locked and pdf, which must outlive the loop.
    for (const ByteSpan unreadable : {ByteSpan(locked), ByteSpan(pdf).first(300), AsBytes("%PDF-1.4 and no more")})
        EXPECT_EQ(DecodePicture(unreadable, picture), kBadPictureError);
}

TEST(PictureCodecs, TellsUnknownDataFromDamagedData) {
    DecodedPicture picture;
    EXPECT_EQ(DecodePicture({}, picture), kUnknownPictureFormatError);
    EXPECT_EQ(DecodePicture(AsBytes("Dear Granny, this is not a picture."), picture), kUnknownPictureFormatError);
    const Bytes png = EncodePicture({test::NoisePicture({20, 20}).View()}, PictureFormat::kPng);
    // The first 200 bytes keep the PNG signature, and "8BPS" is Photoshop's. Once a signature is
    // recognised, whatever fails later is damage.
    EXPECT_EQ(DecodePicture(ByteSpan(png).first(200), picture), kBadPictureError);
    EXPECT_EQ(DecodePicture(AsBytes("8BPS and nothing more"), picture), kBadPictureError);
}

}  // namespace
}  // namespace platform
