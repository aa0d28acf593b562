/*
 * Checks two commands from the menu: one turns stickers into paint, either the chosen one or all
 * of them, and the other sets the letters of the ABC brush. The second test uses two Runs, because
 * the letters must outlast the first.
 */
#include <gtest/gtest.h>

#include "Tintora/application/RApplication.h"
#include "tests/scenario/objects/ObjectSteps.h"
#include "tests/support/scenario/Scenario.h"

namespace test {
namespace {

using namespace Tintora;
using Rects = std::vector<Rect>;

void DragSticker(Point to) {
    Wait(1s);
    Drag(BoundsOf("Strip.1").Center(), to);
    Wait(1s);
}

TEST_F(Scenario, StickDownAsksWhetherTheChosenStickerOrAllOfThemBecomePaint) {
    Run([] {
        Click("Stickers");
        DragSticker(OnCanvas(100, 100));
        DragSticker(OnCanvas(350, 250));
        ASSERT_EQ(StickerRects().size(), 2U);
        // Taken 30 right of and below the drop point while the stickers are still objects, to
        // compare with the paint at the end.
        const Pixel first = ColorAt(130, 130);
        const Pixel second = ColorAt(380, 280);
        ASSERT_NE(first, kPaperWhite);
        ASSERT_NE(second, kPaperWhite);

        Menu("Stick Down…");
        Click("Cancel");
        EXPECT_EQ(StickerRects().size(), 2U);

        Menu("Stick Down…");
        Click("OK");
        // The dialog's first choice is the chosen sticker alone, so the other one remains.
        EXPECT_EQ(StickerRects().size(), 1U) << "the one chosen last";
        Click("Undo");
        EXPECT_EQ(StickerRects().size(), 2U);

        Menu("Stick Down…");
        Click("AllStickers");
        Click("OK");
        EXPECT_TRUE(StickerRects().empty());
        EXPECT_EQ(ColorAt(130, 130), first) << "both stay on the page as paint";
        EXPECT_EQ(ColorAt(380, 280), second);
    });
}

TEST_F(Scenario, TheABCBrushPaintsTheLettersTypedForIt) {
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    Run([&] {
        Menu("Letters for the ABC Brush…");
        Type("CAT");
        PressKey(platform::Key::kReturn);
        EXPECT_EQ(App().GetABCString(), "CAT");

        Menu("Letters for the ABC Brush…");
        PressKey(platform::Key::kEscape);
        EXPECT_EQ(App().GetABCString(), "CAT");
    });
    Run([&] {
        EXPECT_EQ(App().GetABCString(), "CAT") << "kept with the painter's settings";
        Menu("Letters for the ABC Brush…");
        // A single backspace empties the field, so its text is selected when the dialog opens.
        // Confirming an empty field brings back the whole alphabet.
        PressKey(platform::Key::kBackspace);
        PressKey(platform::Key::kReturn);
        EXPECT_EQ(App().GetABCString(), alphabet);
    });
}

}  // namespace
}  // namespace test
