#pragma once

#include "Tintora/document/objects/RPageObject.h"

namespace Tintora {

// A picture, kept as an image block: a page's painting, its composite image or a library's background.
class RBitMapPageObject : public RPageObject {
public:
    RBitMapPageObject(FourCC type, int id) : RPageObject(type, id) {}
    RBitMapPageObject(const RBitMapPageObject&) = default;

    // Marks the object modified.
    OwnedHandle SetMedia(OwnedHandle picture) override;
    void LoadData(bool onScreen) override;
    void UnloadData() override;
    bool IsDataDamaged() const override;
    // A page always keeps its painting, so it never counts as deleted.
    void Hide() override {}

    // Replaces a picture in memory by the painting on the screen (PageScreen::CapturePainting). False when the
    // painting could not be had, and the picture stays as it was.
    [[nodiscard]] bool CaptureFromCanvas();
};

}  // namespace Tintora
