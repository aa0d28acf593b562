/*
 * Gives a bitmap page object a sprite on the screen: loading for the screen has the shared bitmap
 * keeper make it, unloading hands it back, and hiding or showing the object does the same to the
 * sprite.
 */
#include "Tintora/document/objects/RMoveableBMPPageObject.h"

#include "Tintora/Sources/vDriver/vObject.h"
#include "Tintora/document/objects/RBMP.h"

namespace Tintora {

RMoveableBMPPageObject::RMoveableBMPPageObject(FourCC type, int id) : RBitMapPageObject(type, id) {}

RMoveableBMPPageObject::RMoveableBMPPageObject(const RMoveableBMPPageObject& source) : RBitMapPageObject(source) {}

RMoveableBMPPageObject::~RMoveableBMPPageObject() = default;

void RMoveableBMPPageObject::LoadData(bool onScreen) {
    RBitMapPageObject::LoadData(onScreen);
    // An object first loaded off the screen gets its sprite here on a later load.
    if (mLoaded && onScreen && !mSprite) mSprite = GetSharedMovableBitmap().CreateSprite(*this);
}

void RMoveableBMPPageObject::UnloadData() {
    GetSharedMovableBitmap().DestroySprite(mSprite);
    RBitMapPageObject::UnloadData();
}

void RMoveableBMPPageObject::Hide() {
    RPageObject::Hide();
    if (mSprite && mSprite->sprite.Get()) mSprite->sprite.Get()->hide();
}

void RMoveableBMPPageObject::Show() {
    RPageObject::Show();
    if (mSprite && mSprite->sprite.Get()) mSprite->sprite.Get()->show();
}

}  // namespace Tintora
