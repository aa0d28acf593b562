#pragma once

// The page model's view of the screen: where the painting is, and who must hear that a page has changed. The calls
// for the easel do nothing while another screen is showing.

#include <functional>

#include "Gravix/graphics/dcTypes.h"
#include "Gravix/resources/memory/memory.h"

namespace Tintora {

class RPageData;
class RPageObject;

// What a page tells the easel's open panel, with the object as the parameter.
enum class PageObjectMessage { kObjectIsBack = 1250, kObjectWent = 1251 };

namespace PageScreen {

// The canvas of the sprite engine's backdrop, where the painting lies under the objects.
OwnedHandle CaptureBackdrop();

// What the screens above the model answer and do for it, which the application fills in at start-up. Until then no
// screen is showing.
struct Host {
    std::function<bool()> easelShowing = [] { return false; };
    std::function<bool()> pickerShowing = [] { return false; };
    // The page that the easel shows; null without one.
    std::function<const RPageData*()> easelPage = [] { return nullptr; };
    // The painting that the easel holds, without what is drawn over it; see CapturePainting. Without the easel, as
    // in a screen in memory, the sprite engine's backdrop holds it.
    std::function<OwnedHandle()> painting = CaptureBackdrop;
    // The easel's copy of the painting as it was before the last change.
    std::function<dcPortID()> undoPort = [] { return kNoPort; };
    std::function<void()> dropEditFrame = [] {};
    std::function<void()> objectsChanged = [] {};
    // The easel's open panel, and its frames round the objects of the page.
    std::function<bool()> hasPanel = [] { return false; };
    std::function<bool()> soundPanelOpen = [] { return false; };
    std::function<void(const RPageObject& object)> forgetObject = [](const RPageObject&) {};
    std::function<void(PageObjectMessage message, RPageObject& object)> tellPanel = [](PageObjectMessage,
                                                                                       RPageObject&) {};
    std::function<bool()> dropPanelFrames = [] { return false; };
    std::function<void()> rebuildPanelFrames = [] {};
};
Host& GetHost();

Rect CanvasRect();
// Holds the painting, without the objects over it.
dcPortID BackdropPort();
// Where frames are composed; free for other uses until its area is marked for redrawing.
dcPortID FramePort();
// Holds the painting as it was before the last change; kNoPort without the easel.
dcPortID UndoPort();

// The area as a lossless 32-bit image block; null on failure.
OwnedHandle CaptureExactly(dcPortID port, const Rect& area);
// The painting of the canvas as a lossless image block, without the objects, hints, frames or a tool's feedback over
// it; null when it cannot be had. The one way a page takes its painting from the screen: the save and every copy of
// the canvas into the page come here.
OwnedHandle CapturePainting();
Size GetImageSize(memHandle image);
// Stretches an image block over the canvas; paints the canvas white for null.
void DrawPainting(memHandle picture, dcPortID port);

bool IsEaselShowing();
bool IsPickerShowing();
// Whether the backdrop holds this page's painting.
bool IsOnEasel(const RPageData& page);

void DropEditFrame();
void ObjectsChanged();

bool HasPanel();
bool IsSoundPanelOpen();
// Removes any frame of an object that is about to be destroyed.
void ForgetObject(const RPageObject& object);
// The panel's frames follow first.
void TellPanel(PageObjectMessage message, RPageObject& object);
// Answers whether there were frames.
bool DropPanelFrames();
void RebuildPanelFrames();

}  // namespace PageScreen

}  // namespace Tintora
