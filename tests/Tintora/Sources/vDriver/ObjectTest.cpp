/*
 * Checks how sprite objects are ordered, hidden, disposed of, hit and dragged. Objects get ids
 * from 11 upwards in the order they are made, which the tests rely on when they name them by
 * number. Changes are made directly on an object or through its id, and most show on the screen
 * only after the next Frame.
 */
#include "tests/Tintora/Sources/vDriver/SpriteFixture.h"

namespace Tintora {
namespace {

using testing::ElementsAre;
using Objects = SpriteFixture;

std::vector<int> Order() {
    std::vector<int> ids;
    for (const vObject* object : vdAllObjects()) ids.push_back(object->id);
    return ids;
}

TEST_F(Objects, AreLayeredFromBackToFront) {
    for (const std::uint32_t flags : {0U, vObject::kBackLayer, 0U, vObject::kBackLayer}) New(kStill, flags);
    EXPECT_THAT(Order(), ElementsAre(12, 14, 11, 13));
    // From 12, 14, 11, 13 the list becomes 13, 12, 14, 11, then 13, 14, 11, 12, and last 13, 11,
    // 14, 12.
    vdSetObjectLayer(13, false, vObject::kHeadId);
    vdSetObjectLayer(12, true, vObject::kTailId);
    vdSetObjectLayer(11, false, 14);
    EXPECT_THAT(Order(), ElementsAre(13, 11, 14, 12));
    vdRemoveObject(14);
    // The id freed by the removal is given out again.
    EXPECT_EQ(New(kStill).id, 14);
}

TEST_F(Objects, OnlyCountedHidingNests) {
    vObject& object = New(kStill, vObject::kStopAtEnd);
    Frame();
    for (const bool counted : {false, true}) {
        object.hide(true, counted);
        object.hide(true, counted);
        Frame();
        EXPECT_EQ(CelAt(kPlace), 0U);
        object.show(counted);
        Frame();
        // Two hides and one show leave a counted object still hidden, while a plain show undoes
        // any number of plain hides.
        EXPECT_EQ(CelAt(kPlace), counted ? 0U : kRed);
    }
}

TEST_F(Objects, DisposedDuringAFrameGoAtItsEndAndAreNotCalledAgain) {
    vObject& first = New(kStill);
    vObject& second = New(kStill);
    second.drawProc = [](vObject&) { ADD_FAILURE(); };
    first.completionProc = [](vObject& self, int) {
        vdRemoveObject(12);
        vObject::remove(&self);
        // Both are still listed inside the callback, because an object disposed of during a frame
        // stays until the frame ends.
        EXPECT_THAT(Order(), ElementsAre(11, 12));
    };
    Frame();
    EXPECT_THAT(Order(), ElementsAre());
}

TEST_F(Objects, MayDisposeOfThemselvesOutsideAFrame) {
    // The missing sequence sends its notice from within playAnimation, so the object is removed
    // while its own method is still running.
    New(kStill).playAnimation(999, [](vObject& self, int) { vObject::remove(&self); });
    Frame();
    EXPECT_THAT(Order(), ElementsAre());
}

TEST_F(Objects, HitTestsFindTheTopMatch) {
    vObject& lower = New(kStill, 5);
    vObject& upper = New(kStill, vObject::kMovableMark | 6);
    Frame();
    EXPECT_EQ(vdObjectAtPoint(kPlace), &upper);
    // The cel is 10 pixels wide, so an offset of 10 is the first column outside it.
    EXPECT_EQ(vdObjectAtPoint(kPlace + Point{10, 0}), nullptr);
    EXPECT_EQ(vdObjectAtPoint(kPlace, 6), nullptr);
    EXPECT_EQ(vdObjectAtPoint(kPlace, 6, true, true), &upper);
    EXPECT_EQ(vdObjectAtPointMatching(kPlace, 0, 0xFF, 6, true), &lower);

    upper.pixelHit = true;
    // The first pixel of this cel is clear, so with pixelHit the point falls through to the object
    // below; one pixel further on it hits.
    EXPECT_EQ(vdObjectAtPoint(kPlace), &lower);
    EXPECT_EQ(vdObjectAtPoint(kPlace + Point{1, 0}), &upper);
    upper.hide();
    EXPECT_EQ(vdObjectAtPoint(kPlace + Point{1, 0}), &lower);
    // The object's own test has the last word, even though it is hidden and its pixel here is
    // clear.
    upper.hitProc = [](vObject&, Point) { return true; };
    EXPECT_EQ(vdObjectAtPoint(kPlace), &upper);
}

TEST_F(Objects, DragsStayInsideTheirLimits) {
    const struct {
        Rect limits;
        Point pointer;
        Point expected;
    } cases[] = {
        {{100, 100, 200, 200}, {152, 162}, {150, 160}},
        {{100, 100, 200, 200}, {900, 1}, {190, 100}},
        {{100, 100, 200, 200}, {1, 700}, {100, 190}},
        {{100, 100, 105, 105}, {300, 300}, {100, 100}},
    };
    // The press grabs the object at 2, 2, so a pointer at 152, 162 puts its corner at 150, 160.
    // The far edge stops the corner at 200 - 10 = 190. Where the limits are smaller than the cel,
    // their top left corner wins.
    for (const auto& [limits, pointer, expected] : cases) {
        vObject& object = New(kStill);
        Frame();
        object.handleMouse(kPlace + Point{2, 2}, vObject::Mouse::kPress, 0, &limits);
        object.explicitDragPoint = pointer;
        Frame();
        EXPECT_EQ(CelAt(expected), kRed);
        EXPECT_EQ(object.bounds.TopLeft(), expected);
        EXPECT_EQ(CelAt(kPlace), 0U);
        vObject::remove(&object);
        // Removing an object in the middle of a drag must also end the drag.
        EXPECT_EQ(driver.dragCount, 0);
    }
}

TEST_F(Objects, ADraggedObjectStaysInFrontAndCanGoHome) {
    vObject& object = New(kStill, vObject::kBackLayer);
    New(kBlink);
    Frame();
    object.handleMouse(kPlace, vObject::Mouse::kPress, vObject::kDragReturnsAtEnd);
    New(kBlink);
    EXPECT_THAT(Order(), ElementsAre(12, 13, 11));
    object.explicitDragPoint = {400, 400};
    Frame();

    // The release does not end this drag, so the object stays where it was dropped until the next
    // press sends it home.
    EXPECT_FALSE(object.handleMouse({}, vObject::Mouse::kRelease, vObject::kDragSurvivesRelease));
    EXPECT_EQ(CelAt({400, 400}), kRed);
    EXPECT_TRUE(object.handleMouse({}, vObject::Mouse::kPress));
    Frame();
    EXPECT_EQ(CelAt({400, 400}), 0U);
    EXPECT_EQ(object.origin, kPlace);
    // The drag leaves no flags of its own behind.
    EXPECT_EQ(object.flags, vObject::kBackLayer);
}

}  // namespace
}  // namespace Tintora
