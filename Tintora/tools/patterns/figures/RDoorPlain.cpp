/*
 * Replaces the pictures, frame and panel layout of the base door, which still fits the door to the
 * drag. The first picture sets that fit and the column width for every row.
 */
#include "Tintora/tools/patterns/figures/RDoorPlain.h"

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Utility/ResourceLoading.h"

namespace Tintora {
namespace {

constexpr int kPanelIDs[] = {3602, 3603, 3604};
constexpr dcColor kWood{204, 102, 51};

constexpr int kGap = 8;
constexpr int kSideMargins = 12;
constexpr int kTopMargin = 10;
constexpr int kBottomMargin = 20;

}  // namespace

void RDoorPlain::LoadPictures() {
    mPictures.clear();
    for (const int id : kPanelIDs) mPictures.push_back(LoadBitmapResource(id));
}

void RDoorPlain::DrawFrame(const Rect& door) {
    (void)dcPaintRect(door, kWood);
    (void)dcFrameRect(door);
}

void RDoorPlain::DrawPanels(const Rect& door) {
    const int step = GetPanelSize().width + kGap;
    // With a step of 38, a door 100 wide takes two columns, starting 16 from its left edge.
    const int columns = (door.Width() - kSideMargins) / step;
    const int left = door.left + (door.Width() - columns * step + kGap) / 2;
    int y = door.top + kTopMargin;
    for (std::size_t row = 0;; ++row) {
        const Bytes& panel = mPictures[row % mPictures.size()];
        const int height = dcGetBitmapSize(panel).height;
        // The only way out of the loop. It is reached because y grows by at least the gap in each
        // pass.
        if (y + height >= door.bottom - kBottomMargin) return;
        for (int column = 0; column < columns; ++column)
            (void)dcDrawBitmap(panel, left + column * step, y, dcMode::kTransparent);
        y += height + kGap;
    }
}

}  // namespace Tintora
