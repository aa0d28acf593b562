/*
 * Prints a picture on one sheet or as a square poster of sheets, and draws the same layout in the
 * print pane. The page number doubles as the tile number, counted from 1 row by row. The mode
 * fixes the number of tiles and with it the page range; for each page the base class then asks
 * whether it prints, which part of the picture it takes and how to copy it. With proportions kept,
 * sheets and preview share one routine, so they cut the poster alike.
 */
#include "Tintora/export/printing/RPictureJob.h"

#include <algorithm>

#include "Tintora/document/pages/RPage.h"
#include "Tintora/export/printing/PrintGeometry.h"
#include "platform/windows/Theme.h"

namespace Tintora {
namespace {

constexpr int kCellInset = 7;
constexpr dcColor kTray = dcColor::fromPixel(platform::theme::kTray);
constexpr dcColor kChosen = dcColor::fromPixel(platform::theme::kChosen);
constexpr dcColor kFaintInk = dcColor::fromPixel(platform::theme::kFaintInk);

void FrameRect(const Rect& rect, const dcColor& color, int width) {
    // Each pass frames a rectangle one pixel larger on all sides, beginning outside `rect`, so the
    // frame lies around the cell and not over its picture.
    for (int i = 0; i < width; ++i) {
        const dcPenScope pen(color);
        (void)dcFrameRect(rect.Inset(-1 - i, -1 - i));
    }
}

// A sheet left out of the poster.
Pixel Faded(Pixel p) {
    const auto mix = [](int a, int b) { return (a + b) / 2; };
    constexpr Pixel kGrey = platform::theme::kFaintInk;
    return MakePixel(mix(RedOf(p), RedOf(kGrey)), mix(GreenOf(p), GreenOf(kGrey)), mix(BlueOf(p), BlueOf(kGrey)));
}

}  // namespace

RPictureJob::RPictureJob(int option) : RPrintJob(1) {
    SetMode(option);
}

void RPictureJob::SetMode(int option) {
    mMode = option;
    using Options = platform::PrintJobOptions;
    mTilesPerSide = option == Options::kPoster2x2 ? 2 : option == Options::kPoster3x3 ? 3 : 1;
    mTileCount = mTilesPerSide * mTilesPerSide;
    // The tile count must be set before the range, because SetLastPage here ignores its argument
    // and uses mTileCount. A 3 x 3 poster gets pages 1 to 9.
    SetFirstPage(1);
    SetLastPage(mTileCount);
}

bool RPictureJob::IsPagePrintable() {
    // With no tile chosen the whole poster prints; once one is chosen, the others are left out.
    if (std::ranges::none_of(mOptions.tiles, std::identity{})) return true;
    return mOptions.tiles[static_cast<std::size_t>(mCurrentPage - 1)];
}

Rect RPictureJob::TileRectOf(const Rect& area, int tile) const {
    return TileRect(area, mTilesPerSide, tile - 1);
}

void RPictureJob::SetSourceRect() {
    mSourceRect = TileOfScreen(mCurrentPage);
}

void RPictureJob::GetTileRects(const Rect& printerRect, Rect& source, Rect& destination) const {
    const Rect sheet = printerRect.IsEmpty() ? SheetRect() : printerRect;
    // The poster covers the sheets with the picture's proportions; what lies outside the picture stays white.
    const Rect poster =
        CoverRect(mScreenRect, Rect::OfSize(Size{sheet.Width() * mTilesPerSide, sheet.Height() * mTilesPerSide}));
    // For a picture of 800 x 600 at the origin, sheets of 100 x 100 and two to a side, the poster
    // is 800 x 800 from -100 down to 700. Tile 1 spans -100 to 300, so its source is the top left
    // 400 x 300 of the picture, and that lands on the sheet from 25 down to 100.
    const Rect tile = TileRectOf(poster, mCurrentPage);
    source = tile.Intersection(mScreenRect);
    destination = MapRect(source, tile, sheet);
}

// Turns the whole picture and not one tile, so the left tiles of a poster show the picture's right
// side. A second call undoes the first, so the picture must be drawn anew in between.
void RPictureJob::MirrorScreen() const {
    MirrorPixels(mScreenPort.pixels().Crop(mScreenRect));
}

void RPictureJob::CopyToPrinter() {
    // The picture is drawn afresh for every sheet, so every sheet of a poster is mirrored again.
    if (mOptions.mirror) MirrorScreen();
    mFitToPage = mOptions.fitToPage;
    // Filling the sheet stretches the tile in mSourceRect over the whole printable area.
    if (mFitToPage) {
        RPrintJob::CopyToPrinter();
        return;
    }
    Rect source, destination;
    GetTileRects(mPrinterRect, source, destination);
    // A tile that lies wholly outside the picture has nothing to copy.
    if (!source.IsEmpty()) CopyToSheet(destination, source);
}

void RPictureJob::DrawPreview(platform::PrintExtensionPane& pane) {
    const platform::PrintJobOptions& options = pane.Options();
    if (RPage* page = PageToPrint(PrintJobKind::kPicture)) PrintPage(*page, PrintJobKind::kPicture);
    if (options.mirror) MirrorScreen();
    // Command changes the pane's options alone; a new mode reaches the job here, which also sets
    // the current page back to 1.
    SetMode(options.option);

    const dcOwnedPort preview(platform::PrintExtensionPane::kPreviewSize);
    const dcPortScope scope(preview);
    (void)dcPaintRect(preview.rect(), kTray);
    const Rect page = PreviewPage();
    const bool anyChosen = std::ranges::any_of(options.tiles, std::identity{});
    // GetTileRects reads mCurrentPage, so the loop borrows it and puts it back afterwards.
    const int current = mCurrentPage;
    for (int tile = 1; tile <= mTileCount; ++tile) {
        mCurrentPage = tile;
        const Rect cell = TileRectOf(page, tile).Inset(kCellInset, kCellInset);
        (void)dcPaintRect(cell, kDcWhite);
        Rect source = TileOfScreen(tile), destination = cell;
        if (!options.fitToPage) GetTileRects(cell, source, destination);
        if (!source.IsEmpty()) (void)dcCopyBits(preview.id(), mScreenPort.id(), destination, source);
        const bool chosen = options.tiles[static_cast<std::size_t>(tile - 1)];
        // Follows the rule of IsPagePrintable: with nothing chosen all tiles print, so none is
        // faded.
        if (anyChosen && !chosen) preview.pixels().Crop(cell).Transform(Faded);
        FrameRect(cell, chosen ? kChosen : kFaintInk, chosen ? 3 : 1);
        mCells[static_cast<std::size_t>(tile - 1)] = cell;
    }
    mCurrentPage = current;
    pane.SetPreview(platform::Image(preview.pixels()));
}

void RPictureJob::ClickPreview(platform::PrintExtensionPane& pane, Point where) {
    if (mTileCount < 2) return;
    for (int tile = 0; tile < mTileCount; ++tile) {
        // The cells are those of the last DrawPreview. They are inset, so a click in the gap
        // between two sheets matches none and changes nothing.
        if (!mCells[static_cast<std::size_t>(tile)].Contains(where)) continue;
        pane.Options().tiles[static_cast<std::size_t>(tile)] = !pane.Options().tiles[static_cast<std::size_t>(tile)];
        DrawPreview(pane);
        return;
    }
}

}  // namespace Tintora
