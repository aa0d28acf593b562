#pragma once

#include "Tintora/document/objects/RBitMapPageObject.h"

namespace Tintora {

class RBMP;

// A picture that lies on the page by itself, so that it can be dragged.
class RMoveableBMPPageObject final : public RBitMapPageObject {
public:
    RMoveableBMPPageObject(FourCC type, int id);
    RMoveableBMPPageObject(const RMoveableBMPPageObject& source);
    ~RMoveableBMPPageObject() override;

    // Null unless it is on the screen.
    RBMP* GetSprite() const { return mSprite.get(); }

    void LoadData(bool onScreen) override;
    void UnloadData() override;
    void Hide() override;
    void Show() override;

private:
    std::unique_ptr<RBMP> mSprite;
};

}  // namespace Tintora
