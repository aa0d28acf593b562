// A floating piece of the painting: a shape, hatched while it rests, that the child drags about. The first drag lifts
// its pixels off the painting, and a press elsewhere paints them back where it then lies. Its maker owns it.
#pragma once

#include <optional>

#include "Gravix/graphics/dcScopes.h"
#include "Tintora/application/RInputObject.h"
#include "Tintora/application/messaging/RSender.h"
#include "platform/graphics/Image.h"

namespace Tintora {

class RHotSpotItem;
class RHotSpotList;
class vObject;

// What a clip tells its listener.
enum class ClipMessage {
    kMoved = 22353,     // The short parameter is a ClipEvent.
    kSelected = 22354,  // The short parameter says whether there is something to copy.
};

enum class ClipEvent { kDropped = -1, kAtRest = 1, kDragBegan = 2, kPressedOutside = 3 };

class RGraphicClip : public RInputObject, public RSender {
public:
    // `listener` may be null. A `held` clip is already off the painting, so that dragging it leaves no hole.
    RGraphicClip(CListener* listener, bool held);
    // Drops the clip.
    ~RGraphicClip() override;

    // Shows the clip over `region`, or over all of `limits` when that is empty. Without an `image` block its pixels are
    // those of the painting. A press on an item of `hotSpots`, which may be null, leaves the clip alone.
    void SetContent(ByteSpan image, const dcRegion& region, const Rect& limits, RHotSpotList* hotSpots);
    // As near as its limits allow.
    void CenterOn(Point point);
    // False once it has been dropped.
    bool IsFloating() const { return mSpriteID != 0; }
    const Rect& GetBounds() const { return mRegion.bounds(); }
    // Transparent white outside the shape.
    platform::Image CopyPixels() const;

    void EraseUnder();
    // Paints the pixels, if it has lifted any, and lets go of everything.
    void Drop();
    // Lets go without painting.
    void Discard();

    bool MouseDown(const MousePress& press) override;
    bool MouseMoved(Point point) override;
    bool MouseUp(Point point) override;
    void NoteHandledEvent(const InputEvent& event) override;

private:
    // The shape, or all of `limits` when it is empty, within which it is then dragged.
    void SetRegion(const dcRegion& region, const Rect& limits);
    void MakeSprite();
    void MakeHotSpot();
    void DisposeHotSpot();
    void PlaceRegion(Point topLeft);
    void Lift();
    void StartDrag(const MousePress& press);
    void Tell(ClipMessage message, int shortParam);

    // As big as the region, with its corner at (0, 0).
    dcOwnedPort CreatePixelPort() const;

    void SpriteFrame(vObject& sprite);
    // Into the current port, hatched while it rests.
    void DrawSprite() const;
    // Into a port in which the clip has its place on the screen.
    void DrawInto(dcPortID port) const;
    void DrawHatch() const;

    dcRegion mRegion;
    dcOwnedPort mPixelPort;  // None while the pixels are still only in the painting.
    Rect mDragLimits;
    int mSpriteID = 0;
    RHotSpotList* mHotSpots = nullptr;
    RHotSpotItem* mHotSpot = nullptr;
    bool mHeld = false;
    std::optional<Point> mGrabOffset;  // During a drag, from the top left corner to the pointer.
    double mHatchPhase = 0;
};

}  // namespace Tintora
