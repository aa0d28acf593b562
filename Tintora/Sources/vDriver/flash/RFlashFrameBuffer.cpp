/*
 * Draws a movie's frame into an image as large as the visible part of the movie, and puts that
 * image on a port. BeginDraw sizes the image, attaches it to the context and sets the matrix;
 * EndDraw belongs after it only when it gave a context. Blitting and copying go by mDrawnRect, the
 * visible part in page coordinates, which stays empty after a pass that could not begin.
 */
#include "Tintora/Sources/vDriver/flash/RFlashFrameBuffer.h"

#include "Gravix/graphics/bitmaps/dcBitmapBuilder.h"
#include "Gravix/graphics/dcGraphics.h"
#include "platform/files/Preferences.h"

namespace Tintora {

RFlashFrameBuffer::RFlashFrameBuffer(const Rect& rect, FlashRenderingType type) : mRect(rect) {
    const platform::Preferences& preferences = platform::Preferences::Shared();
    if (type == FlashRenderingType::kPreferred)
        type = static_cast<FlashRenderingType>(preferences.Get("RFlashRenderingType").AsInt());
    // Only kOpenGL is tested for, so a preference of 0 or an unknown number ends at Quartz.
    mContext =
        type == FlashRenderingType::kOpenGL ? swf::createOpenGLRenderingContext() : swf::createQuartzRenderingContext();
    mContext->features = preferences.Get("RFlashRenderingFeatures").AsInt();
}

swf::swfRenderingContext* RFlashFrameBuffer::BeginDraw(const swf::rect& frame, const Rect& pageRect, bool flipX,
                                                       bool flipY) {
    mDrawnRect = {};
    const Rect visible = pageRect.Intersection(mRect);
    if (visible.IsEmpty() || frame.width() == 0 || frame.height() == 0) return nullptr;
    // A failed attachment empties the image, so its size differs again and the next pass makes a
    // new attempt.
    if (visible.GetSize() != mPixels.GetSize()) {
        mPixels = platform::Image(visible.GetSize());
        if (mContext->attachGWorld(mPixels.View()) != kNoError) mPixels = {};
    }
    if (mPixels.IsEmpty() || !mContext->beginDraw({visible.left, visible.top, visible.right, visible.bottom}))
        return nullptr;

    const double sx = (flipX ? -1 : 1) * pageRect.Width() / frame.width();
    const double sy = (flipY ? -1 : 1) * pageRect.Height() / frame.height();
    // The offset puts the frame's first edge on the page's left edge, or on the right one when
    // flipped, as a negative scale runs leftwards from there.
    mContext->concatFloatMatrix({sx, 0, 0, sy, (flipX ? pageRect.right : pageRect.left) - sx * frame.xmin,
                                 (flipY ? pageRect.bottom : pageRect.top) - sy * frame.ymin});
    mDrawnRect = visible;
    return mContext.get();
}

void RFlashFrameBuffer::EndDraw() {
    mContext->endDraw();
}

void RFlashFrameBuffer::Clear() {
    mPixels.View().Fill(0);
}

bool RFlashFrameBuffer::BlitToPort(dcPortID port, std::optional<Rect> clip) const {
    const Rect placed = clip ? mDrawnRect.MovedTo(clip->TopLeft()).Intersection(*clip) : mDrawnRect;
    if (placed.IsEmpty()) return false;
    const dcPortScope drawing(port == kNoPort ? dcGetCurrentPort() : port);
    const PixelView shown = mPixels.View().Crop(Rect::OfSize(placed.GetSize()));
    return dcDrawImage({shown, platform::AlphaKind::kPremultiplied}, placed) == kNoError;
}

Bytes RFlashFrameBuffer::CopyPixels() const {
    return mDrawnRect.IsEmpty() ? Bytes() : dcBuildBitmap(mPixels.View(), true);
}

// A movie that moves wholly inside the buffer at the same size keeps valid pixels; the next
// BeginDraw just moves mDrawnRect.
bool RFlashFrameBuffer::NeedsRedraw(const Rect& from, const Rect& to) const {
    return !mRect.Contains(from) || !mRect.Contains(to) || from.GetSize() != to.GetSize();
}

}  // namespace Tintora
