/*
 * Puts a movable bitmap on the screen and carries a drag back into its page object. CreateSprite
 * decodes the picture into a record and gives the driver two calls: one draws it, clipped to the
 * canvas, the other first takes over the origin that a drag has changed. Both calls hold the
 * record's address, so it must not move while its sprite lives.
 */
#include "Tintora/document/objects/RBMP.h"

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/vDriver/images/ImageBlocks.h"
#include "Tintora/Sources/vDriver/vObject.h"
#include "Tintora/document/objects/RPageObject.h"
#include "Tintora/document/pages/PageScreen.h"

namespace Tintora {

// `sprite` asks `image` for its size, so `image` has to stay declared before it in the struct.
MovableBitmapRecord::MovableBitmapRecord(RPageObject& owner, platform::Image picture)
    : object(owner),
      image(std::move(picture)),
      sprite(
          Rect::At(owner.GetRect().TopLeft(), image.GetSize()), [this] { MovableBitmapDraw(*this); },
          vObject::kMovableMark) {}

std::unique_ptr<MovableBitmapRecord> RBMP::CreateSprite(RPageObject& object) const {
    auto record = std::make_unique<MovableBitmapRecord>(object, DecodeImage(memBytes(object.GetData())));
    if (vObject* sprite = record->sprite.Get()) {
        sprite->origin = record->sprite.GetBounds().TopLeft();
        // The driver runs this after each step of a drag, too.
        sprite->preDrawProc = [shown = record.get()](vObject&, dcRegion&) { MovableBitmapPreDraw(*shown); };
    }
    return record;
}

void RBMP::DestroySprite(std::unique_ptr<MovableBitmapRecord>& record) const {
    record.reset();
}

void RBMP::DrawAt(const MovableBitmapRecord& record, Point at) const {
    DrawInRect(record, Rect::At(at, record.image.GetSize()));
}

void RBMP::DrawInRect(const MovableBitmapRecord& record, const Rect& rect) const {
    if (!record.image.IsEmpty()) (void)dcDrawImage({record.image.View(), platform::AlphaKind::kStraight}, rect);
}

RBMP& GetSharedMovableBitmap() {
    static RBMP shared;
    return shared;
}

void MovableBitmapDraw(const MovableBitmapRecord& record) {
    const dcClipScope clip(PageScreen::CanvasRect());
    GetSharedMovableBitmap().DrawAt(record, record.sprite.GetBounds().TopLeft());
}

void MovableBitmapPreDraw(MovableBitmapRecord& record) {
    const Rect moved = record.sprite.GetBounds().MovedTo(record.sprite.Get()->origin);
    // Runs before drawings without a drag too; leaving here keeps an unmoved object from being
    // marked modified.
    if (moved == record.sprite.GetBounds()) return;
    record.sprite.SetBounds(moved);
    record.object.SetRect(moved);
    record.object.SetModified(true);
}

}  // namespace Tintora
