/*
 * Places a frame's handles and button rows and draws them. The placing functions work from the
 * frame's bounds and then push the result back onto the canvas, so a handle may sit away from its
 * corner. The drawing functions take finished rectangles and keep no state.
 */
#include "Tintora/easel/frames/FrameArt.h"

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Interface/panels/CanvasArea.h"
#include "Tintora/Sources/Interface/widgets/KeyTemplate.h"
#include "Tintora/Sources/Utility/ResourceLoading.h"
#include "Tintora/easel/frames/FrameGeometry.h"
#include "content/ids/Easel.h"

namespace Tintora {
namespace {

// How far a handle reaches into the frame.
constexpr int kHandleOverlap = 9;
// 26 - 9 = 17 of each handle lies outside the frame, unless the canvas edge pushes it in.
constexpr int kHandleReach = kFrameHandleSize - kHandleOverlap;
constexpr int kRowGap = 4;

constexpr dcPattern kDashes{0xF0, 0xF0, 0xF0, 0xF0, 0x0F, 0x0F, 0x0F, 0x0F};
constexpr dcColor kInk{0x2B, 0x25, 0x50};
constexpr dcColor kGrey{128, 128, 128};

int PictureOf(FrameButton button) {
    using namespace ids::Easel;
    // The order must follow FrameButton, whose value is the index.
    constexpr int kPictures[] = {kFramePlay,        kFrameStop,         kFrameRewind,  kFrameStepBack,
                                 kFrameStepForward, kFrameFlipSideways, kFrameFlipOver};
    return kPictures[static_cast<int>(button)];
}

}  // namespace

Rect GetHandleRect(const Rect& bounds, FrameCorner corner) {
    const bool left = corner == FrameCorner::kTopLeft || corner == FrameCorner::kBottomLeft;
    const bool top = corner == FrameCorner::kTopLeft || corner == FrameCorner::kTopRight;
    // With bounds.left at 100 a left handle spans 83 to 109; with bounds.right at 300 a right one
    // spans 291 to 317.
    const Point at{left ? bounds.left - kHandleReach : bounds.right - kHandleOverlap,
                   top ? bounds.top - kHandleReach : bounds.bottom - kHandleOverlap};
    return KeepInside(Rect::At(at, {kFrameHandleSize, kFrameHandleSize}), GetCanvasRect());
}

Rect GetButtonRowRect(const Rect& bounds, int buttonCount, bool upper) {
    if (buttonCount == 0) return {};
    const int width = buttonCount * kFrameButtonSize;
    // Three buttons are 114 wide and need more than 114 + 18 = 132 of frame to fit between the
    // handles, 4 from the edge. In a narrower frame the row moves 18 out, just past the 17 that
    // the handles reach.
    const int gap = width + 2 * kHandleOverlap < bounds.Width() ? kRowGap : kHandleReach + 1;
    const Point at{bounds.Center().x - width / 2, upper ? bounds.top - gap - kFrameButtonSize : bounds.bottom + gap};
    // The corners of the canvas are left to the handles.
    return KeepInside(Rect::At(at, {width, kFrameButtonSize}), GetCanvasRect().Inset(kFrameHandleSize, 0));
}

void DrawFrameHandle(const Rect& rect) {
    DrawBitmapPicture(LoadBitmapResource(ids::Easel::kFrameHandle), rect);
}

void DrawFrameButton(const Rect& rect, FrameButton button, bool pressed) {
    constexpr int kRadius = 11;
    constexpr int kBorder = 2;
    DrawRoundBox(rect.Inset(1, 1), kRadius, pressed ? HouseColor::kChosen : HouseColor::kKey, HouseColor::kInk,
                 kBorder);
    DrawBitmapPicture(LoadBitmapResource(PictureOf(button)), rect);
}

void DrawFrameOutline(const Rect& rect, bool bold) {
    // Solid white goes down first, so that it shows through the gaps of the dashes drawn over it.
    const dcPenScope pen(kDcWhite, bold ? 2 : 1);
    (void)dcFrameRect(rect);
    dcSetPenColor(bold ? kInk : kGrey);
    (void)dcFrameRect(rect, &kDashes);
}

}  // namespace Tintora
