#pragma once

#include <memory>

#include "Tintora/Sources/vDriver/RDrawnSprite.h"
#include "platform/graphics/Image.h"

namespace Tintora {

class RPageObject;

// What is kept of one movable bitmap while it is on the screen. Its page object holds it.
struct MovableBitmapRecord {
    MovableBitmapRecord(RPageObject& owner, platform::Image picture);

    RPageObject& object;
    platform::Image image;
    RDrawnSprite sprite;
};

// Gives each movable bitmap a screen object that the child can drag, draws its picture, and moves the page object
// where its screen object was dragged. There is one, shared by them all.
class RBMP {
public:
    virtual ~RBMP() = default;

    std::unique_ptr<MovableBitmapRecord> CreateSprite(RPageObject& object) const;
    void DestroySprite(std::unique_ptr<MovableBitmapRecord>& record) const;

    // Into the current port: at the picture's own size, or scaled into `rect`.
    virtual void DrawAt(const MovableBitmapRecord& record, Point at) const;
    void DrawInRect(const MovableBitmapRecord& record, const Rect& rect) const;
};

RBMP& GetSharedMovableBitmap();

// The procedures of a movable bitmap's screen object.
void MovableBitmapDraw(const MovableBitmapRecord& record);
void MovableBitmapPreDraw(MovableBitmapRecord& record);

}  // namespace Tintora
