/*
 * Takes objects out of a page by deleting them, flattening them into the painting or clearing the
 * picture, so that each edit can be undone. In each, the undo record is made before the objects go
 * and before the page is marked modified, because it keeps the page's state as it finds it.
 * Resetting the placer afterwards makes the next object it places begin a new ring.
 */
#include "Tintora/document/pages/RPageData.h"

#include <algorithm>

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/vDriver/vdScreen.h"
#include "Tintora/document/pages/PageScreen.h"
#include "Tintora/document/pages/UndoPage.h"

namespace Tintora {
namespace {

std::vector<RPageObject*> WithoutBitmaps(std::vector<RPageObject*> objects) {
    std::erase_if(objects, [](const RPageObject* object) { return object->GetType() == kBitmapObject; });
    return objects;
}

// Keeps those of `others` that overlap at least one of `objects` and are not among them.
std::vector<RPageObject*> InTheWayOf(const std::vector<RPageObject*>& objects, std::vector<RPageObject*> others) {
    std::erase_if(others, [&](const RPageObject* other) {
        const auto overlaps = [&](const RPageObject* object) {
            return object->GetScreenRect().Intersects(other->GetScreenRect());
        };
        return std::ranges::find(objects, other) != objects.end() || std::ranges::none_of(objects, overlaps);
    });
    return others;
}

}  // namespace

Status RPageData::DeleteObject(RPageObject& object, bool keepModified) {
    if (object.GetType() == kBitmapObject) return kNoError;
    PageScreen::DropEditFrame();
    if (!Contains(object)) return kNotInPage;

    // Deleting an object that is already removed succeeds too, but records nothing, so the pending
    // undo stays.
    if (!IsRemoved(object)) {
        mUndo->Record(PageAction::kDeleteOne, {&object});
        HideAndRemove(object);
        if (!keepModified) SetModified(true);
    }
    PageScreen::DropEditFrame();
    PageScreen::ObjectsChanged();
    mPlacer.Reset();
    return kNoError;
}

void RPageData::DeleteAllObjects() {
    const std::vector<RPageObject*> objects = WithoutBitmaps(GetLiveObjects());
    mUndo->Record(PageAction::kDeleteAll, objects);
    for (RPageObject* object : objects) HideAndRemove(*object);
    if (!objects.empty()) SetModified(true);
    PageScreen::ObjectsChanged();
    mPlacer.Reset();
}

Status RPageData::FlattenObject(RPageObject& object) {
    if (object.GetType() == kBitmapObject) return kNoError;
    if (!Contains(object) || IsRemoved(object)) return kNotInPage;
    PurgeRemoved();
    Flatten(PageAction::kFlattenOne, {&object});
    return kNoError;
}

void RPageData::FlattenObjectsOfType(FourCC type) {
    Flatten(PageAction::kFlattenType, WithoutBitmaps(GetLiveObjects(type)));
}

void RPageData::Flatten(PageAction action, std::vector<RPageObject*> objects) {
    // Objects that cannot be prepared drop out before the record is made; otherwise an undo would
    // toggle objects that had stayed in the page.
    std::erase_if(objects, [](RPageObject* object) { return !object->PrepareToFlatten(); });
    const Rect canvas = PageScreen::CanvasRect();
    Rect area;
    // Parts outside the canvas do not count: on a canvas 640 wide from x 0, an object from x 600
    // to 700 adds 600 to 640.
    for (const RPageObject* object : objects) area = area.Union(object->GetScreenRect().Intersection(canvas));
    // This also copies the backdrop under `area` for the undo, so it must precede the drawing
    // below.
    mUndo->Record(action, objects, area);
    if (objects.empty()) return;

    if (action == PageAction::kFlattenOne) PageScreen::TellPanel(PageObjectMessage::kObjectWent, *objects.front());
    const bool framesDropped = PageScreen::DropPanelFrames();

    // With the others out of the way, a composed frame shows just these objects over the painting.
    const std::vector<RPageObject*> inTheWay = InTheWayOf(objects, GetLiveObjects());
    for (RPageObject* other : inTheWay) other->Hide();
    vdInvalRect(area);
    vdUpdateScreen();

    for (RPageObject* object : objects) {
        const Rect rect = object->GetScreenRect();
        const Rect onCanvas = rect.Intersection(canvas);
        // Taken out before it is drawn, so that it is no longer on screen as an object when its
        // image enters the painting. It is still used afterwards, so removal from the list must
        // not destroy it.
        HideAndRemove(*object);
        const dcPortScope frame(PageScreen::FramePort());
        object->DrawFlattened(rect);
        (void)dcCopyBits(PageScreen::BackdropPort(), PageScreen::FramePort(), onCanvas, onCanvas);
    }
    SetModified(true);

    for (RPageObject* other : inTheWay) other->Show();
    PageScreen::ObjectsChanged();
    if (framesDropped) PageScreen::RebuildPanelFrames();
    mPlacer.Reset();
}

Rect RPageData::RecordBitmapChange(const Rect& rect, PageAction action) {
    const Rect area = rect.IsEmpty() ? PageScreen::CanvasRect() : rect;
    (void)dcCopyBits(PageScreen::UndoPort(), PageScreen::BackdropPort(), area, area);
    // The page is marked changed below, so a painting that cannot be had now is taken by the next save or export,
    // which tell the child when it cannot.
    (void)UpdateBitmapFromCanvas(false);
    const bool clears = action == PageAction::kClearPicture;
    // A clear takes the objects out as well, so it records them; other painting changes leave them
    // in the page.
    mUndo->Record(action, clears ? WithoutBitmaps(GetLiveObjects()) : std::vector<RPageObject*>{}, area);
    SetModified(true);
    return area;
}

void RPageData::ClearPicture(const Rect& rect) {
    RecordBitmapChange(rect, PageAction::kClearPicture);
    for (RPageObject* object : WithoutBitmaps(GetLiveObjects())) HideAndRemove(*object);
    // Must follow the recording, which sets this flag back to false. Undo reads it to decide
    // whether to rebuild the frames.
    mUndo->SetFramesDropped(PageScreen::DropPanelFrames());
    PageScreen::ObjectsChanged();
    mPlacer.Reset();
}

void RPageData::HideAndRemove(RPageObject& object) {
    object.Hide();
    RemoveFromList(object);
}

}  // namespace Tintora
