#pragma once

// One Print command: the print session with its dialog and the program's pane in it, and the loop that draws each page
// into a picture of the canvas and copies it, scaled, onto its sheet. RPictureJob prints the easel's picture, on one
// sheet or as a poster; RSlideShowJob prints slides several to a sheet. PrintSettings owns the job while it runs.

#include <memory>
#include <string>
#include <vector>

#include "Gravix/graphics/dcGraphics.h"
#include "Gravix/graphics/dcScopes.h"
#include "Gravix/graphics/printing/dcPrint.h"
#include "Tintora/export/printing/PrintSettings.h"
#include "platform/graphics/PrintExtensionPane.h"

namespace Tintora {

class RPage;

class RPrintJob : public platform::PrintExtensionPane::Handler {
public:
    explicit RPrintJob(int itemsPerSheet);
    ~RPrintJob() override;

    // Prints, and stores the settings chosen, when the user says so. Failures have been shown.
    virtual void Run(PrintJobKind kind);

    virtual void SetFirstPage(int page);
    virtual void SetLastPage(int page);
    virtual void SetLandscape(bool landscape) { mLandscape = landscape; }

    // What the pane's controls do. The base does nothing.
    virtual void LayoutChanged(platform::PrintExtensionPane& /*pane*/) {}
    virtual void SetFirstSlide(platform::PrintExtensionPane* /*pane*/, int /*slide*/, bool /*show*/) {}
    virtual void SetLastSlide(platform::PrintExtensionPane* /*pane*/, int /*slide*/, bool /*show*/) {}
    virtual void SetOrientation(platform::PrintExtensionPane* /*pane*/, int /*orientation*/) {}
    virtual void DrawPreview(platform::PrintExtensionPane& /*pane*/) {}

    // The pane's handler: its commands and fields go to the operations above.
    void Command(platform::PrintExtensionPane& pane, FourCC command) override;
    void RangeChanged(platform::PrintExtensionPane& pane) override;
    void RangeLeft(platform::PrintExtensionPane& pane) override;
    void ClickPreview(platform::PrintExtensionPane& /*pane*/, Point /*where*/) override {}

    // Shows the caution and answers true when the sheet is not lying down.
    static bool CheckOrientation(bool landscape);

    int GetFirstPage() const { return mFirstPage; }
    int GetLastPage() const { return mLastPage; }
    int GetPageCount() const { return mPageCount; }
    bool IsLandscape() const { return mLandscape; }
    const platform::PrintJobOptions& GetOptions() const { return mOptions; }
    // For tests: the picture of the canvas that pages are drawn into.
    const dcOwnedPort& GetScreenPort() const { return mScreenPort; }
    const Rect& GetScreenRect() const { return mScreenRect; }

protected:
    virtual bool IsPagePrintable() { return true; }
    // Draws the page into the picture of the canvas.
    virtual void PrintPage(RPage& page, PrintJobKind kind);
    virtual void CopyToPrinter();
    virtual void SetSourceRect() { mSourceRect = mScreenRect; }
    // From the picture of the canvas onto the sheet, scaled.
    void CopyToSheet(const Rect& destination, const Rect& source) const;
    void RememberScreenPort();

    // The sheet's drawing area, or the paper's printable area while no sheet is open.
    Rect SheetRect() const;
    platform::PrintSession* Session() const { return mRecord ? mRecord->session.get() : nullptr; }
    // The page being edited, with the painting taken from the canvas, or the project's current slide. Null when there
    // is none, or the easel's painting could not be taken, and either ends the job.
    RPage* PageToPrint(PrintJobKind kind) const;
    // The page format's printable area fitted into the preview.
    Rect PreviewPage() const;

    std::unique_ptr<dcPrintRecord> mRecord;
    Rect mPrinterRect;
    Rect mSourceRect;
    int mCurrentPage = 1;
    int mFirstPage = 1;
    int mLastPage = 1;
    int mItemsPerSheet = 1;
    int mPageCount = 1;
    int mSheetPosition = 1;
    bool mLandscape = true;
    int mMode = 1;
    platform::PrintJobOptions mOptions;
    dcOwnedPort mScreenPort;
    Rect mScreenRect;

private:
    std::string JobName() const;
    bool PrintsToUsableFile() const;
    // Returns false when the loop must end.
    bool PrintSheets(PrintJobKind kind);
    // The first page of each sheet to print, in the order in which they are to come out.
    std::vector<int> SheetsToPrint();
    // The pages of the sheet that begins with `first`; `final` for the last sheet of the job. False when the loop
    // must end.
    bool PrintSheet(PrintJobKind kind, int first, bool final);
    bool BeginSheet();
    void CloseSheetPort();
    void SetUpPrintableArea();
    void StoreSettings(PrintJobKind kind);

    dcOwnedPort mSheetPort;
};

}  // namespace Tintora
