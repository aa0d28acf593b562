/*
 * Checks how changed areas travel from the backdrop and the objects to the window, and how
 * resources read ahead of time are handed over. Invalidated rectangles gather until a frame
 * composes and shows them, so the tests change something, run Frame and compare pixels inside and
 * outside the area. The last tests cover pictures and archive resources read in advance, which
 * must be given out once and only for the right source, and number formatting.
 */
#include "tests/Tintora/Sources/vDriver/SpriteFixture.h"

#include "Tintora/Sources/Utility/ResourceLoading.h"

namespace Tintora {
namespace {

using testing::ElementsAre;
using Screen = SpriteFixture;

// A plain TEST without the fixture, so that no driver exists when these are called.
TEST(NoDriver, EveryOperationFailsQuietly) {
    vdUpdateScreen();
    vdInvalScreen();
    vdBlitWholeScreen();
    vdShowMessage("Hello", 0);
    vdUnloadAnimation(0);
    EXPECT_EQ(vdNewObject(0, 100), -1);
    EXPECT_EQ(vdLoadAnimation(100), -1);
    EXPECT_EQ(vdObjectAtPoint({}), nullptr);
    EXPECT_THAT(vdGetAnimationPartRects(100), ElementsAre());
}

TEST_F(Screen, OnlyDirtyAreasAreRepairedAndShown) {
    // Painted behind the driver's back, so blue can reach the window only where a rectangle is
    // invalidated.
    dcGetPixels(driver.backdropPort).Fill(kBlue);
    vdInvalRect({10, 10, 20, 20});
    vdInvalRect({500, 500, 510, 510});
    driver.updatesSuspended = true;
    Frame();
    EXPECT_EQ(Shown({10, 10}), 0U);
    // Frames held back for long do not gather every rectangle.
    for (int i = 0; i < 5000; ++i) vdInvalRect({10 + i % 7, 10, 20, 20});
    // The list of pending rectangles must stay bounded however many arrive, without losing the
    // areas they cover.
    EXPECT_LE(driver.pendingDirty.size(), 1025U);

    driver.updatesSuspended = false;
    Frame();
    EXPECT_EQ(Shown({10, 10}), kBlue);
    EXPECT_EQ(Shown({509, 509}), kBlue);
    // Right and bottom edges are exclusive, so 20, 20 lies just outside the first rectangle and
    // 509, 509 just inside the second.
    EXPECT_EQ(Shown({20, 20}), 0U);

    driver.boundsOnlyDirty = true;
    vdInvalRect({10, 10, 20, 20});
    vdInvalRect({500, 500, 510, 510});
    Frame();
    // With only the bounds kept, the two rectangles grow into {10, 10, 510, 510}, which takes in
    // this point between them.
    EXPECT_EQ(Shown({300, 300}), kBlue);
}

TEST_F(Screen, AFrameInWhichNothingChangedPresentsNothing) {
    New(kStill, vObject::kStopAtEnd);
    // Composes the frame without showing it. The later frames find nothing changed and show
    // nothing either, until the whole screen is asked for.
    vdUpdateScreen(false);
    EXPECT_EQ(CelAt(kPlace), 0U);
    for (int i = 0; i < 3; ++i) Frame(100);
    EXPECT_EQ(CelAt(kPlace), 0U);
    vdBlitWholeScreen();
    EXPECT_EQ(CelAt(kPlace), kRed);
}

TEST_F(Screen, SoftPixelsAreNotBlendedOverThemselves) {
    const Point place{300, 300};
    New(kVeil, vObject::kStopAfterFirstStep, place);
    Frame();
    // Appears behind the veil and meets it only with its clear first pixel.
    const Point corner = place + Point{6, 5};
    const Pixel once = Shown(corner);
    ASSERT_NE(once, 0U);
    New(kStill, vObject::kBackLayer, corner);
    Frame();
    // The shared pixel is composed anew from the backdrop. Blending the veil over its earlier
    // result would deepen it: a half-covering pixel drawn twice covers three quarters.
    EXPECT_EQ(Shown(corner), once);
}

TEST_F(Screen, AnObjectMovedByAnotherOnesDrawingIsShownWhereItWent) {
    vObject& mover = New(kStill, vObject::kBackLayer, Point{300, 300});
    vObject& moved = New(kStill, 0, Point{400, 300});
    Frame();
    // The mover lies in the back layer and is drawn first, so the other object changes place while
    // the frame is already being drawn.
    mover.drawProc = [&](vObject& self) {
        self.draw();
        moved.moveTo({400, 400});
    };
    mover.changed = true;
    Frame();
    EXPECT_EQ(CelAt({400, 400}), kRed);
}

TEST_F(Screen, ScaledPiecesMeetWithoutSeams) {
    const dcOwnedPort large({1920, 1080});
    driver.windowPort = large.id();
    layout.SetWindowSize({1920, 1080});
    vdBlitWholeScreen();
    std::vector<vObject*> objects;
    // The uneven offsets, and the moves of 13 and 3, make the edges of the pieces fall at many
    // different fractions of a window pixel.
    for (int i = 0; i < 6; ++i) objects.push_back(&New(kBlink, 0, Point{200 + 7 * i, 200 + 31 * i}));
    for (int frame = 0; frame < 5; ++frame) {
        Frame(50);
        for (vObject* object : objects) object->moveTo(object->origin + Point{13, 3});
    }
    Frame();
    // Copied before the whole screen is drawn over it, so that the picture built piece by piece
    // can be compared with one drawn at a single stroke.
    const platform::Image inPieces(large.pixels());
    vdBlitWholeScreen();
    EXPECT_TRUE(inPieces == platform::Image(large.pixels()));
}

TEST_F(Screen, MessagesExpireOrAreReplaced) {
    const Point inBox{233, 453};
    vdShowMessage("Saved", 3000);
    Frame(2999);
    EXPECT_EQ(Shown(inBox), 0xFFFFFFU);
    Frame(1);
    EXPECT_EQ(Shown(inBox), 0U);

    // A duration of zero means that the message does not expire; it is still there a minute later.
    vdShowMessage("Saved", 0);
    Frame(60000);
    EXPECT_EQ(Shown(inBox), 0xFFFFFFU);
    // Asking for a message this short takes the old one away without putting up a new one.
    vdShowMessage("Never seen", 5);
    EXPECT_EQ(vdFindObject(vObject::kMessageId), nullptr);
}

TEST_F(Screen, TheBackdropIsSurroundedByTiles) {
    Add("tBMP"_cc, 1, dcBuildBitmap(platform::Image({800, 600}, kRed).View()));
    Add("tBMP"_cc, 10, dcBuildBitmap(platform::Image({300, 300}, kGreen).View()));
    Add("tBMP"_cc, 11, dcBuildBitmap(platform::Image({300, 300}, kBlue).View()));
    vdDrawBackdrop(1, 10);
    vdInvalScreen();
    Frame();
    EXPECT_EQ(Shown(kDesignCorner), kRed);
    // The screen is 1024 by 768 and the picture 800 by 600, so the corners show tiles. Either tile
    // may land in a corner, so both colours are accepted.
    for (const Point corner : {Point{0, 0}, {1023, 0}, {0, 767}, {1023, 767}}) {
        EXPECT_THAT(Shown(corner), testing::AnyOf(kGreen, kBlue));
    }
}

TEST_F(Screen, APictureUnpackedAheadIsTakenOnceByTheScreenItWasReadFor) {
    Add("tBMP"_cc, 1, dcBuildBitmap(platform::Image({800, 600}, kRed).View()));
    LoadBitmapAhead("Easel", 1);
    // Asking with the wrong id or the wrong screen gives nothing, and it leaves the picture in
    // place for the right one.
    EXPECT_FALSE(TakeBitmapAhead("Easel", 2));
    EXPECT_FALSE(TakeBitmapAhead("Splash", 1));
    const std::optional<Bytes> ahead = TakeBitmapAhead("Easel", 1);
    ASSERT_TRUE(ahead);
    EXPECT_EQ(*ahead, LoadBitmapResource(1));
    EXPECT_FALSE(TakeBitmapAhead("Easel", 1));

    vdDrawBackdrop(*ahead, 0);
    vdInvalScreen();
    Frame();
    EXPECT_EQ(Shown(kDesignCorner), kRed);

    LoadBitmapAhead("Easel", 1);
    DropBitmapAhead();
    EXPECT_FALSE(TakeBitmapAhead("Easel", 1));
}

TEST_F(Screen, AResourceReadAheadIsTakenOnceAndOnlyWhileItsBytesAreTheSame) {
    constexpr FourCC kType = "tTST"_cc;
    const test::TemporaryFolder folder;
    const auto archiveHolding = [&](const char* name, const Bytes& content) {
        const tFilePath path(folder / name);
        EXPECT_EQ(resCreateArchiveFile(path), kNoError);
        {
            // The inner block closes the archive after writing, before the same path is opened
            // again for reading.
            const OwnedArchive writing(resOpenArchive(path, false));
            Add(kType, 1, content);
        }
        return OwnedArchive(resOpenArchive(path, true));
    };
    const Bytes sun(70'000, 's');
    OwnedArchive archive = archiveHolding("sun.gvx", sun);
    constexpr int kIds[] = {1, 2};
    LoadResourcesAhead(kType, kIds);
    EXPECT_EQ(LoadResourceHandle(kType, 1), sun);
    // The bytes read ahead are given out once, so this second load has to read the archive itself
    // and find the same.
    EXPECT_EQ(LoadResourceHandle(kType, 1), sun);
    // Id 2 was asked for ahead although the archive lacks it; the answer is empty bytes, as for
    // any missing resource.
    EXPECT_EQ(LoadResourceHandle(kType, 2), Bytes());

    // Read ahead from one archive, asked for while another stands in its place.
    LoadResourcesAhead(kType, kIds);
    archive.reset();
    const Bytes moon = {'m', 'o', 'o', 'n'};
    archive = archiveHolding("moon.gvx", moon);
    EXPECT_EQ(LoadResourceHandle(kType, 1), moon);

    // Read ahead, then another archive of the same shape made under the same name and opened in its place.
    LoadResourcesAhead(kType, kIds);
    archive.reset();
    std::filesystem::rename(folder / "moon.gvx", folder / "old moon.gvx");
    // As long as "moon" and stored under the same file name and id, so neither name nor size can
    // tell the archives apart.
    const Bytes star = {'s', 't', 'a', 'r'};
    archive = archiveHolding("moon.gvx", star);
    EXPECT_EQ(LoadResourceHandle(kType, 1), star);

    // Another file put at the open archive's path before its bytes are read ahead: they are not taken from the
    // newcomer.
    archiveHolding("newcomer.gvx", moon).reset();
    // The open archive still reads the file it opened, now called kept.gvx. The path it was opened
    // by leads to the newcomer with "moon", so "star" is the right answer.
    std::filesystem::rename(folder / "moon.gvx", folder / "kept.gvx");
    std::filesystem::rename(folder / "newcomer.gvx", folder / "moon.gvx");
    LoadResourcesAhead(kType, kIds);
    EXPECT_EQ(LoadResourceHandle(kType, 1), star);
    // What is read ahead is shared by the whole program, so nothing is left over for a later test.
    DropResourcesAhead();
}

TEST(NumberToString, KnowsThreeRadixes) {
    EXPECT_EQ(vdNumberToString(-12), "-12");
    EXPECT_EQ(vdNumberToString(255, 16), "ff");
    EXPECT_EQ(vdNumberToString(8, 8), "10");
    // Radixes other than 8, 10 and 16 give no text at all, here shown by 2.
    EXPECT_EQ(vdNumberToString(8, 2), std::nullopt);
}

}  // namespace
}  // namespace Tintora
