#pragma once

// The graphics-port API, and the one header that drawing code needs. A port is a window, a block of off-screen pixels
// or a printed page, named by an id. It is locked, selected, drawn into, unlocked and closed; dcScopes.h does that by
// scope. Calls without an id act on the current port, in its logical coordinates. All of it is for the main thread.
//
// Whatever is painted in a colour gets alpha 255, copies keep the alpha bytes, and a new port is all zeros.

#include <optional>
#include <span>

#include "Gravix/graphics/bitmaps/dcBitmap.h"
#include "Gravix/graphics/dcRegion.h"
#include "Gravix/graphics/dcScopes.h"
#include "Gravix/graphics/dcTypes.h"
#include "Gravix/graphics/text/dcText.h"
#include "platform/graphics/Image.h"

namespace platform {
class Canvas;
class Window;
}  // namespace platform

// Ports. Creating one gives kNoPort on failure.

// `rect` is the port's place in the window's pixels. The window must outlive the port.
dcPortID dcCreateWindowPort(const Rect& rect, platform::Window* window);
// Depth 8, 16 or 32; 0 for the screen's. `pixels`, when given, are host-order rows without padding that must outlive
// the port.
dcPortID dcCreateMemoryPort(int width, int height, int depth = 0, MutableByteSpan pixels = {});
// Refused while the port is current or locked.
[[nodiscard]] Status dcClosePort(dcPortID port);
[[nodiscard]] Status dcLockPort(dcPortID port);
// The last unlock of the current port leaves no port current.
[[nodiscard]] Status dcUnlockPort(dcPortID port);
// Gives the port that was current, or -1 when `port` is neither a locked port nor kNoPort.
dcPortID dcSelectPort(dcPortID port);
dcPortID dcGetCurrentPort();

[[nodiscard]] Status dcGetPortRect(Rect& rect);
[[nodiscard]] Status dcSetPortRect(const Rect& rect);
// The logical point that lies at the port rectangle's top left corner.
[[nodiscard]] Status dcSetOrigin(int x, int y);
[[nodiscard]] Status dcGetOrigin(Point& origin);
// Stretches this many logical units over the port rectangle; 0 leaves an axis unscaled.
[[nodiscard]] Status dcSetLogicalSize(int width, int height);
// kDcBadPort without a current port.
int dcGetPortDepth();
// The rectangle of any port; empty for a bad id.
Rect dcPortRect(dcPortID port);

// Clipping.

[[nodiscard]] Status dcClipRect(const Rect& rect);
[[nodiscard]] Status dcClipToRegion(const dcRegion& region);
[[nodiscard]] Status dcSetClipRect(const Rect& rect);
[[nodiscard]] Status dcSetClipRegion(const dcRegion& region);
// Installs `region` and gives back the clip that it replaces.
dcRegion dcSwapClipRegion(dcRegion region);
[[nodiscard]] Status dcGetClipRegion(dcRegion& region);
[[nodiscard]] Status dcBeginUpdate();
[[nodiscard]] Status dcEndUpdate();

// Pen and colours. The setters give the previous value.

// The position read is always 0, 0.
[[nodiscard]] Status dcGetPenState(dcPenState& pen);
[[nodiscard]] Status dcSetPenState(const dcPenState& pen);
dcColor dcSetPenColor(const dcColor& color);
dcMode dcSetPenMode(dcMode mode);
int dcSetPenSize(int size);
// Drawing with the pen makes its colour the foreground colour.
dcColor dcGetForeColor();
dcColor dcSetForeColor(const dcColor& color);
dcColor dcSetBackColor(const dcColor& color);

// Shapes, with hard edges. For smooth ones see dcCanvasScope.

[[nodiscard]] Status dcEraseRect(const Rect& rect);
[[nodiscard]] Status dcFrameRect(const Rect& rect, const dcPattern* pattern = nullptr);
[[nodiscard]] Status dcFrameOval(const Rect& rect);
[[nodiscard]] Status dcInvertRect(const Rect& rect);
[[nodiscard]] Status dcInvertOval(const Rect& rect);
[[nodiscard]] Status dcPaintRect(const Rect& rect, const dcColor& color, dcMode mode = dcMode::kCopy);
[[nodiscard]] Status dcPaintOval(const Rect& rect, const dcColor& color, dcMode mode = dcMode::kCopy);
[[nodiscard]] Status dcMoveTo(int x, int y);
[[nodiscard]] Status dcLineTo(int x, int y);
// A dotted line, dots of 2 by 2 pixels every 4, that starts at x1 on the first of `rows`, runs across `clip` and
// ends at x2 on the last; no dot reaches past the clip's sides.
[[nodiscard]] Status dcDrawDottedRows(int x1, int x2, std::span<const int> rows, const Rect& clip,
                                      const dcColor& color);
// Black outside the port and below 16 bits.
dcColor dcGetPixel(int x, int y);
[[nodiscard]] Status dcSetPixel(int x, int y, const dcColor& color);
[[nodiscard]] Status dcScrollRect(const Rect& rect, int dx, int dy, dcRegion* update = nullptr);

// Pixels and copies.

// Stored (big-endian) rows in any unpacked format of dcBitmap.h.
[[nodiscard]] Status dcDrawPixels(int width, int height, int rowBytes, unsigned format, ByteSpan pixels, int x, int y,
                                  dcMode mode);
[[nodiscard]] Status dcDrawPixelsWithFlags(int width, int height, int rowBytes, unsigned format, ByteSpan pixels, int x,
                                           int y, dcMode mode, unsigned flags);
[[nodiscard]] Status dcDrawPixelsInRect(int width, int height, int rowBytes, unsigned format, ByteSpan pixels,
                                        const Rect& rect, dcMode mode, unsigned flags = 0);
// Host-order pixels, scaled into `rect` as by dcCopyBits().
[[nodiscard]] Status dcDrawPixelMap(const dcPixelMap& pixels, const Rect& rect, dcMode mode = dcMode::kCopy);
// Host-order pixels, scaled smoothly into `rect` and blended by their alpha.
[[nodiscard]] Status dcDrawImage(const platform::ImageView& image, const Rect& rect);

// Neither port need be current or locked, and they may be the same. A plain copy that shrinks averages its pixels;
// any other change of size repeats or drops them.
[[nodiscard]] Status dcCopyBits(dcPortID destination, dcPortID source, const Rect& destinationRect,
                                const Rect& sourceRect, dcMode mode = dcMode::kCopy);
// The flags do not turn the picture over.
[[nodiscard]] Status dcCopyBitsScaled(dcPortID destination, dcPortID source, const Rect& destinationRect,
                                      const Rect& sourceRect, dcMode mode, unsigned flags);
// For 32-bit ports: shows all of `source` stretched smoothly over `destinationRect`, redoing only what depends on
// `changed` of the source. Pieces presented at different times meet without seams.
[[nodiscard]] Status dcPresentScaled(dcPortID destination, dcPortID source, const Rect& destinationRect,
                                     const Rect& changed);

// Direct access. A memory port's pixels never move, and a window shows the changes when the access ends.

[[nodiscard]] Status dcLockPixels(dcPixelAccess& access);
[[nodiscard]] Status dcUnlockPixels(dcPixelAccess& access);
// The pixels of any port, regardless of origin and clip; empty for a bad id or a printer.
dcPixelMap dcGetPixelMap(dcPortID port);
// The same for a 32-bit port.
PixelView dcGetPixels(dcPortID port);
// The pixels of a locked port, for drawing by other means; empty on failure.
dcPixelMap dcBeginQuickDraw(dcPortID port);
[[nodiscard]] Status dcEndQuickDraw(dcPortID port);
// A canvas in the port's pixel coordinates (y downwards), with the port's clip when asked; null on failure.
platform::Canvas* dcBeginCGContext(dcPortID port, bool clip = true);
[[nodiscard]] Status dcEndCGContext(dcPortID port, platform::Canvas* canvas);
// The live pixels of a 32-bit memory port as a picture for a canvas, premultiplied or opaque.
std::optional<platform::ImageView> dcCreateCGImage(dcPortID port, bool alpha);

// The mouse. Both need a current port.

enum class dcTrackResult { kMouseDown = 1, kMouseUp = 2, kDragged = 5 };

// In screen coordinates.
[[nodiscard]] Status dcGetMouse(Point& point);
// Waits until the mouse moves or its button is released; `point` is in the current port's window.
[[nodiscard]] Status dcTrackMouse(Point& point, dcTrackResult& result);
