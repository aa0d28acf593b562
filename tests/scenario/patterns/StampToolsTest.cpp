/*
 * Clicks and drags with stamps, rollers and sprays and compares the prints. Painted reads the
 * picture port, so it leaves out previews and drops still in motion, while Picture sees them as
 * shown; the tests rely on that difference to tell what is really printed. Undo between steps
 * brings back white paper.
 */
#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Interface/panels/CanvasMessage.h"
#include "Tintora/Sources/Interface/widgets/Cursors.h"
#include "Tintora/Sources/Interface/widgets/RHotSpotList.h"
#include "Tintora/Sources/Utility/OffscreenPorts.h"
#include "Tintora/easel/RCanvas.h"
#include "Tintora/easel/REasel.h"
#include "Tintora/tools/stamps/RStampSimpleBitmap.h"
#include "tests/scenario/easel/EaselSteps.h"
#include "tests/support/Pictures.h"
#include "tests/support/scenario/HeldTool.h"

namespace test {
namespace {

using namespace Tintora;

Bytes PlainStamp(Size size, Pixel color) {
    const dcOwnedPort port(size);
    port.pixels().Fill(color);
    return CopyPortToBitmapHandle(port.id());
}

// Without previews and moving drops.
Rect Painted() {
    return MarkedBounds(dcGetPixels(GetPicturePort()).Crop(GetCanvasRect()));
}

void Undo() {
    PressKey(platform::Key::kZ, platform::kCommandKey);
}

TEST_F(Scenario, OnlyAStampOfAStandardSizeFollowsTheSizeButtons) {
    struct Case {
        Size size;
        Pixel color = 0;
        Rect stamped;
    };
    // Big doubles the 64 by 64 stamp to 128 around (200, 200), from 136 to 264. The 64 by 48 stamp
    // keeps its size, and a white one leaves no marks on white paper.
    const Case kCases[] = {
        {{64, 64}, kBlue, {136, 136, 264, 264}}, {{64, 48}, kBlue, {168, 176, 232, 224}}, {{64, 64}, kWhite, {}}};
    Run([&] {
        Click("Big");
        const HeldTool<RStampSimpleBitmap> stamp(std::make_unique<RStampSimpleBitmap>());
        for (const auto& [size, color, stamped] : kCases) {
            stamp->SetStampBitmap(PlainStamp(size, color));
            Click(OnCanvas(200, 200));
            EXPECT_EQ(Painted(), stamped);
            Undo();
        }
    });
}

TEST_F(Scenario, AStampShowsUnderThePointerAndPrintsTenTimesASecond) {
    Run([] {
        const HeldTool<RStampSimpleBitmap> stamp(std::make_unique<RStampSimpleBitmap>());
        stamp->SetStampBitmap(PlainStamp({10, 10}, kBlue));
        stamp->PlayFeedback({});
        MoveMouse(OnCanvas(50, 50));
        EXPECT_EQ(MarkedBounds(Picture().View()), (Rect{45, 45, 55, 55}));

        PressMouse(OnCanvas(100, 50));
        Wait(20ms);
        // Both moves fall within the first tenth of a second, so the next print lands at (300, 50)
        // and none at (200, 50).
        MoveMouse(OnCanvas(200, 50));
        MoveMouse(OnCanvas(300, 50));
        Wait(110ms);
        ReleaseMouse();
        // Off the canvas the preview is gone, so the two prints of 10 by 10 are all that is
        // counted.
        MoveMouse(OnCanvas(-20, 50));
        EXPECT_EQ(PaintedPixels(), 2 * 10 * 10);
        EXPECT_EQ(Painted(), (Rect{95, 45, 305, 55}));
    });
}

// The preview stands in for the pointer, which the canvas shows as a dot, also after it has been given another.
TEST_F(Scenario, WhileTheStampShowsItsPreviewThePointerIsADot) {
    const auto pointer = [] {
        const RHotSpotItem* canvas = RHotSpotList::Find("Canvas");
        return canvas ? canvas->GetHoverCursor() : -1;
    };
    Run([&] {
        Click("Stamp");
        MoveMouse(OnCanvas(100, 100));
        Do([&] {
            EXPECT_EQ(pointer(), CursorID::kDot);
            FindEaselCanvas()->Receive({.code = CanvasMessage::kSetCursor, .shortParam = CursorID::kPointingHand});
            EXPECT_EQ(pointer(), CursorID::kPointingHand);
        });
        // The next move over the canvas brings the dot back.
        MoveMouse(OnCanvas(160, 120));
        Do([&] { EXPECT_EQ(pointer(), CursorID::kDot); });
    });
}

void OpenPatterns(const std::string& kind) {
    Click("Paint");
    Click("Things");
    Click(kind);
}

TEST_F(Scenario, EveryRollerAndSprayPaintsSomethingOfItsOwn) {
    constexpr int kKeysOnAPage = 7;
    Run([] {
        // Shared by both kinds, so a spray must differ from the rollers too.
        std::vector<platform::Image> pictures;
        for (const char* kind : {"Roll", "Spray"}) {
            OpenPatterns(kind);
            for (int index = 0; index < 2 * kKeysOnAPage; ++index) {
                SCOPED_TRACE(kind + std::to_string(index));
                if (index == kKeysOnAPage) Click("Strip.Forward");
                // Index 9 is Strip.3 on the second page, from 9 % 7 + 1.
                Click("Strip." + std::to_string(index % kKeysOnAPage + 1));
                Click(OnCanvas(200, 200));
                // Drops need time to land before Painted can find them.
                Wait(500ms);
                EXPECT_TRUE(Painted().Intersects({170, 170, 230, 230}));
                EXPECT_EQ(std::ranges::count(pictures, Picture()), 0);
                pictures.push_back(Picture());
                Undo();
                EXPECT_EQ(PaintedPixels(), 0);
            }
        }
    });
}

TEST_F(Scenario, MovingDropsArePaintedBeforeAnythingElseHappens) {
    Run([] {
        OpenPatterns("Spray");
        Click(OnCanvas(200, 200));
        EXPECT_TRUE(Painted().IsEmpty());
        // The undo comes while the drops still fly; they must not land later.
        Undo();
        Wait(1s);
        EXPECT_EQ(PaintedPixels(), 0);

        Click(OnCanvas(200, 200));
        // No wait here: choosing another pattern makes the flying drops land at once.
        Click("Strip.2");
        EXPECT_FALSE(Painted().IsEmpty());
    });
}

}  // namespace
}  // namespace test
