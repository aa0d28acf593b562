/*
 * Takes a page through five ways of writing it to disk and checks that a chosen sticker stays
 * chosen and a copied one can still be pasted. Both tests walk the same table in order without
 * resetting the page, so each save starts from the name and state that the one before it left.
 */
#include "Tintora/easel/frames/REditFrame.h"
#include "tests/scenario/objects/ObjectSteps.h"
#include "tests/support/scenario/Scenario.h"

namespace test {
namespace {

using namespace Tintora;

void DropSticker(Point at) {
    Wait(1s);
    Drag(BoundsOf("Strip.1").Center(), at);
    Wait(1s);
}

// The object that the child sees framed, and that the page, the keys and the Edit menu take as chosen.
const RPageObject* Framed() {
    const RPageObject* selected = Page().GetData().GetSelectedObject();
    const RPageObject* edited = FindFrameMaker()->GetEditedObject();
    EXPECT_EQ(selected, edited) << "the selection and the frame differ";
    // With nothing chosen both pointers are null and no check fails, so a caller has to compare
    // the result with the object it expects.
    if (edited) {
        EXPECT_TRUE(edited->GetScreenRect().Contains(BoundsOf("Frame.TopLeft").BottomRight()))
            << "the frame is drawn elsewhere";
    }
    return edited;
}

// The first names the page, which then has a file of its own.
const std::pair<const char*, std::function<void()>> kSaves[] = {
    {"Save, naming it", [] { Click("Save"), ChooseFile("Two"); }},
    {"Save in place", [] { Menu("Save"); }},
    {"the shortcut", [] { PressKey(platform::Key::kS, platform::kCommandKey); }},
    {"Save As", [] { SaveAs("Three"); }},
    {"Export", [] { Menu("Export…"), ChooseFile("Three to go"); }},
};

TEST_F(Scenario, TheFramedStickerStaysFramedThroughEverySave) {
    Run([] {
        Click("Stickers");
        DropSticker(OnCanvas(100, 200));
        DropSticker(OnCanvas(450, 200));
        DropSticker(OnCanvas(280, 350));
        const std::vector<RPageObject*> stickers = Page().GetData().GetExistingObjects(kFlashObject);
        ASSERT_EQ(stickers.size(), 3U);
        const std::vector ids{stickers[0]->GetId(), stickers[1]->GetId(), stickers[2]->GetId()};
        // Looks the sticker up by id at each call, so that no check after a save rests on the
        // pointers gathered before it.
        const auto chosen = [id = ids[1]] { return Page().GetData().FindExistingObject(kFlashObject, id); };
        Click(stickers[1]->GetScreenRect().Center());
        ASSERT_EQ(Framed(), chosen());

        for (const auto& [way, save] : kSaves) {
            save();
            EXPECT_EQ(AlertText(), "") << way;
            EXPECT_EQ(Framed(), chosen()) << way;
        }
        // The keys must still reach the framed sticker: the arrow moves it by exactly 1, and
        // Delete takes it alone, leaving the first and third ids.
        const Rect before = chosen()->GetRect();
        PressKey(platform::Key::kRight, platform::kShiftKey);
        EXPECT_EQ(chosen()->GetRect(), before.Offset({1, 0}));
        PressKey(platform::Key::kDelete);
        std::vector<int> left;
        for (const RPageObject* sticker : Page().GetData().GetExistingObjects(kFlashObject))
            left.push_back(sticker->GetId());
        EXPECT_EQ(left, (std::vector{ids[0], ids[2]}));
    });
}

TEST_F(Scenario, ACopiedStickerCanBePastedAfterEverySave) {
    Run([] {
        Click("Stickers");
        DropSticker(OnCanvas(100, 200));
        Menu("Copy");
        // Counts the dropped sticker; one paste after each of the five saves brings it to 6.
        std::size_t stickers = 1;
        for (const auto& [way, save] : kSaves) {
            save();
            Menu("Paste");
            EXPECT_EQ(Page().GetData().GetExistingObjects(kFlashObject).size(), ++stickers) << way;
        }
        // The pasted ones are the page's own, and come back with it.
        Click("Save");
        Click("New");
        Menu("Open…");
        // Save As named the page Three and Export must not rename it, so this file holds all six,
        // the last paste included.
        ChooseFile("Three.crn");
        EXPECT_EQ(Page().GetData().GetExistingObjects(kFlashObject).size(), stickers);
        EXPECT_GT(PaintedPixels(), 2000);
    });
}

}  // namespace
}  // namespace test
