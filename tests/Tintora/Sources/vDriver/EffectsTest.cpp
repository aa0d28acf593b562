/*
 * Checks effects that make their own short-lived objects: puffs placed near the canvas edges, and
 * stars that appear on a timer message. Each test plays an effect through the sprite fixture,
 * inspects the bounds of the objects it made, and then runs twenty frames of 100 ms to see them
 * gone.
 */
#include "Tintora/Sources/Utility/RandomFloatPool.h"
#include "Tintora/Sources/vDriver/effects/RPuffEffect.h"
#include "Tintora/Sources/vDriver/effects/RStarsDraw.h"
#include "tests/Tintora/Sources/vDriver/SpriteFixture.h"

namespace Tintora {
namespace {

using testing::ElementsAre;

class Effects : public SpriteFixture {
protected:
    Effects() {
        for (const char* name : {"PuffEffect.gvx", "StarySky.gvx"}) Open(test::BuildFolder() / "share/Crayonia" / name);
    }
};

TEST_F(Effects, APuffIsPulledOntoTheCanvasAndRemovesItself) {
    layout.Load("Easel");
    const Rect canvas = layout.GetCanvasRect();
    ASSERT_FALSE(canvas.IsEmpty());
    EXPECT_EQ(PlayPuffAt(GetPuffEffects(), {0, 0, 20, 20}), nullptr);

    const vObject* first = PlayPuffAt(GetPuffEffects(), Rect::At(canvas.TopLeft(), {4, 4}));
    // This box starts two pixels inside the bottom right corner and reaches 38 beyond it, so the
    // puff has to be pulled back.
    const vObject* second = PlayPuffAt(GetPuffEffects(), Rect::At(canvas.BottomRight() - Point{2, 2}, {40, 40}));
    ASSERT_TRUE(first && second);
    Frame();
    EXPECT_EQ(first->bounds.TopLeft(), canvas.TopLeft());
    EXPECT_EQ(second->bounds.BottomRight(), canvas.BottomRight());
    for (int i = 0; i < 20; ++i) Frame(100);
    EXPECT_THAT(vdAllObjects(), ElementsAre());
}

TEST_F(Effects, OneStarAtATimeTwinklesInTheMarginBehindEverything) {
    // A fixed seed makes the random star places the same on every run.
    GetRandomFloatPool().Seed(1);
    New(kStill, vObject::kBackLayer);
    bool busy = true;
    RStarsDraw stars([&] { return busy; });
    stars.Start();
    stars.Receive({"TOut"_cc});
    EXPECT_EQ(vdAllObjects().size(), 1U);

    busy = false;
    for (int round = 0; round < 20; ++round) {
        stars.Receive({"TOut"_cc});
        // The second message arrives while a star is showing and must not add another.
        stars.Receive({"TOut"_cc});
        Frame();
        ASSERT_EQ(vdAllObjects().size(), 2U);
        // The list runs from back to front, so the star lies behind even an object of the back
        // layer.
        const Rect star = vdAllObjects().front()->bounds;
        EXPECT_TRUE(!star.IsEmpty() && layout.GetDisplayRect().Contains(star));
        EXPECT_FALSE(star.Intersects(layout.GetDesignRect()));
        for (int i = 0; i < 20; ++i) Frame(100);
        ASSERT_EQ(vdAllObjects().size(), 1U);
    }
}

}  // namespace
}  // namespace Tintora
