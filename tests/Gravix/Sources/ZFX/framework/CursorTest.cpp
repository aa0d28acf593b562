/*
 * Checks how drawing cursors are tinted, shown, hidden, replaced and decoded. The fixture moves
 * the pointer to (200, 200), then sets a two-pixel cursor, so its tests start with an image
 * showing and read the outcome back through ShownCursor(). The record tests at the end need no
 * window and hand bytes straight to dcDecodeCursor.
 */
#include "Gravix/graphics/bitmaps/dcBitmapBuilder.h"
#include "Gravix/graphics/cursors/CMPantherCursorManager.h"
#include "Gravix/graphics/cursors/CMPumaCursorManager.h"
#include "Gravix/graphics/cursors/CursorRecords.h"
#include "platform/base/BigEndian.h"
#include "platform/system/SystemVersion.h"
#include "tests/Gravix/Sources/ZFX/framework/Rig.h"

namespace test {
namespace {

using namespace platform;
using testing::ElementsAre;

// A half-transparent green pixel, and a pixel of ink.
Bytes Brush() {
    // The mask is 0 for the first pixel, which keeps its own colour, and holds a tint for the
    // second, which takes the paint colour. With red paint the pair becomes 0x8000FF00,
    // 0xFFFF0000.
    Pixel image[] = {0x8000FF00, 0xFF000000};
    Pixel mask[] = {0, dcMakeTintPixel(255, 255, 0)};
    return dcBuildImageCursor({1, 0}, dcBuildBitmap(PixelView{image, 2, 1, 2}),
                              dcBuildBitmap(PixelView{mask, 2, 1, 2}));
}

// ShownCursor() is empty while the cursor is hidden, so it is tested before it is dereferenced.
bool ShowsImage() {
    return ShownCursor() && std::holds_alternative<CursorImage>(*ShownCursor());
}

class Cursors : public Framework {
protected:
    Cursors() {
        InjectMouseMove({200, 200});
        Settle();
        (void)dcSetCursor(ByteSpan(Brush()), &kDcBlack);
    }
};

// The bytes from Brush() died at the end of the fixture's dcSetCursor statement, so recolouring
// here must work from something kept elsewhere.
TEST_F(Cursors, AnImageCursorTakesThePaintColourAndOutlivesItsRecord) {
    dcSetCursorColor({255, 0, 0});
    const auto shown = std::get<CursorImage>(*ShownCursor());
    EXPECT_THAT(shown.pixels, ElementsAre(0x8000FF00, 0xFFFF0000));
    EXPECT_EQ(shown.hotSpot, (Point{1, 0}));
}

TEST_F(Cursors, HidingNests) {
    dcHideCursor();
    dcHideCursor();
    // Two hides and one show leave the level at -1, still hidden; the second show brings the image
    // back.
    EXPECT_EQ(dcShowCursor(), -1);
    EXPECT_FALSE(ShownCursor());
    dcShowCursor();
    EXPECT_TRUE(ShowsImage());
}

TEST_F(Cursors, TheImageGivesWayToMenusAndToCommandShift) {
    (void)EventHandler::Send({.kind = EventKind::kMenuBeginTracking});
    EXPECT_EQ(ShownCursor(), Cursor(StandardCursor::kArrow));
    (void)EventHandler::Send({.kind = EventKind::kMenuEndTracking});
    EXPECT_TRUE(ShowsImage());

    // Command-Shift comes first, so the pass with Shift alone also proves that the image returns.
    for (const Modifiers held : {kCommandKey | kShiftKey, kShiftKey}) {
        InjectModifiers(held);
        Settle();
        EXPECT_EQ(ShowsImage(), held == kShiftKey);
    }
}

TEST_F(Cursors, SettingTheSameCursorAgainUndoesAWindowsArrow) {
    cursorSetSystemCursor(StandardCursor::kArrow);
    EXPECT_FALSE(cursorIsCustomActive());
    (void)dcSetCursor(ByteSpan(Brush()));
    EXPECT_TRUE(ShowsImage());
}

TEST_F(Cursors, EachSystemsManagerNoticesThePointerLeaving) {
    (void)dcSetCursor(dcCursor::kArrow);
    // Puts the version back even when dcDecodeCursor yields nothing or an assertion leaves the
    // test early.
    const ScopeExit restore([] { SetSystemVersionForTesting(kSystemVersion); });
    for (const std::uint32_t version : {0x1015, 0x1028, 0x1039}) {
        SetSystemVersionForTesting(version);
        const auto manager = cursorCreateManager();
        EXPECT_EQ(dynamic_cast<CMPumaCursorManager*>(manager.get()) != nullptr, version == 0x1015);
        EXPECT_EQ(dynamic_cast<CMPantherCursorManager*>(manager.get()) != nullptr, version == 0x1039);
        InjectMouseMove({200, 200});
        manager->setTargetWindow(Main().getWindowRef(), CursorRegion::kContent);
        manager->setCustomCursor(*dcDecodeCursor(Brush(), kDcBlack));
        EXPECT_TRUE(ShowsImage());

        InjectMouseMove({900, 200});
        // Without the queued move, the manager has to learn of the departure in another way. At
        // 0x1028 that is the exit event posted below; the other two get no such help and have the
        // 0.3 second waits to notice.
        FlushEvents({EventKind::kMouseMoved});
        if (version == 0x1028) PostEvent(MakeEvent(EventKind::kMouseExited, Main().getWindowRef()));
        while (WaitNextEvent(EventMask::All(), FromSeconds(0.3))) {
        }
        EXPECT_FALSE(ShowsImage()) << std::hex << version;
    }
    SetSystemVersionForTesting(0x1000);
    EXPECT_EQ(cursorCreateManager(), nullptr);
}

TEST(CursorRecords, AColourCursorIsReadThroughItsTableAndMask) {
    Bytes record;
    BigEndianWriter out(record);
    const auto put = [&](std::size_t offset, int word) { out.Seek(offset), out.U16(word); };
    // The zeros give the record its full length first, so the later seeks land on bytes that
    // exist.
    out.Zeros(240);
    put(0, 0x8001);
    put(52, 0xC000);   // The mask's first row.
    put(84, 3);        // The hot spot's y.
    put(100, 0x8004);  // Row bytes.
    put(128, 2);       // Depth.
    put(140, 210);     // Where the colour table is.
    // At two bits a pixel, 0x6400 starts 01 10 01.
    put(146, 0x6400);  // The pixels 1, 2, 1.
    put(216, 1);       // Two colours:
    // An entry is eight bytes: index, red, green, blue. Entry 1 at 218 has red at 220; entry 2 at
    // 226 has blue at 232.
    put(218, 1), put(220, 0xFFFF);
    put(226, 2), put(232, 0xFFFF);
    const auto image = dcDecodeCursor(record, kDcBlack);
    ASSERT_TRUE(image);
    // The mask row 0xC000 has only its first two bits set, so the third pixel comes out clear
    // although its index is 1, like the first.
    EXPECT_THAT(std::vector(image->pixels.begin(), image->pixels.begin() + 3),
                ElementsAre(0xFFFF0000, 0xFF0000FF, 0x00FFFFFF));
    EXPECT_EQ(image->hotSpot, (Point{0, 3}));
}

TEST(CursorRecords, DamagedAndPackedRecordsAreRefused) {
    Bytes record = Brush();
    for (std::size_t size = 0; size < 48; ++size)
        EXPECT_FALSE(dcDecodeCursor(ByteSpan(record).first(size), kDcBlack)) << size;
    record[14] |= 0x03;
    EXPECT_FALSE(dcDecodeCursor(record, kDcBlack));
}

}  // namespace
}  // namespace test
