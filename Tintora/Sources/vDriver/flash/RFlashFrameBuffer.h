#pragma once

#include <memory>
#include <optional>

#include "Gravix/flash/rendering/swfRenderingContext.h"
#include "Gravix/graphics/dcTypes.h"

namespace Tintora {

// The values of the preference "RFlashRenderingType".
enum class FlashRenderingType { kPreferred = 0, kOpenGL = 1, kQuartz = 2 };

// The pixels that a Flash movie is drawn into, with the context that draws them. They hold the part of the movie that
// lies inside the buffer's rectangle, usually the canvas, and stay from one drawing to the next.
class RFlashFrameBuffer {
public:
    explicit RFlashFrameBuffer(const Rect& rect, FlashRenderingType type = FlashRenderingType::kPreferred);

    // Starts a pass in which `frame` lands on `pageRect`. Null when none of that is visible.
    swf::swfRenderingContext* BeginDraw(const swf::rect& frame, const Rect& pageRect, bool flipX, bool flipY);
    void EndDraw();
    void Clear();

    // With a clip rectangle the pixels go to its top left corner. kNoPort is the current port.
    bool BlitToPort(dcPortID port, std::optional<Rect> clip) const;
    // The last drawing as a premultiplied engine bitmap; empty when there is none.
    Bytes CopyPixels() const;
    // Premultiplied.
    PixelView GetPixels() const { return mPixels.View(); }
    bool NeedsRedraw(const Rect& from, const Rect& to) const;

private:
    Rect mRect;
    Rect mDrawnRect;
    platform::Image mPixels;
    std::unique_ptr<swf::swfRenderingContext> mContext;
};

}  // namespace Tintora
