#include "Tintora/document/objects/RMoveableBMPPageObject.h"

#include "Tintora/Sources/vDriver/vObject.h"
#include "Tintora/document/objects/RBMP.h"

namespace Tintora {

RMoveableBMPPageObject::RMoveableBMPPageObject(FourCC type, int id) : RBitMapPageObject(type, id) {}

RMoveableBMPPageObject::RMoveableBMPPageObject(const RMoveableBMPPageObject& source) : RBitMapPageObject(source) {}

RMoveableBMPPageObject::~RMoveableBMPPageObject() = default;

void RMoveableBMPPageObject::LoadData(bool onScreen) {
    RBitMapPageObject::LoadData(onScreen);
    if (mLoaded && onScreen && !mSprite) mSprite = std::make_unique<RBMP>(*this);
}

void RMoveableBMPPageObject::UnloadData() {
    mSprite.reset();
    RBitMapPageObject::UnloadData();
}

void RMoveableBMPPageObject::Hide() {
    RPageObject::Hide();
    if (mSprite && mSprite->GetSprite()) mSprite->GetSprite()->hide();
}

void RMoveableBMPPageObject::Show() {
    RPageObject::Show();
    if (mSprite && mSprite->GetSprite()) mSprite->GetSprite()->show();
}

}  // namespace Tintora
