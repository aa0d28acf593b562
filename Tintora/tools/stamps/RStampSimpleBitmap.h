// The rubber stamp. While it is in the child's hand it shows its picture under the pointer.
#pragma once

#include <functional>

#include "Tintora/tools/stamps/RSimpleBitmap.h"

namespace Tintora {

class RStampSimpleBitmap : public RSimpleBitmap {
public:
    // Its feedback is the preview, whatever picture is asked for.
    RStampSimpleBitmap();

    // After a blank picture nothing is stamped.
    void SetStampBitmap(ByteSpan picture) override;
    // While the preview stands in for the pointer, this makes the pointer a dot; its panel gives it, for the canvas.
    void SetDotPointer(std::function<void()> showDot) { mShowDotPointer = std::move(showDot); }

    void PaintAt(int x, int y, dcRegion& dirty) override;
    bool MouseUp(Point point, dcRegion& dirty) override;

protected:
    void InitSizes() override { mSizePresets = {32, 64, 128}; }
    void OnLockChanged(bool wasLocked) override;
    // Only a picture whose sides are both among the sizes follows the size chosen.
    Size GetStampSize() const override;

private:
    // Empty while there is nothing to show.
    Rect GetPreviewRect() const;
    void DrawPreview(const Rect& where);

    std::function<void()> mShowDotPointer;
};

}  // namespace Tintora
