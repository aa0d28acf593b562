/*
 * Drags a sticker with the cut panel, then cuts and pastes it. Over stickers the panel moves whole
 * objects: the paste gives one sticker back and makes no frame.
 */
#include "tests/scenario/objects/ObjectSteps.h"

namespace test {
namespace {

TEST_F(Scenario, OverStickersTheCutPanelOpensForMovingAndCopiesThem) {
    Run([] {
        Place(100, 100);
        Click("Cut");
        Drag(OnCanvas(150, 150), OnCanvas(250, 150));
        EXPECT_EQ(StickerRects(), std::vector{Square(200, 100)});

        Wait(20ms);
        Click("CutPiece");
        EXPECT_TRUE(StickerRects().empty());
        Click("Snip");
        Click("PastePiece");
        EXPECT_EQ(StickerRects().size(), 1U);
        EXPECT_EQ(Tintora::FindFrameMaker()->GetFrameCount(), 0);
    });
}

}  // namespace
}  // namespace test
