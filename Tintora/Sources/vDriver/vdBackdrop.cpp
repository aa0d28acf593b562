/*
 * Paints a screen's background into the composite picture and copies the result to the backdrop
 * port, so that both start out equal. If the layout's design area leaves room at the right or
 * bottom of the display, the whole display is first tiled in a random arrangement and the picture
 * then goes on top.
 */
#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Utility/RandomFloatPool.h"
#include "Tintora/Sources/Utility/ResourceLoading.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/application/layout/RSmartLayout.h"

namespace Tintora {
namespace {

// Each pattern bitmap is drawn once into a cell that is whole; the other cells get copies of those.
void TilePattern(int patternId, const Rect& display) {
    const Size tile = dcGetBitmapSize(LoadBitmapResource(patternId));
    if (tile.IsEmpty()) return;
    // Rounded up, so the last column and row may be cut off by the display's edge: 1024 pixels
    // with tiles 300 wide give 4 columns.
    const int columns = (display.Width() + tile.width - 1) / tile.width;
    const int rows = (display.Height() + tile.height - 1) / tile.height;
    const auto cellRect = [&](int cell) {
        return Rect::At({cell % columns * tile.width, cell / columns * tile.height}, tile);
    };

    const dcPortScope port(gDriver->screenPort);
    RandomFloatPool& random = GetRandomFloatPool();
    std::vector<bool> used(static_cast<std::size_t>(columns) * rows);
    std::vector<Rect> placed;
    // The count of cells outside the last column and row limits this loop, which guarantees a free
    // cell for the random search below. A grid of 4 by 3 takes at most 6 bitmaps; the first
    // missing id ends it sooner.
    for (int id = patternId; std::ssize(placed) < (columns - 1) * (rows - 1); ++id) {
        const Bytes bitmap = LoadBitmapResource(id);
        if (bitmap.empty()) break;
        int cell = 0;
        do {
            cell = random.NextUpTo(columns * rows - 1);
        } while (cell % columns == columns - 1 || cell / columns == rows - 1 || used[cell]);
        used[cell] = true;
        placed.push_back(cellRect(cell));
        (void)dcDrawBitmap(bitmap, placed.back().left, placed.back().top, dcMode::kCopy);
    }

    // Copies are taken from the cells in placed, never from other copies or cut-off edge cells.
    // Nothing is copied when the grid had no inner cell to draw in.
    for (int cell = 0; cell < columns * rows && !placed.empty(); ++cell) {
        if (used[cell]) continue;
        const Rect& source = placed[random.NextUpTo(static_cast<int>(placed.size()) - 1)];
        (void)dcCopyBits(gDriver->screenPort, gDriver->screenPort, cellRect(cell), source);
    }
}

}  // namespace

void vdDrawBackdrop(int pictureId, int patternId) {
    if (!gDriver || pictureId == 0) return;
    vdDrawBackdrop(LoadBitmapResource(pictureId), patternId);
}

void vdDrawBackdrop(ByteSpan picture, int patternId) {
    if (!gDriver || picture.empty()) return;

    const Rect& design = gDriver->layout.GetDesignRect();
    const Rect& display = gDriver->layout.GetDisplayRect();
    const bool leavesBorder = design.right < display.right || design.bottom < display.bottom;
    if (patternId != 0 && leavesBorder) TilePattern(patternId, display);

    const dcPortScope port(gDriver->screenPort);
    (void)dcDrawBitmap(picture, design.left, design.top, dcMode::kCopy);
    (void)dcCopyBits(gDriver->backdropPort, gDriver->screenPort, gDriver->screenRect, gDriver->screenRect);
}

}  // namespace Tintora
