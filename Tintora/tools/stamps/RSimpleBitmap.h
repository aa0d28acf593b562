// The base of the tools that stamp a picture at the pointer, ten times a second while the button is held. Their panels
// make them and give them their picture.
#pragma once

#include <optional>

#include "Tintora/tools/framework/RTool.h"

namespace Tintora {

class RSimpleBitmap : public RTool {
public:
    RSimpleBitmap() : RTool(tool::kSimpleBitmap) {}

    // Copies an engine bitmap. Its white, or its transparent parts if it has alpha, are not stamped. A blank picture is
    // refused.
    virtual void SetStampBitmap(ByteSpan picture);

    void SetSize(int size) override;
    void MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) override;
    void Track(Point point, dcRegion& dirty) override;
    void MouseDrag(Point point, dcRegion& dirty) override;
    void PaintAt(int x, int y, dcRegion& dirty) override;

protected:
    // The sizes are steps of enlargement: once, twice and four times.
    void InitSizes() override { mSizePresets = {0, 1, 2}; }
    void OpenContents() override {}

    virtual Size GetStampSize() const;
    // Into the current port, which is already clipped.
    virtual void DrawStamp(const Rect& rect);
    Rect GetStampRect(Point center) const;

    platform::Image mPicture;  // With straight alpha.

private:
    std::optional<std::uint32_t> mLastStampTime;
};

}  // namespace Tintora
