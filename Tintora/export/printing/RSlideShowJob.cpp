/*
 * Lays slides out in the cells of a sheet, keeps the pane's fields and the range of pages in step,
 * and draws the preview. Changes of layout or orientation go through SetLayout, which derives the
 * rows, columns and slides per sheet that SlideRect and the limit on the range read. For printing,
 * SetSourceRect fixes where the slide goes, and CopyToPrinter then turns the picture if needed and
 * copies it there. DrawPreview takes its cells from the same SlideRect, so it follows the printed
 * sheet.
 */
#include "Tintora/export/printing/RSlideShowJob.h"

#include <algorithm>

#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/document/CurrentDocuments.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/document/projects/RDocument.h"
#include "Tintora/export/printing/PrintGeometry.h"
#include "Tintora/picker/RPicker.h"
#include "platform/graphics/PrintSession.h"
#include "platform/windows/Theme.h"

namespace Tintora {
namespace {

using Field = platform::PrintExtensionPane::Field;
using Options = platform::PrintJobOptions;

struct Layout {
    int slides;
    int portraitRows, portraitColumns;
    int landscapeRows, landscapeColumns;
};

// Rows times columns gives the number of slides either way up, as 3 by 2 and 2 by 3 for six. An
// unknown value counts as one slide to a sheet.
Layout LayoutOf(int layout) {
    switch (layout) {
        case Options::kSixSlides:
            return {6, 3, 2, 2, 3};
        case Options::kFourSlides:
            return {4, 2, 2, 2, 2};
        case Options::kTwentyFourSlides:
            return {24, 6, 4, 6, 4};
        case Options::kTwoSlides:
            return {2, 2, 1, 1, 2};
        default:
            return {1, 1, 1, 1, 1};
    }
}

// With four to a sheet the second, third and fourth slides go round the sheet so that it folds into a card.
int CellOf(int layout, int position) {
    // Positions and cells count from 1: the second slide goes to cell 3, the third to 4 and the
    // fourth to 2.
    if (layout != Options::kFourSlides) return position;
    constexpr int kFoldedCells[] = {1, 3, 4, 2};
    return kFoldedCells[(position - 1) % 4];
}

}  // namespace

RSlideShowJob::RSlideShowJob(int layout) : RPrintJob(1) {
    SetLayout(layout);
}

void RSlideShowJob::SetLayout(int layout) {
    mLayout = layout;
    const Layout shape = LayoutOf(layout);
    mSlidesPerSheet = mItemsPerSheet = shape.slides;
    // The shape depends on mLandscape, so SetOrientation sets that first and then calls this
    // again.
    mRows = mLandscape ? shape.landscapeRows : shape.portraitRows;
    mColumns = mLandscape ? shape.landscapeColumns : shape.portraitColumns;
    mSheetPosition = 1;
}

void RSlideShowJob::LayoutChanged(platform::PrintExtensionPane& pane) {
    platform::PrintJobOptions& options = pane.Options();
    SetLayout(options.option);
    const int first = FirstSlide();
    // Stays 0 for one slide to a sheet. SetLastSlide then shows a text instead of a number and
    // ends the range at its first page.
    int last = 0;
    switch (mLayout) {
        case Options::kOneSlide:
            SetOrientation(&pane, Options::kLandscape);
            pane.EnableOrientation(false);
            break;
        case Options::kTwentyFourSlides:
            SetOrientation(&pane, Options::kPortrait);
            pane.EnableOrientation(false);
            last = first + 23;
            break;
        default:
            SetOrientation(&pane, options.orientation == Options::kPortrait ? Options::kPortrait : Options::kLandscape);
            pane.EnableOrientation(true);
            // With four to a sheet and slide 95 first this gives 98, which is cut to 96 below.
            last = first + mSlidesPerSheet - 1;
            break;
    }
    // The first slide must be set before the last, whose limit is measured from mFirstPage.
    SetFirstSlide(&pane, first, true);
    SetLastSlide(&pane, std::min(last, kMostSlides), true);
}

int RSlideShowJob::FirstSlide() const {
    if (mChosenFirstSlide > 0) return mChosenFirstSlide;
    const RPicker* picker = FindPicker();
    // Without a selection the slot is -1, which would give slide 0, so the result is raised to 1.
    return picker ? std::max(1, picker->GetSelectedSlot() + 1) : 1;
}

void RSlideShowJob::ShowField(platform::PrintExtensionPane& pane, Field field, int slide) const {
    if (slide == 0)
        pane.SetField(field, GetLocalizedString("PrintStrings", "SlideNotAppeared").bytes(), false);
    else
        pane.SetField(field, std::to_string(slide), true);
}

void RSlideShowJob::SetFirstSlide(platform::PrintExtensionPane* pane, int slide, bool show) {
    if (pane && show) ShowField(*pane, Field::kFrom, slide);
    if (pane) pane->Options().firstSlide = slide;
    mChosenFirstSlide = slide;
    SetFirstPage(slide == 0 ? mLastPage : slide);
}

void RSlideShowJob::SetLastSlide(platform::PrintExtensionPane* pane, int slide, bool show) {
    // The range is held to one sheet: with four to a sheet and slide 5 first, a last slide of 12
    // becomes 8.
    if (slide != 0) slide = std::min(slide, mFirstPage + mSlidesPerSheet - 1);
    if (pane && show) ShowField(*pane, Field::kTo, slide);
    if (pane) pane->Options().lastSlide = slide;
    SetLastPage(slide == 0 ? mFirstPage : slide);
}

void RSlideShowJob::SetOrientation(platform::PrintExtensionPane* pane, int orientation) {
    SetLandscape(orientation != Options::kPortrait);
    SetLayout(mLayout);
    if (!pane) return;
    pane->Options().orientation = orientation;
    if (platform::PrintSession* session = Session()) session->SetLandscape(orientation != Options::kPortrait);
}

Rect RSlideShowJob::SlideRect(const Rect& sheet, int position) const {
    const Rect cell = CellRect(sheet, mRows, mColumns, CellOf(mLayout, position) - 1);
    // The margin is a fortieth of the cell, so a cell of 400 by 200 is inset by 10 and 5.
    return FitRect(cell.Inset(cell.Width() / 40, cell.Height() / 40), mScreenRect);
}

void RSlideShowJob::SetSourceRect() {
    mSourceRect = mScreenRect;
    mSlideRect = SlideRect(SheetRect(), mSheetPosition);
}

void RSlideShowJob::RotateScreenImage() const {
    TurnPixelsOver(mScreenPort.pixels().Crop(mScreenRect));
}

void RSlideShowJob::CopyToPrinter() {
    if (IsTurned(mSheetPosition)) RotateScreenImage();
    CopyToSheet(mSlideRect, mSourceRect);
}

void RSlideShowJob::DrawPreview(platform::PrintExtensionPane& pane) {
    SetLayout(pane.Options().option);
    const dcOwnedPort preview(platform::PrintExtensionPane::kPreviewSize);
    const dcPortScope scope(preview);
    (void)dcPaintRect(preview.rect(), dcColor::fromPixel(platform::theme::kTray));
    const Rect page = PreviewPage();
    (void)dcPaintRect(page, kDcWhite);
    const RDocument* project = GetCurrentProject();
    for (int slide = mFirstPage, position = 1; project && slide <= mLastPage && position <= mSlidesPerSheet;
         ++slide, ++position) {
        RPage* shown = project->GetPage(slide);
        // The position still moves on, so a missing or grey slide leaves its cell blank.
        if (!shown || shown->IsGreyPage()) continue;
        PrintPage(*shown, PrintJobKind::kSlides);
        if (IsTurned(position)) RotateScreenImage();
        (void)dcCopyBits(preview.id(), mScreenPort.id(), MapRect(SlideRect(SheetRect(), position), SheetRect(), page),
                         mScreenRect);
    }
    {
        const dcPenScope pen(dcColor::fromPixel(platform::theme::kFaintInk));
        (void)dcFrameRect(page.Inset(-1, -1));
    }
    pane.SetPreview(platform::Image(preview.pixels()));
}

}  // namespace Tintora
