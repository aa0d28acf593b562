#pragma once

// Prints a range of the project's slides, one, two, four, six or twenty-four to a sheet, each fitted into its cell
// with the canvas's proportions. With four to a sheet, the first and the fourth are upside down in the top row, so that
// the sheet folds into a card.

#include "Tintora/export/printing/RPrintJob.h"

namespace Tintora {

class RSlideShowJob final : public RPrintJob {
public:
    static constexpr int kMostSlides = 96;

    // One of the slide layouts of `PrintJobOptions`.
    explicit RSlideShowJob(int layout);

    void SetLayout(int layout);
    void LayoutChanged(platform::PrintExtensionPane& pane) override;
    void SetFirstSlide(platform::PrintExtensionPane* pane, int slide, bool show) override;
    void SetLastSlide(platform::PrintExtensionPane* pane, int slide, bool show) override;
    void SetOrientation(platform::PrintExtensionPane* pane, int orientation) override;
    void DrawPreview(platform::PrintExtensionPane& pane) override;

    int GetLayout() const { return mLayout; }
    int GetRows() const { return mRows; }
    int GetColumns() const { return mColumns; }
    int GetSlidesPerSheet() const { return mSlidesPerSheet; }
    // Where the slide at `position` (from 1) of a sheet lies on `sheet`.
    Rect SlideRect(const Rect& sheet, int position) const;
    // Whether the slide at `position` is printed upside down.
    bool IsTurned(int position) const {
        return mLayout == platform::PrintJobOptions::kFourSlides && (position == 1 || position == 4);
    }

protected:
    void SetSourceRect() override;
    void CopyToPrinter() override;

private:
    int FirstSlide() const;
    void RotateScreenImage() const;
    void ShowField(platform::PrintExtensionPane& pane, platform::PrintExtensionPane::Field field, int slide) const;

    Rect mSlideRect;
    // The first slide typed or set for the range, kept across changes of layout; 0 for the slide selected in the
    // picker.
    int mChosenFirstSlide = 0;
    int mLayout = platform::PrintJobOptions::kOneSlide;
    int mSlidesPerSheet = 1;
    int mRows = 1;
    int mColumns = 1;
};

}  // namespace Tintora
