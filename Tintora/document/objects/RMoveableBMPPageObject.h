#pragma once

#include "Tintora/document/objects/RBitMapPageObject.h"

namespace Tintora {

struct MovableBitmapRecord;

// A picture that lies on the page by itself, so that it can be dragged.
class RMoveableBMPPageObject final : public RBitMapPageObject {
public:
    RMoveableBMPPageObject(FourCC type, int id);
    RMoveableBMPPageObject(const RMoveableBMPPageObject& source);
    ~RMoveableBMPPageObject() override;

    // Null unless it is on the screen.
    MovableBitmapRecord* GetSprite() const { return mSprite.get(); }

    void LoadData(bool onScreen) override;
    void UnloadData() override;
    void Hide() override;
    void Show() override;

private:
    std::unique_ptr<MovableBitmapRecord> mSprite;
};

}  // namespace Tintora
