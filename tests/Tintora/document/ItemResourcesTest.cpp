/*
 * Draws library items into small ports and checks the pixels, then stores a text item with its
 * caption in an archive and removes both. Test pictures are solid red, so the bounding rectangle
 * of the red pixels tells where a drawing landed and how large it became. The animation test also
 * asks the shared RFlash keeper for its records and view rectangle, since a thumbnail must leave
 * neither changed.
 */
#include <gtest/gtest.h>

#include "Gravix/graphics/dcGraphics.h"
#include "Gravix/graphics/dcScopes.h"
#include "Tintora/Sources/vDriver/images/ImageBlocks.h"
#include "Tintora/document/files/RGVXFile.h"
#include "Tintora/document/libraries/ItemResources.h"
#include "Tintora/document/libraries/LibraryTypes.h"
#include "Tintora/document/objects/PageObjectTypes.h"
#include "Tintora/document/objects/RFlash.h"
#include "Tintora/document/pages/PageScreen.h"
#include "tests/Gravix/flash/Movies.h"
#include "tests/support/Folders.h"

namespace Tintora {
namespace {

constexpr Pixel kRed = 0xFFFF0000;

Bytes RedPicture(Size size) {
    const dcOwnedPort port(size);
    port.pixels().Fill(kRed);
    const OwnedHandle block = CapturePortRectToBitmap(port.id(), nullptr, Rect::OfSize(size));
    // The bytes are copied out because the captured block belongs to this function and goes when
    // it returns.
    return {memBytes(block).begin(), memBytes(block).end()};
}

// Where the red lies in the thumbnail port.
Rect RedArea(const dcOwnedPort& port) {
    Rect found;
    const PixelView pixels = port.pixels();
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            if (pixels.At(x, y) == kRed) {
                const Rect dot = Rect::At({x, y}, {1, 1});
                // The first red dot starts the rectangle and later ones widen it, so gaps inside
                // go unnoticed, and no red at all gives an empty Rect.
                found = found.IsEmpty() ? dot : found.Union(dot);
            }
    return found;
}

TEST(ItemThumbnails, APictureIsFittedCentredOrLeftAtItsSize) {
    struct Case {
        Size picture;
        ThumbnailMode mode;
        Rect expected;
    };
    // In the 48 by 48 thumbnail, 200x100 shrinks to 48x24 and starts (48 - 24) / 2 = 12 from the
    // top. A 20x10 picture at its own size starts at (48 - 20) / 2 = 14 and (48 - 10) / 2 = 19.
    const Case cases[] = {
        {{200, 100}, ThumbnailMode::kFit, Rect::At({0, 12}, {48, 24})},
        {{100, 200}, ThumbnailMode::kFit, Rect::At({12, 0}, {24, 48})},
        {{20, 10}, ThumbnailMode::kNaturalSize, Rect::At({14, 19}, {20, 10})},
        {{20, 10}, ThumbnailMode::kStretch, Rect::OfSize(kItemThumbnailSize)},
    };
    for (const Case& test : cases) {
        const dcOwnedPort port(kItemThumbnailSize);
        DrawItemForThumbnail(port.id(), RedPicture(test.picture), kBitmapObject, test.mode);
        EXPECT_EQ(RedArea(port), test.expected) << test.picture.width << "x" << test.picture.height;
    }
    const dcOwnedPort port(kItemThumbnailSize);
    EXPECT_TRUE(MakeItemThumbnail(kStampLibrary, port.id()).empty());
    EXPECT_FALSE(MakeItemThumbnail(kBitmapObject, port.id()).empty());
}

// Blue, with a red top left quarter, drawn by the keeper of animations over the whole port; it keeps no record.
TEST(ItemThumbnails, AnAnimationFillsTheThumbnail) {
    swf::fixtures::Movie movie;
    // Flash measures in twentieths of a pixel, so the frame is 100 pixels wide and the red square
    // 50. Fitted to 48, the red ends at 24.
    movie.data->frameRect = {0, 0, 2000, 2000};
    movie.square(1, swf::fixtures::kBlue, 2000).square(2, swf::fixtures::kRed, 1000).place(1, 1).place(2, 2).show();
    const dcOwnedPort port({48, 48});
    DrawItemForThumbnail(port.id(), swf::fixtures::fileOf(*movie.end()), kFlashObject, ThumbnailMode::kFit);
    EXPECT_EQ(RedArea(port), (Rect{0, 0, 24, 24}));
    EXPECT_EQ(port.pixels().At(40, 40), 0xFF0000FF);
    EXPECT_EQ(RFlash::GetInstance(true)->GetRecordCount(), 0U);
    EXPECT_EQ(RFlash::GetInstance(true)->GetViewRect(), PageScreen::CanvasRect());
}

TEST(ItemThumbnails, ATextKeepsItsEndAndAnItemGoesWithWhicheverCompanionItHas) {
    const test::TemporaryFolder folder;
    RGVXFile archive{tFilePath(folder / "items.clb")};
    ASSERT_EQ(archive.Create(), kNoError);
    ASSERT_EQ(WriteItemResources(archive, kTextObject, 5, AsBytes("text record"), 5, AsBytes("hello")), kNoError);
    Bytes caption;
    ASSERT_EQ(archive.ReadResourceCopy(5, kCaptionResource, caption), kNoError);
    // Five letters and the zero byte that ends them.
    EXPECT_EQ(caption.size(), 6U);
    EXPECT_EQ(caption.back(), 0);

    ASSERT_EQ(RemoveItemResources(archive, kTextObject, 5), kNoError);
    // A second archive object on the same path shows that the removal reached the disk.
    RGVXFile reread(tFilePath(folder / "items.clb"), true);
    Bytes gone;
    EXPECT_NE(reread.ReadResourceCopy(5, kCaptionResource, gone), kNoError);
    EXPECT_NE(reread.ReadResourceCopy(5, kTextObject, gone), kNoError);
}

}  // namespace
}  // namespace Tintora
