/*
 * Pictures are drawn on small sheets, captured, converted or exported, and then read back to see
 * that the pixels survive. Images travel as handles that begin with a big-endian header, either
 * compressed or as plain bitmaps. Small pictures are written as sketches, one letter per pixel
 * with rows parted by slashes, so an expected layout can be read directly. Other tests change
 * single header bytes or pass unusable arguments and expect an error.
 */
#include "Tintora/Sources/vDriver/images/ImageBlocks.h"

#include "Gravix/Sources/OS/files/tFilePath.h"
#include "Gravix/graphics/bitmaps/dcBitmapBuilder.h"
#include "Tintora/Sources/vDriver/images/PictureFiles.h"
#include "platform/base/BigEndian.h"
#include "platform/graphics/PictureCodecs.h"
#include "tests/Gravix/graphics/Sheet.h"
#include "tests/support/Folders.h"
#include "tests/support/Programs.h"

namespace Tintora {
namespace {

using namespace test;
using platform::Image;

// Copies the bytes out, so a snapshot stays as it was when a later call changes the handle in
// place.
Bytes BytesOf(const OwnedHandle& handle) {
    return {memBytes(handle).begin(), memBytes(handle).end()};
}

std::string SketchOf(const OwnedHandle& image) {
    return Sketch(DecodeImage(memBytes(image)).View());
}

TEST(ImageBlocks, ACapturedPictureComesBackUnchanged) {
    const Image picture = NoisePicture({101, 50});
    const Sheet canvas({120, 60});
    const Rect area = Rect::At({7, 3}, picture.GetSize());
    platform::CopyPixels(canvas.pixels().Crop(area), picture.View());
    // The alpha is changed after the picture is copied in, and the results below are compared with
    // the untouched picture, so a half-clear canvas must not alter what is captured.
    canvas.pixels().Transform([](Pixel p) { return WithAlpha(p, 128); });

    const OwnedHandle image = CapturePortRectToBitmap(canvas.id(), &area, area, 0);
    const Bytes block = BytesOf(image);
    // Width 101, height 50 and 0x0194 = 404 bytes per row, which is 101 * 4. The last four bytes
    // are the unpacked size: 404 * 50 = 20200 = 0x4EE8.
    EXPECT_EQ(Bytes(block.begin(), block.begin() + 20),
              (Bytes{0, 101, 0, 50, 0x01, 0x94, 0x0F, 0x04, 'j', 'p', 'e', 'g', 0, 0, 0, 0, 0, 0, 0x4E, 0xE8}));
    // The JPEG stream starts right after a 24-byte header and runs to the end of the block.
    EXPECT_EQ(GetJPEGData(block).size(), block.size() - 24);
    const TemporaryFolder folder;
    WriteFile(folder / "block.jpg", GetJPEGData(block));
    const auto probe = RunProgram("ffprobe", {"-v", "error", "-show_entries", "stream=codec_name,width,height", "-of",
                                              "csv", folder / "block.jpg"});
    EXPECT_EQ(probe.output, "stream,mjpeg,101,50\n");

    const Sheet target({120, 60});
    EXPECT_EQ(DrawImageBlock(block, target.id(), area, picture.Bounds()), 0);
    EXPECT_TRUE(Image(target.pixels().Crop(area)) == picture);
    EXPECT_EQ(BytesOf(ImageHandleToGWorld(block, kNoPort, area)), dcBuildBitmap(picture.View()));
    // This comes last because it replaces the compressed block inside the handle. The checks above
    // work on the copy in block.
    EXPECT_EQ(PrepareBitmapHandle(image.get(), 16), 0);
    EXPECT_EQ(BytesOf(image), dcBuildBitmap(picture.View()));
}

TEST(ImageBlocks, StreamsForOtherProgramsAreOrdinaryJpeg) {
    const Image picture = NoisePicture({20, 20});
    std::size_t size = 0;
    const auto buffer = CompressPixMapToJPEGBuffer(dcPixelMap::of(picture.View()), size, kLosslessQuality);
    const ByteSpan stream = buffer->lock().first(size);
    EXPECT_EQ(platform::PictureSize(stream), picture.GetSize());
    // Nothing is there to be stripped, so the size stays the same: by default the stream carries
    // no exact pixels beside the JPEG.
    EXPECT_EQ(platform::WithoutExactPixels(stream).size(), size);

    // One byte too few must give null, not a cut-off stream. The size comes from the call above,
    // so the two calls must stay in this order.
    Bytes tooSmall(size - 1);
    EXPECT_EQ(CompressPixMapToJPEGBuffer(dcPixelMap::of(picture.View()), size, kLosslessQuality, false, tooSmall),
              nullptr);
}

TEST(ImageBlocks, DepthsConvertWithTheTopBitAsAlpha) {
    // Two 16-bit pixels. 0x7FFF has a clear top bit and full colours, giving alpha 0 and 255 three
    // times; 0x8421 has the top bit set and 1 in each colour, giving alpha 255 and 8 three times.
    // Five bits widen by repeating their top bits, so 31 becomes 255 and narrowing restores the
    // original.
    const Bytes narrow = {0, 2, 0, 1, 0, 4, 0, 3, 0x7F, 0xFF, 0x84, 0x21};
    const OwnedHandle image = memMakeHandle(narrow);
    EXPECT_EQ(PrepareBitmapHandle(image.get(), 32), 0);
    EXPECT_EQ(BytesOf(image), (Bytes{0, 2, 0, 1, 0, 8, 0, 5, 0, 255, 255, 255, 255, 8, 8, 8}));
    EXPECT_TRUE(ConvertImageDepth(image.get(), false));
    EXPECT_EQ(BytesOf(image), narrow);
}

TEST(ImageBlocks, HeadersThatPromiseTooMuchAreRefused) {
    const Sheet sheet("rg/by");
    // Raises one header byte by 1 and expects each use to refuse the image. The last check matters
    // as much as the status: a refused handle must keep its bytes.
    const auto expectRefused = [&](int quality, std::size_t fieldOffset) {
        const OwnedHandle image = CapturePortRectToBitmap(sheet.id(), nullptr, sheet.rect(), quality);
        memBytes(image)[fieldOffset] += 1;
        const Bytes damaged = BytesOf(image);
        EXPECT_NE(DrawImageBlock(damaged, sheet.id(), sheet.rect(), sheet.rect()), 0) << fieldOffset;
        EXPECT_EQ(ConvertImageTo16(damaged), nullptr);
        EXPECT_EQ(PrepareBitmapHandle(image.get(), 16), 1);
        EXPECT_EQ(BytesOf(image), damaged);
    };
    // Offsets 1, 3 and 5 are the low bytes of width, height and row size, so each is off by just
    // one. In the compressed header, offset 0 is the width's high byte and adds 256.
    for (const std::size_t offset : {1, 3, 5}) expectRefused(kUncompressedQuality, offset);
    for (const std::size_t offset : {0, 3, 22}) expectRefused(kLosslessQuality, offset);
}

TEST(ImageLayout, RectanglesFitKeepingTheirProportions) {
    const std::tuple<Rect, bool, Rect> cases[] = {{{0, 0, 200, 100}, true, {0, 0, 100, 50}},
                                                  {{0, 0, 50, 200}, true, {0, 0, 25, 100}},
                                                  {{0, 0, 50, 20}, true, {0, 0, 50, 20}},
                                                  {{0, 0, 50, 20}, false, {0, 30, 100, 70}},
                                                  {{0, 0, 400, 200}, false, {0, 0, 200, 100}}};
    for (auto [rect, shrinkOnly, expected] : cases) {
        // The rectangle is changed in place. When only shrinking is allowed, 50 x 20 stays where
        // it is; otherwise it doubles to 100 x 40 and is centred, from 30 to 70.
        FitRectInRect(rect, {0, 0, 100, 100}, shrinkOnly);
        EXPECT_EQ(rect, expected);
    }
}

TEST(ImageLayout, PreviewsShowEachLayoutOverTheBackground) {
    const Bytes image = dcBuildBitmap(PictureFromSketch("rrrr/rrrr/rrrr/rrrr").View());
    const Bytes background = dcBuildBitmap(PictureFromSketch("b").View());
    const std::pair<PictureLayout, const char*> cases[] = {{PictureLayout::kStretch, ".rrrrrr/.rrrrrr/.rrrrrr/.rrrrrr"},
                                                           {PictureLayout::kFit, ".brrrrb/.brrrrb/.brrrrb/.brrrrb"},
                                                           {PictureLayout::kCenter, ".bbbbbb/.bbrrbb/.bbrrbb/.bbbbbb"},
                                                           {PictureLayout::kTile, ".rrrrrr/.rrrrrr/.rrrrrr/.rrrrrr"}};
    for (const auto& [layout, expected] : cases) {
        // The window is one column wider than the area drawn into, so the dot at the start of each
        // row shows that nothing spills over. The 12 x 8 rectangle is twice the 6 x 4 area, which
        // is why the centred 4 x 4 picture appears as 2 x 2.
        const Sheet window({7, 4});
        (void)DrawImageInWindowArea(image, window.id(), {0, 0, 4, 4}, {1, 0, 7, 4}, {0, 0, 12, 8}, layout, background);
        EXPECT_EQ(window.sketch(), expected);
    }
}

TEST(ImageLayout, CaptionsKeepToOneLineInTheirColour) {
    // Runs before this test has made a sheet, so it must stay ahead of the next line.
    EXPECT_EQ(DrawThemeTextInRect({0, 0, 9, 9}, 0, kRedColor, "x"), -8803);
    const Sheet sheet({200, 100});
    const dcFontScope font(nullptr, 30, kDcBold);
    // A lone 0xFF byte is not valid UTF-8.
    EXPECT_EQ(DrawThemeTextInRect({0, 0, 100, 100}, 0, kRedColor, "\xFF"), -50);
    EXPECT_EQ(DrawThemeTextInRect({0, 0, 100, 100}, 0, kRedColor, "HIGH HILL HOUSE"), 0);
    // The caption is given a height of 100, but its marks must lie within the top 35 rows, enough
    // for one line at size 30.
    EXPECT_TRUE((Rect{0, 0, 100, 35}.Contains(MarkedBounds(sheet.pixels()))));
    EXPECT_THAT(sheet.sketch(), testing::HasSubstr("rr"));
}

TEST(PictureFiles, ImportedPicturesAreLaidOutInTheArea) {
    const TemporaryFolder folder;
    WriteFile(folder / "a.png",
              platform::EncodePicture({PictureFromSketch("r /gb").View(), platform::AlphaKind::kStraight},
                                      platform::PictureFormat::kPng));
    const tFilePath file(folder / "a.png");
    const Rect area{1, 0, 5, 2};

    const ImportedPicture centred = ImportPictureFile(file, false, area, PictureLayout::kCenter);
    // The layout rectangle is relative to the area's corner: a picture 2 wide in an area 4 wide
    // starts at 1, though the area itself starts at 1 in the port.
    EXPECT_EQ(centred.layoutRect, (Rect{1, 0, 3, 2}));
    EXPECT_TRUE(DecodeImage(memBytes(centred.image)) == PictureFromSketch("r /gb"));
    EXPECT_EQ(SketchOf(ImportPictureFile(file, true, area, PictureLayout::kTile, kNoPort, true).image), "r.r./gbgb");
    EXPECT_EQ(SketchOf(ImportImageFileToBitmap(file).image), "r./gb");

    const Sheet background("#yyyy/#yyyy");
    // The clear pixel of the picture lets the yellow through, and the # column stays out because
    // the area begins at 1.
    EXPECT_EQ(SketchOf(ImportPictureFile(file, true, area, PictureLayout::kFit, background.id()).image), "yryy/ygby");
    // The area is only one row high, so the 2 x 2 picture shrinks to 1 x 1 and is centred at (5 -
    // 1) / 2 = 2.
    EXPECT_EQ(ImportPictureFile(file, false, {0, 0, 5, 1}, PictureLayout::kCenter).layoutRect, (Rect{2, 0, 3, 1}));
    EXPECT_EQ(ImportPictureFile(file, true, area, PictureLayout::kStretch).layoutRect, (Rect{0, 0, 4, 2}));
}

TEST(PictureFiles, ExportsReadBackAndFailuresAreReported) {
    const TemporaryFolder folder;
    const tFilePath file(folder / "out");
    const Sheet sheet("#rg/#by");
    EXPECT_EQ(ExportPortRectToImageFile(file, sheet.id(), {1, 0, 3, 2}, "PNGf"_cc), 0);
    EXPECT_NE(ExportPortRectToImageFile(file, sheet.id(), sheet.rect(), "MooV"_cc), 0);
    EXPECT_NE(ExportPortRectToImageFile(tFilePath(folder.Path()), sheet.id(), sheet.rect(), "PNGf"_cc), 0);
    // Read after both failed exports, so this also shows that the refused type left the earlier
    // file as it was. The # column was outside the exported rectangle.
    EXPECT_EQ(SketchOf(ImportImageFileToBitmap(file).image), "rg/by");

    OwnedHandle tiff;
    dcOwnedPort pasted;
    ASSERT_EQ(ExportGWorldToTIFFHandle(dcGetPixelMap(sheet.id()), tiff), 0);
    ASSERT_EQ(ImportTIFFHandleToGWorld(pasted, memBytes(tiff)), 0);
    // The TIFF goes through memory and takes the whole port, so here the # column comes back too.
    EXPECT_EQ(Sketch(pasted.pixels()), "#rg/#by");
}

}  // namespace
}  // namespace Tintora
