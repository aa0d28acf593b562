#include "Tintora/document/objects/RBMP.h"

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/vDriver/images/ImageBlocks.h"
#include "Tintora/Sources/vDriver/vObject.h"
#include "Tintora/document/objects/RPageObject.h"
#include "Tintora/document/pages/PageScreen.h"

namespace Tintora {

RBMP::RBMP(RPageObject& object)
    : mObject(object),
      mImage(DecodeImage(memBytes(object.GetData()))),
      mSprite(
          Rect::At(object.GetRect().TopLeft(), mImage.GetSize()),
          [this] {
              const dcClipScope clip(PageScreen::CanvasRect());
              DrawInRect(mSprite.GetBounds());
          },
          vObject::kMovableMark) {
    if (vObject* sprite = mSprite.Get()) {
        sprite->origin = mSprite.GetBounds().TopLeft();
        sprite->preDrawProc = [this](vObject&, dcRegion&) { FollowSprite(); };
    }
}

void RBMP::DrawInRect(const Rect& rect) const {
    if (!mImage.IsEmpty()) dcDrawImage({mImage.View(), platform::AlphaKind::kStraight}, rect);
}

void RBMP::FollowSprite() {
    const Rect moved = mSprite.GetBounds().MovedTo(mSprite.Get()->origin);
    if (moved == mSprite.GetBounds()) return;
    mSprite.SetBounds(moved);
    mObject.SetRect(moved);
    mObject.SetModified(true);
}

}  // namespace Tintora
