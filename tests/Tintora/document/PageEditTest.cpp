/*
 * Edits a page in memory and checks its objects, its modified state and its canvas after each edit
 * and each undo. Undo is a single level that swaps: a second Undo() puts back what the first took
 * away, which is why several tests go round the same loop two or three times. Objects removed from
 * the page are marked as deleted, so an undo can bring the same object back. The last two tests
 * check where PlaceNewObject puts a new rectangle.
 */
#include "Tintora/document/pages/SnailGenerator.h"
#include "tests/Tintora/document/DocumentFixture.h"
#include "tests/Tintora/document/TestObjects.h"

namespace Tintora {
namespace {

class PageEdit : public DocumentFixture {
protected:
    using Objects = std::vector<RPageObject*>;

    static Pixel PaintedAt(Point at) {
        // The alpha is dropped, so that only the colours are compared.
        return dcGetPixelMap(PageScreen::BackdropPort()).row<Pixel>(at.y)[at.x] & 0xFFFFFF;
    }

    // Declared ahead of mData, which refers to this page's data and is initialised after it.
    std::unique_ptr<RPage> mPage = NewPage();
    RPageData& mData = mPage->GetData();
};

TEST_F(PageEdit, UndoingTheOnlyChangeLeavesNothingToSave) {
    RPageObject& box = AddBox(mData, kFlashObject);
    EXPECT_EQ(mData.GetSelectedObject(), &box);
    // The Undo() at the end of a round brings the box back, so the second round starts with the
    // page modified again.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(mData.IsModified());
        EXPECT_FALSE(box.IsDeleted());
        Undo();
        EXPECT_FALSE(mData.IsModified());
        EXPECT_TRUE(mData.IsPristine());
        EXPECT_TRUE(box.IsDeleted());
        Undo();
    }
}

TEST_F(PageEdit, UndoBringsBackOnlyWhatTheLastEditRemoved) {
    RPageObject& first = AddBox(mData, kFlashObject);
    RPageObject& second = AddBox(mData, kFlashObject);
    RPageObject& third = AddBox(mData, kFlashObject);
    (void)mData.DeleteObject(third);
    EXPECT_EQ(mData.GetSelectedObject(), nullptr);
    // The deleted third box still holds number 3, as an undo may bring it back.
    EXPECT_EQ(mData.GetNextFreeId(kFlashObject), 4);
    (void)mData.DeleteObject(second);
    // This undoes the deletion of the second box; the third, deleted by an earlier edit, stays
    // away.
    Undo();
    EXPECT_EQ(mData.GetExistingObjects(kFlashObject), (Objects{&first, &second}));

    // The plus signs turn both lambdas into plain function pointers, since the list needs one
    // common type.
    for (const auto& removeAll :
         {+[](RPageData& page) { page.DeleteAllObjects(); }, +[](RPageData& page) { page.ClearPicture({}); }}) {
        removeAll(mData);
        EXPECT_EQ(mData.GetExistingObjects(), Objects{mData.GetPageBitmap()});
        Undo();
        EXPECT_EQ(mData.GetExistingObjects(kFlashObject), (Objects{&first, &second}));
    }
    App().GetUndoManager().Clear();
    // A walk hands out the objects of the type in order, and a fresh one starts again.
    for (int walk = 0; walk < 2; ++walk) {
        Objects walked;
        RIterator iterator;
        for (RPageObject* object = nullptr; mData.NextObject(iterator, object, kFlashObject);) walked.push_back(object);
        EXPECT_EQ(walked, (Objects{&first, &second}));
    }
}

TEST_F(PageEdit, NewSoundReplacesTheOldOneUntilUndone) {
    AddBox(mData, kSoundObject, {}, "moo");
    AddBox(mData, kSoundObject, {}, "baa");
    // The sound alternates because each Undo() swaps the two, and the page shows one sound at a
    // time throughout.
    for (const char* expected : {"baa", "moo", "baa"}) {
        ASSERT_EQ(mData.GetExistingObjects(kSoundObject).size(), 1U);
        EXPECT_EQ(ContentOf(*mData.FindExistingObject(kSoundObject, kPageSoundId)), expected);
        Undo();
    }
}

TEST_F(PageEdit, BackgroundReplacesThePaintingUntilUndone) {
    const auto page = Open(SavePicture("Sun.crn", 1));
    const std::vector<Pixel> sun = Painting();
    Paint(2);
    const auto background = RPageObject::Create(9, kBitmapObject, kCanvas, 0, nullptr, nullptr);
    background->SetMedia(PageScreen::CaptureExactly(PageScreen::BackdropPort(), kCanvas));

    // Called while the page is still unmodified, ahead of the insertion; the loop below expects
    // undo to bring that state back.
    page->GetData().NoteCleanBeforeEdit();
    const InsertResult result = page->GetData().InsertObject(*background, {.recordUndo = true});
    // The picture goes into the page's own bitmap object, so nothing counts as added.
    EXPECT_EQ(result.object, page->GetData().GetPageBitmap());
    EXPECT_FALSE(result.added);
    for (const bool undone : {false, true, false}) {
        EXPECT_TRUE(Look(*page) == (undone ? sun : Painting()));
        EXPECT_EQ(page->IsModified(), !undone);
        Undo();
    }
}

TEST_F(PageEdit, FlatteningPaintsTheObjectsIntoTheCanvasAndSkipsEmptyOnes) {
    Paint(1);
    const std::vector<Pixel> before = Painting();
    // An alpha of zero lets this value be compared with what PaintedAt() returns.
    const Pixel outside = MakePixel(1, 2, 3, 0);
    // (215, 200) lies inside the text box's rectangle, 200 to 250 by 190 to 220, and must still
    // keep its colour: flattening changes the pixels that the object paints, not its whole
    // rectangle.
    dcGetPixelMap(PageScreen::BackdropPort()).row<Pixel>(200)[215] = outside;
    RPageObject& empty = AddBox(mData, kTextObject);
    RPageObject& text = AddBox(mData, kTextObject, {200, 190, 250, 220});
    RPageObject& sticker = AddBox(mData, kFlashObject, {240, 200, 300, 300});
    (void)mData.DeleteObject(AddBox(mData, kFlashObject, {240, 200, 300, 300}));

    mData.FlattenObjectsOfType(kTextObject);
    EXPECT_EQ(PaintedAt({230, 200}), 0U);
    EXPECT_EQ(PaintedAt({215, 200}), outside);
    EXPECT_EQ(mData.GetExistingObjects(), (Objects{mData.GetPageBitmap(), &empty, &sticker}));

    Undo();
    EXPECT_TRUE(Painting() == before);
    EXPECT_EQ(mData.GetExistingObjects(), (Objects{mData.GetPageBitmap(), &empty, &text, &sticker}));
    Undo();
    EXPECT_EQ(PaintedAt({230, 200}), 0U);
}

TEST_F(PageEdit, NewObjectsStartInTheMiddleAndWalkRoundIt) {
    // Steps are counted in object sizes from the middle place, so {1, 0} is 40 to the right, at
    // (544, 343). Each box is added before the next is placed, so the following one has to move on
    // round the spiral.
    const Point kSteps[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {2, -1}};
    for (const Point step : kSteps) {
        Rect rect{0, 0, 40, 30};
        mData.PlaceNewObject(rect);
        EXPECT_EQ(rect, Rect::At({504 + 40 * step.x, 343 + 30 * step.y}, {40, 30}));
        AddBox(mData, kFlashObject, rect);
    }
}

TEST_F(PageEdit, ObjectWithoutRoomBesideTheLastStaysOnTheCanvas) {
    AddBox(mData, kFlashObject, {770, 200, 810, 230});
    // The rectangle is not added to the page, so all fifty rounds are placed against the same box
    // near the right edge.
    for (int round = 0; round < 50; ++round) {
        Rect rect{0, 0, 40, 30};
        mData.PlaceNewObject(rect);
        EXPECT_TRUE(kCanvas.Inset(20, 20).Contains(rect));
    }
    Rect wide{0, 0, 570, 30};
    mData.PlaceNewObject(wide);
    // The same middle as for the small boxes: 504 + 40 / 2 = 524, and 524 - 570 / 2 = 239.
    EXPECT_EQ(wide.TopLeft(), (Point{239, 343}));
}

}  // namespace
}  // namespace Tintora
