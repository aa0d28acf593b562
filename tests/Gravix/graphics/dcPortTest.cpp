/*
 * Checks the port layer: the life of a port, colours, clipping, origin and scaling, shapes,
 * copies, windows, start-up and text. Each test makes its ports, which become current through a
 * Sheet or a scope, draws with calls that act on the current port, and reads the pixels back.
 * Since the current port and the last error are shared by all these calls, the order of steps
 * within a test matters. Errors show up as a returned status or, where a call returns an ID,
 * through dcGetLastError.
 */
#include "Gravix/graphics/dcDisplay.h"
#include "Gravix/resources/ini/ini.h"
#include "platform/graphics/Canvas.h"
#include "platform/windows/Window.h"
#include "tests/Gravix/graphics/Sheet.h"

namespace {

TEST(Ports, AreLockedSelectedUnlockedAndClosedInThatOrder) {
    const dcPortID port = dcCreateMemoryPort(4, 4);
    // A port has to be locked before it can be selected. The failure returns -1, which is not the
    // same as kNoPort, the answer below when no port was current before.
    EXPECT_EQ(dcSelectPort(port), -1);
    EXPECT_EQ(dcGetLastError(), 10869);
    EXPECT_EQ(dcEraseRect({0, 0, 1, 1}), 10867);

    (void)dcLockPort(port);
    EXPECT_EQ(dcClosePort(port), 10868);
    EXPECT_EQ(dcSelectPort(port), kNoPort);
    EXPECT_EQ(dcClosePort(port), 10867);
    (void)dcUnlockPort(port);
    // Unlocking the current port also deselects it.
    EXPECT_EQ(dcGetCurrentPort(), kNoPort);
    EXPECT_EQ(dcUnlockPort(port), 10869);

    EXPECT_EQ(dcClosePort(port), 0);
    for (const dcPortID bad : {port, 0, -1, 999}) EXPECT_EQ(dcLockPort(bad), 10867);
    // The ID of a closed port is given out again, so an ID kept after closing can come to name a
    // different port.
    EXPECT_EQ(dcOwnedPort({1, 1}).id(), port);
}

TEST(Ports, ColoursKnowTheirPaletteEntryAndNoColourIsReported) {
    const std::pair<int, int> entries[] = {{dcColor::kNone, -1}, {dcColor::kDefault, 0}, {0x10, 1}, {0, 2}, {0x05, 2}};
    for (const auto& [kind, entry] : entries) EXPECT_EQ(dcColor(9, 9, 9, kind).paletteIndex(), entry) << kind;

    // Copying a colour settles it: the kDefault bit is dropped and the rest of the kind stays. A
    // colour that is none remains none.
    const dcColor original(1, 2, 3, dcColor::kDefault | 0x10);
    const dcColor copied = original;
    EXPECT_EQ(copied, dcColor(1, 2, 3, 0x10));
    const dcColor none;
    EXPECT_TRUE(dcColor(none).isNone());

    (void)dcSetLastError(0);
    // Both calls give the empty colour, but only resolving no colour at all is reported, which is
    // why the last error is cleared first.
    EXPECT_EQ(dcColor(7, 7, 7, dcColor::kDefault).resolve(), dcColor());
    EXPECT_EQ(dcGetLastError(), 0);
    EXPECT_EQ(dcColor().resolve(), dcColor());
    EXPECT_EQ(dcGetLastError(), 10852);
}

TEST(Ports, ImpossibleOnesAreRefused) {
    // A 2 by 2 port at 32 bits needs 16 bytes, one more than this.
    Bytes few(15);
    EXPECT_EQ(dcCreateMemoryPort(2, 2, 32, few), kNoPort);
    EXPECT_EQ(dcCreateMemoryPort(0, 2), kNoPort);
    // At 4 bytes a pixel this takes 3.6 billion bytes, more than a signed 32-bit size can hold.
    EXPECT_EQ(dcCreateMemoryPort(30000, 30000), kNoPort);
    EXPECT_EQ(dcCreateWindowPort({0, 0, 1, 1}, nullptr), kNoPort);
    EXPECT_EQ(dcGetLastError(), 10807);
}

TEST(Ports, ScopesPutThingsBackAndKeepTheLastError) {
    const Sheet sheet({3, 1});
    {
        const dcPenScope pen(kRedColor, 9, dcMode::kXor);
        const dcClipScope clip(Rect{1, 0, 2, 1});
        (void)dcPaintRect(sheet.rect(), kRedColor);
        // No port has this ID, so nothing is current until the scope ends and the black rectangle
        // goes nowhere.
        const dcPortScope nowhere(999);
        (void)dcPaintRect(sheet.rect(), kDcBlack);
    }
    EXPECT_EQ(dcGetLastError(), 10867);
    // The clip let only the middle column turn red. The frame that follows covers all three
    // columns in plain black, which shows that port, clip and pen are back.
    EXPECT_EQ(sheet.sketch(), ".r.");
    (void)dcFrameRect(sheet.rect());
    EXPECT_EQ(sheet.sketch(), "###");
}

TEST(Ports, OriginAndLogicalSizeMapDrawingAndClip) {
    const Sheet sheet({8, 3});
    (void)dcSetPortRect({2, 0, 8, 3});
    (void)dcSetLogicalSize(3, 0);
    (void)dcSetOrigin(10, 20);
    (void)dcSetClipRect({0, 0, 12, 22});
    (void)dcPaintRect({9, 21, 99, 99}, kRedColor);
    // Three logical units span the six columns of the port rectangle, so x doubles: the clip's
    // right edge 12 lands on column 2 + (12 - 10) * 2 = 6. A logical height of 0 leaves y
    // unscaled, so the clip ends at row 22 - 20 = 2 and only row 1 is painted. The left edge 9
    // falls before the port rectangle and is cut off at column 2.
    EXPECT_EQ(test::Sketch(sheet.pixels()), "......../..rrrr../........");

    dcPixelAccess access;
    ASSERT_EQ(dcLockPixels(access), 0);
    EXPECT_EQ(access.logicalRect, (Rect{10, 20, 13, 23}));
    (void)dcUnlockPixels(access);
    EXPECT_TRUE(access.pixels.isEmpty());
}

TEST(Ports, ShapesHaveTheSamePixelsAtEveryDepth) {
    static constexpr dcPattern kStripes{0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA};
    const auto line = [](int size, Point from, Point to) {
        dcSetPenSize(size);
        (void)dcMoveTo(from.x, from.y);
        (void)dcLineTo(to.x, to.y);
    };
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] {
             (void)dcFrameRect({0, 0, 4, 3});
         },
         "####./#..#./####./...../....."},
        {[] {
             // With XOR a pixel painted twice would turn white again, so the corners show that the
             // sides of the frame don't overlap.
             dcSetPenMode(dcMode::kXor), (void)dcFrameRect({0, 0, 5, 3}, &kStripes);
         },
         "#.#.#/#...#/#.#.#/...../....."},
        {[] {
             (void)dcPaintOval({0, 0, 5, 5}, kRedColor);
         },
         ".rrr./rrrrr/rrrrr/rrrrr/.rrr."},
        {[] {
             (void)dcFrameOval({0, 0, 5, 5});
         },
         ".###./#...#/#...#/#...#/.###."},
        {[] {
             (void)dcInvertRect({0, 0, 2, 2}), (void)dcInvertOval({1, 1, 3, 3});
         },
         "##.../#.#../.##../...../....."},
        {[&] {
             // A pen size of 0 still draws a line one pixel wide.
             line(0, {4, 0}, {0, 4});
         },
         "....#/...#./..#../.#.../#...."},
        {[&] {
             // On a slanted line the pen of size 2 covers each point and its neighbours to the
             // left and above: (1, 1) fills columns and rows 0 to 1.
             line(2, {1, 1}, {3, 3});
         },
         "##.../###../.###./..##./....."},
        {[&] {
             // A level line lies differently: it fills the two rows above y = 3 and runs from
             // column 2 - 2 = 0 up to, but not including, column 4.
             line(2, {2, 3}, {4, 3});
         },
         "...../####./####./...../....."},
        {[] {
             (void)dcDrawDottedRows(2, 1, std::array{0, 3}, {0, 0, 5, 5}, kRedColor);
         },
         "..rr./..rr./...../rr.../rr..."},
        {[] {
             (void)dcDrawDottedRows(1, 9, std::array{1}, {0, 0, 2, 5}, kRedColor);
         },
         "...../.r.../.r.../...../....."},
        {[] {
             (void)dcSetPixel(0, 0, kRedColor), (void)dcScrollRect({0, 0, 5, 5}, 2, 1);
         },
         "...../..r../...../...../....."},
        {[] {
             // This fills columns 1 and 2, so the canvas takes the last two numbers as width and
             // height, whereas a Rect holds right and bottom edges.
             dcCanvasScope()->FillRect({1, 0, 2, 1}, test::kBlue);
         },
         ".bb../...../...../...../....."},
    };
    for (const int depth : {8, 16, 32}) {
        for (const auto& [draw, expected] : cases) {
            const Sheet sheet({5, 5}, depth);
            draw();
            EXPECT_EQ(sheet.sketch(), expected) << depth;
        }
    }
}

TEST(Ports, PixelsOnTheFarEdgesReadAsBlackInsteadOfPastTheBuffer) {
    const Sheet sheet("rr/rr");
    EXPECT_EQ(dcGetPixel(1, 1), kRedColor);
    EXPECT_EQ(dcGetPixel(2, 0), kDcBlack);
    EXPECT_EQ(dcGetPixel(1, 2), kDcBlack);
    (void)dcSetPortRect({0, 0, 1, 1});
    // Reading goes by the pixel buffer, not by the port rectangle, which now ends before this
    // pixel.
    EXPECT_EQ(dcGetPixel(1, 1), kRedColor);
}

TEST(Ports, CopiesAreClippedScaledAndSafeFromOverlap) {
    const Sheet source("r.b/g#y");
    const Sheet sheet({6, 2});
    (void)dcCopyBits(sheet.id(), source.id(), {0, 0, 6, 1}, {0, 0, 3, 1});
    (void)dcCopyBits(sheet.id(), source.id(), {0, 1, 6, 2}, {-1, 1, 5, 2});
    // The first copy stretches three pixels to six. The second isn't scaled, but its source starts
    // one column before the picture and ends past it, so those columns keep their white.
    EXPECT_EQ(sheet.sketch(), "rr..bb/.g#y..");
    (void)dcCopyBits(sheet.id(), sheet.id(), {1, 0, 7, 2}, {0, 0, 6, 2}, dcMode::kTransparent);
    // The sheet is copied onto itself one column to the right. White is left out, so the blue in
    // column 4 survives the white pixel that lands on it, and each colour moves one step only,
    // although the areas overlap.
    EXPECT_EQ(sheet.sketch(), "rrr.bb/.gg#y.");

    // The modes are numbered 0 to 9, so 10 is the first invalid one.
    EXPECT_EQ(dcCopyBits(sheet.id(), source.id(), sheet.rect(), source.rect(), dcMode{10}), 10860);
    EXPECT_EQ(dcCopyBits(sheet.id(), 999, sheet.rect(), source.rect()), 10867);
    (void)dcClipRect({});
    // An empty clip isn't an error; the copy succeeds and changes nothing.
    EXPECT_EQ(dcCopyBits(sheet.id(), source.id(), sheet.rect(), source.rect()), 0);
    EXPECT_EQ(sheet.sketch(), "rrr.bb/.gg#y.");
}

TEST(Ports, TransparentCopiesBetweenIndexedPortsLeaveWhiteOut) {
    const Sheet source("r.#", 8);
    const Sheet sheet("yyy", 8);
    (void)dcCopyBits(sheet.id(), source.id(), sheet.rect(), source.rect(), dcMode::kTransparent);
    const Sheet copied("yyy", 8);
    (void)dcCopyBits(copied.id(), source.id(), copied.rect(), source.rect());
    EXPECT_EQ(sheet.sketch(), "ry#");
    EXPECT_EQ(copied.sketch(), "r.#");
}

TEST(Ports, CopiesBetweenIndexedPortsKeepToTheClipAndTheSource) {
    const Sheet source("r.#/g#y", 8);
    const Sheet sheet("yyyy/yyyy", 8);
    (void)dcClipRect({1, 0, 4, 2});
    (void)dcCopyBits(sheet.id(), source.id(), source.rect(), source.rect(), dcMode::kTransparent);
    EXPECT_EQ(sheet.sketch(), "yy#y/y#yy");
    (void)dcCopyBits(sheet.id(), source.id(), {1, 0, 4, 1}, {-1, 0, 2, 1});
    // Column 1 would come from column -1 of the source and keeps its yellow, and columns 2 and 3
    // take the red and the white.
    EXPECT_EQ(sheet.sketch(), "yyr./y#yy");
    // Within one port the rows overlap, and each pixel is still moved from where it was.
    (void)dcClipRect(sheet.rect());
    (void)dcCopyBits(sheet.id(), sheet.id(), {1, 0, 4, 2}, {0, 0, 3, 2});
    EXPECT_EQ(sheet.sketch(), "yyyr/yy#y");
}

TEST(Ports, CopiesKeepAlphaAndAverageWhenShrinking) {
    const Sheet source("#.");
    source.pixels().Transform([](Pixel p) { return WithAlpha(p, 128); });
    const Sheet sheet({2, 1});
    (void)dcCopyBits(sheet.id(), source.id(), {0, 0, 1, 1}, {0, 0, 1, 1});
    (void)dcCopyBits(sheet.id(), source.id(), {1, 0, 2, 1}, source.rect());
    EXPECT_EQ(sheet.pixels().At(0, 0), 0x80000000);
    // One black and one white pixel shrink to a single mid-grey one.
    EXPECT_NEAR(RedOf(sheet.pixels().At(1, 0)), 128, 1);
}

TEST(Ports, AWindowPortDrawsIntoItsPartOfTheWindow) {
    platform::Window window({50, 50, 56, 52}, "Test");
    window.Pixels().Fill(test::kWhite);
    const dcOwnedPort port(dcCreateWindowPort({1, 0, 5, 2}, &window));
    const Sheet source("r");
    (void)dcPresentScaled(port.id(), source.id(), {0, 0, 9, 1}, source.rect());
    // The target is wider than the port, which covers columns 1 to 4 of the six, so the window's
    // outer columns stay white.
    EXPECT_EQ(test::Sketch(window.Pixels()), ".rrrr./......");

    const dcPortScope scope(port);
    EXPECT_EQ(dcCreateCGImage(port.id(), false), std::nullopt);
    EXPECT_EQ(dcBeginUpdate(), 0);
    EXPECT_EQ(dcEndUpdate(), 0);
    EXPECT_EQ(dcEndUpdate(), 10871);
}

TEST(Ports, StartUpRefusesAScreenThatIsTooSmall) {
    // The shipped configuration turns the check off. This change stays in the cache.
    (void)iniInit();
    // Drops the cached settings however the test ends, also when an ASSERT leaves it early.
    const ScopeExit forget(iniTerm);
    if (iniSetWriteThrough(kEngineIniFile, false)) {
        ASSERT_EQ(iniSetString(kEngineIniFile, "Graphics", "fEnableDisplayChange", "false"), 0);
        // With the setting off even this impossible size is accepted.
        EXPECT_EQ(dcInit({30000, 30000, 32}, false), 0);
        ASSERT_EQ(iniSetString(kEngineIniFile, "Graphics", "fEnableDisplayChange", "TRUE"), 0);
    }

    const DisplayConfig screen = getCurrentDisplay();
    EXPECT_EQ(dcInit({screen.width + 1, screen.height, 32}, true), 10806);
    EXPECT_EQ(dcInit({screen.width, DisplayConfig::kAny, 24}, false), 0);
    EXPECT_EQ(switchDisplayMode(screen.width, screen.height, 32), 0);
    EXPECT_EQ(switchDisplayMode(screen.width, screen.height, 16), -1);
}

TEST(Text, FontsInUseCannotBeDeleted) {
    const dcFontID font = dcCreateFont("No Such Family", 30, kDcBold);
    {
        const Sheet sheet({1, 1});
        const dcFontID standard = dcSelectFont(font);
        EXPECT_EQ(dcSelectFont(999), -1);
        EXPECT_EQ(dcDeleteFont(font), 10854);
        // The former font can go, because selecting the other one has released it.
        EXPECT_EQ(dcDeleteFont(standard), 0);

        dcFontInfo info;
        (void)dcGetFontInfo(info);
        // An unknown family falls back to this one, but the bold face asked for is kept.
        EXPECT_EQ(info.name, "Andika");
        EXPECT_EQ(info.face, kDcBold);
        const int large = dcGetTextWidth(u"Sun");
        const dcFontScope small(kDefaultFont);
        EXPECT_LT(dcGetTextWidth(u"Sun"), large / 2);
    }
    // The sheet that used the font is gone by now, so deleting works, though only once.
    EXPECT_EQ(dcDeleteFont(font), 0);
    EXPECT_EQ(dcDeleteFont(font), 10855);
}

TEST(Ports, PathsRawPixelsAndTextShareThePortsPixels) {
    const Sheet sheet({60, 20});
    (void)dcSetOrigin(100, 0);
    (void)dcSetClipRect({100, 0, 140, 20});
    platform::Canvas* canvas = dcBeginCGContext(sheet.id());
    ASSERT_NE(canvas, nullptr);
    canvas->FillRect({0, 0, 60, 20}, test::kRed);
    EXPECT_EQ(dcEndCGContext(sheet.id(), canvas), 0);

    dcPixelAccess access;
    ASSERT_EQ(dcLockPixels(access), 0);
    // Raw pixels pass by the clip, which ends at column 40.
    access.pixels.view().At(50, 10) = test::kBlue;
    (void)dcUnlockPixels(access);

    const dcFontScope font(nullptr, 16);
    // Text boxes are placed in the port's pixels, whatever its origin.
    (void)dcDrawTextBox({0, 0, 40, 20}, kDcAlignCentered, "HH");
    // What the canvas drew before is still seen by the next one.
    canvas = dcBeginCGContext(sheet.id(), false);
    canvas->FillRect({55, 0, 60, 20}, test::kBlue);
    (void)dcEndCGContext(sheet.id(), canvas);

    const PixelView pixels = sheet.pixels();
    EXPECT_EQ(pixels.At(1, 1), test::kRed);
    // The red fill asked for all 60 columns but stopped at the clip.
    EXPECT_EQ(pixels.At(45, 1), test::kWhite);
    EXPECT_EQ(pixels.At(50, 10), test::kBlue);
    // The second canvas was begun with false and reaches beyond the clip, unlike the first.
    EXPECT_EQ(pixels.At(57, 1), test::kBlue);
    // Collects the bounds of whatever isn't red in the first 40 columns, which is the text.
    Rect text;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            if (pixels.At(x, y) != test::kRed) text = text.Union(Rect::At({x, y}, {1, 1}));
    EXPECT_NEAR(text.Center().x, 20, 2);
    EXPECT_GT(text.Height(), 8);
}

TEST(Text, BoxesAlignWrapAndTruncate) {
    const auto marked = [](unsigned alignment, const char* text, bool truncate = false) {
        const Sheet sheet({140, 100});
        const dcFontScope font(nullptr, 20);
        (void)dcDrawTextBox({20, 0, 120, 100}, alignment, text, truncate);
        return test::MarkedBounds(sheet.pixels());
    };
    const Rect plain = marked(0, "HH");
    // Text keeps about 2 pixels from the sides of the box, hence 20 + 2 here and 120 - 2 for the
    // right edge below.
    EXPECT_NEAR(plain.left, 22, 2);
    EXPECT_NEAR(plain.top, 4, 2);
    EXPECT_NEAR(marked(kDcAlignCentered, "HH").Center().x, 70, 1);
    EXPECT_NEAR(marked(kDcAlignCentered, "HH").Center().y, 50, 2);
    EXPECT_NEAR(marked(kDcAlignRight | kDcAlignBottom, "HH").right, 118, 2);
    EXPECT_NEAR(marked(kDcAlignRight | kDcAlignBottom, "HH").bottom, 94, 2);

    // Without truncation the words wrap onto three lines, and the gaps between these make the
    // block taller than three letters. Truncated text stays on one line inside the box.
    EXPECT_GT(marked(0, "HHHH HHHH HHHH").Height(), 3 * plain.Height());
    EXPECT_LE(marked(0, "HHHH HHHH HHHH", true).Height(), plain.Height() + 1);
    EXPECT_LE(marked(0, "HHHH HHHH HHHH", true).right, 120);
}

}  // namespace
