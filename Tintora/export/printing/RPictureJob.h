#pragma once

// Prints the easel's picture on one sheet, or as a poster of 2 x 2 or 3 x 3 sheets, any of which the child may leave
// out by clicking it in the preview. The picture may fill each sheet or keep its proportions, and may be mirrored.

#include <array>

#include "Tintora/export/printing/RPrintJob.h"

namespace Tintora {

class RPictureJob final : public RPrintJob {
public:
    // 1 one sheet, 2 and 3 posters.
    explicit RPictureJob(int option);

    void SetMode(int option);
    void SetLastPage(int /*page*/) override { RPrintJob::SetLastPage(mTileCount); }
    void DrawPreview(platform::PrintExtensionPane& pane) override;
    void ClickPreview(platform::PrintExtensionPane& pane, Point where) override;
    // The part of the picture that the current tile shows with the poster's proportions kept, and where it lies in
    // `printerRect`.
    void GetTileRects(const Rect& printerRect, Rect& source, Rect& destination) const;

    int GetTileCount() const { return mTileCount; }
    void SetCurrentTile(int tile) { mCurrentPage = tile; }

protected:
    bool IsPagePrintable() override;
    void SetSourceRect() override;
    void CopyToPrinter() override;

private:
    Rect TileOfScreen(int tile) const { return TileRectOf(mScreenRect, tile); }
    Rect TileRectOf(const Rect& area, int tile) const;
    void MirrorScreen() const;

    std::array<Rect, platform::PrintJobOptions::kTileCount> mCells{};
    bool mFitToPage = true;
    bool mMirror = false;
    int mTileCount = 1;
    int mTilesPerSide = 1;
};

}  // namespace Tintora
