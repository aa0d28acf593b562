/*
 * Carries a print command from the dialog to the last sheet. Run opens a print record, fills its
 * session from the shared settings, shows the dialog with a pane of its own, then lists the sheets
 * and draws them one by one. A page is drawn into an off-screen picture first and copied from
 * there to the sheet's port. Subclasses can decide which pages print, which part of the picture is
 * taken and how it is copied. The range, the sheet loops and the subclasses share mCurrentPage, so
 * code that moves it must leave it where the next step expects it.
 */
#include "Tintora/export/printing/RPrintJob.h"

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/Sources/vDriver/images/ImageBlocks.h"
#include "Tintora/Sources/vDriver/vdScreen.h"
#include "Tintora/document/CurrentDocuments.h"
#include "Tintora/document/pages/PageScreen.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/document/projects/RDocument.h"
#include "Tintora/easel/REasel.h"
#include "Tintora/export/printing/PrintGeometry.h"
#include "platform/base/ScopeExit.h"
#include "platform/files/FileSystem.h"
#include "platform/graphics/PrintSession.h"

namespace Tintora {
namespace {

namespace Command = platform::PrintPaneCommand;
using Field = platform::PrintExtensionPane::Field;
using Options = platform::PrintJobOptions;

// Halves away from zero, as the sheet's size is measured.
int Rounded(double value) {
    return static_cast<int>(std::lround(value));
}

std::string WithoutExtension(std::string name) {
    // A dot in first place does not count, so ".plan" stays whole, while "a.b.png" becomes "a.b".
    if (const auto dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.resize(dot);
    return name;
}

// Answers 0 for a field that holds no number.
int NumberIn(const std::string& text) {
    try {
        // Digits at the start count even with other text after them, so "12a" gives 12. A number
        // too large for an int also ends as 0.
        return std::stoi(text);
    } catch (const std::exception&) {
        return 0;
    }
}

int SlidesPerSheet(int layout) {
    switch (layout) {
        case Options::kSixSlides:
            return 6;
        case Options::kFourSlides:
            return 4;
        case Options::kTwentyFourSlides:
            return 24;
        case Options::kTwoSlides:
            return 2;
        default:
            return 0;
    }
}

}  // namespace

RPrintJob::RPrintJob(int itemsPerSheet) : mItemsPerSheet(itemsPerSheet) {
    RememberScreenPort();
}

RPrintJob::~RPrintJob() {
    CloseSheetPort();
}

void RPrintJob::RememberScreenPort() {
    if (mScreenPort) return;
    // The port is sized by right and bottom, not by width and height, so the canvas keeps its
    // screen coordinates: a canvas from (100, 50) to (900, 650) needs a port of 900 x 650.
    mScreenRect = PageScreen::CanvasRect();
    // A picture of its own, laid out as the screen is, so that printing leaves what the child sees alone.
    mScreenPort = dcOwnedPort(Size{mScreenRect.right, mScreenRect.bottom});
}

void RPrintJob::SetFirstPage(int page) {
    mFirstPage = mCurrentPage = page;
    // Keeps the range from turning inside out, so the count stays at least 1: a first page of 5 in
    // a range of 1 to 3 gives 5 to 5.
    if (mLastPage < page) mLastPage = page;
    mPageCount = mLastPage - mFirstPage + 1;
}

void RPrintJob::SetLastPage(int page) {
    mLastPage = page;
    // The current page moves only when the first page has to come down with the last.
    if (mFirstPage > page) mFirstPage = mCurrentPage = page;
    mPageCount = mLastPage - mFirstPage + 1;
}

bool RPrintJob::CheckOrientation(bool landscape) {
    // The answer is true when the child had to be told, that is, when the paper is not landscape.
    if (landscape) return false;
    ShowAlert(GetLocalizedString("PrintStrings", "ChooseLandscape"), AlertKind::kNotice);
    return true;
}

std::string RPrintJob::JobName() const {
    // At the easel the page's file names the job, or the page's own name when it has no file. An
    // easel without a page goes straight to the default name; the project is not asked.
    if (FindEasel()) {
        if (const RPage* page = GetCurrentPage()) {
            const std::string file = page->GetPath().getFileName();
            return WithoutExtension(file.empty() ? page->GetData().GetName() : file);
        }
    } else if (const RDocument* project = GetCurrentProject()) {
        if (std::string name = project->GetNameWithoutExtension(); !name.empty()) return name;
    }
    return GetLocalizedString("NavigationStrings", "defaultFileName").bytes();
}

bool RPrintJob::PrintsToUsableFile() const {
    const std::filesystem::path file = Session()->OutputFile();
    std::error_code error;
    // An empty path means that no file is written, and a path where nothing exists yet cannot be
    // locked. A failed existence check also counts as not existing.
    if (file.empty() || !std::filesystem::exists(file, error)) return true;
    // A false answer from CheckAccess counts as permission to read and write.
    if (!platform::IsLocked(file) && !platform::CheckAccess(file, R_OK | W_OK)) return true;
    const AlertArgument name("file", file.filename().string());
    ShowAlert(GetLocalizedString("FileStrings", "CantSaveFile_FileAccess"), AlertKind::kNotice);
    return false;
}

void RPrintJob::Run(PrintJobKind kind) {
    PrintSettings& settings = PrintSettings::Shared();
    mRecord = std::make_unique<dcPrintRecord>();
    // Runs on every way out of Run, early returns included. The sheet's port was made from the
    // record, so it is closed before the record is.
    const platform::ScopeExit closeRecord([this] {
        if (mRecord->isOpen()) {
            (void)dcPrintAbort();
            CloseSheetPort();
            (void)dcPrintClose(*mRecord);
        }
        mRecord.reset();
    });
    // The sheets follow the pane's choices, so the record's range is left open.
    if (dcPrintOpen(*mRecord, JobName().c_str(), kDcAnyPage, kDcAnyPage, kDcAnyPage, 1) != kNoError) return;
    platform::PrintSession& session = *Session();
    // The stored format and settings go in before the dialog opens, and before the orientation is
    // read from the session a few lines on.
    settings.CopyPageFormatTo(session);
    settings.CopyPrintSettingsTo(session, kind);

    mOptions.job = kind == PrintJobKind::kPicture ? platform::PrintJobOptions::Job::kPicture
                                                  : platform::PrintJobOptions::Job::kSlides;
    mOptions.option = kind == PrintJobKind::kPicture ? settings.GetPictureOption() : settings.GetSlideLayout();
    mOptions.orientation = session.IsLandscape() ? Options::kLandscape : Options::kPortrait;
    SetOrientation(nullptr, mOptions.orientation);
    platform::PrintExtensionPane pane(*this, mOptions);
    session.SetPane(&pane);
    const bool accepted = dcPrintDialog(*mRecord);
    // The pane is a local object, so the session must let go of it before Run returns, also when
    // the dialog was cancelled.
    session.SetPane(nullptr);
    if (!accepted || !PrintsToUsableFile()) return;
    // SheetsToPrint applies the dialog's range itself, so the record's own range is set back to
    // any page.
    mRecord->firstPage = mRecord->lastPage = mRecord->pageCount = kDcAnyPage;

    // Must come before PrintSheets, since the chosen tiles, the mirroring and the fit are read
    // from mOptions while the sheets are drawn.
    mOptions = pane.Options();
    // kNoOrientation leaves the session's paper as it is; any other value but kPortrait turns it
    // to landscape.
    if (kind == PrintJobKind::kSlides && mOptions.orientation != Options::kNoOrientation)
        session.SetLandscape(mOptions.orientation != Options::kPortrait);
    mCurrentPage = mFirstPage;
    mSheetPosition = 1;

    if (dcPrintBeginDocument() != kNoError) {
        ShowAlert(GetLocalizedString("PrintStrings", "unableToPrint"), AlertKind::kNotice);
    } else {
        const bool printed = PrintSheets(kind);
        // Aborting marks the record cancelled, so only a cancel before it is the child's own; a job that fails before
        // its first sheet is aborted and told all the same.
        const bool cancelled = mRecord->cancelled;
        // A sheet that fails ends the job, but the sheets before it are still printed.
        const bool begun = mSheetPort || mRecord->failed;
        const Status ended = begun && !cancelled ? dcPrintEndDocument() : dcPrintAbort();
        // Choices are kept only from a job that went through, so a cancelled or failed one leaves
        // the stored settings alone.
        if (printed && ended == kNoError) StoreSettings(kind);
        if ((!printed || ended != kNoError) && !cancelled)
            ShowAlert(GetLocalizedString("PrintStrings", "unableToPrint"), AlertKind::kNotice);
    }
    vdInvalScreen();
    vdUpdateScreen(true);
}

void RPrintJob::StoreSettings(PrintJobKind kind) {
    PrintSettings& settings = PrintSettings::Shared();
    settings.StoreJobOptions(mOptions);
    settings.StorePrintSettings(*Session(), kind);
    (void)settings.SavePrintSettings();
    // For these two layouts the stored paper takes its orientation from mLandscape and not from
    // the session as printed. This has to stand after the printer settings are taken and before
    // StorePageFormat reads the session.
    if (mOptions.option == Options::kOneSlide || mOptions.option == Options::kTwentyFourSlides)
        Session()->SetLandscape(mLandscape);
    settings.StorePageFormat(*Session());
    (void)settings.SavePageFormat();
}

// Slides are looked up by mCurrentPage. A picture job gets the same page for each tile, since its
// page number only says which tile is meant. Null makes PrintSheet give up the job.
RPage* RPrintJob::PageToPrint(PrintJobKind kind) const {
    if (kind == PrintJobKind::kSlides) {
        const RDocument* project = GetCurrentProject();
        return project ? project->GetPage(mCurrentPage) : nullptr;
    }
    RPage* page = GetCurrentPage();
    // Without the easel's painting the page's picture may be an older one, which is not printed.
    if (page && FindEasel() && page->GetData().RefreshPainting() != kNoError) return nullptr;
    return page;
}

std::vector<int> RPrintJob::SheetsToPrint() {
    std::vector<int> sheets;
    // A sheet is known by its first page and is listed when at least one of its pages prints. Ten
    // pages from 1 with four to a sheet give 1, 5 and 9. IsPagePrintable takes no argument, so
    // mCurrentPage itself has to walk the pages. mItemsPerSheet must be at least 1 or the loop
    // would not advance.
    for (int first = mFirstPage; first - mFirstPage < mPageCount; first += mItemsPerSheet)
        for (mCurrentPage = first; mCurrentPage < first + mItemsPerSheet && mCurrentPage - mFirstPage < mPageCount;
             ++mCurrentPage)
            if (IsPagePrintable()) {
                sheets.push_back(first);
                break;
            }
    mCurrentPage = mFirstPage;

    // The dialog's range counts the sheets that come out of one copy.
    const platform::PrintSettings& chosen = Session()->Settings();
    // Counts sheets from 1 and not pages: of sheets starting at 1, 5 and 9, a range of 2 to 3
    // leaves 5 and 9. A last number past the end is cut to the number of sheets, and a range
    // wholly beyond it leaves an empty list.
    const auto from = static_cast<std::size_t>(std::max(1, chosen.firstPage));
    const auto to = std::min(sheets.size(), static_cast<std::size_t>(std::max(0, chosen.lastPage)));
    sheets = from <= to ? std::vector<int>(sheets.begin() + static_cast<std::ptrdiff_t>(from - 1),
                                           sheets.begin() + static_cast<std::ptrdiff_t>(to))
                        : std::vector<int>{};
    // Turned round after the cut, so the range still counts in forward order.
    if (chosen.reverse) std::ranges::reverse(sheets);
    return sheets;
}

bool RPrintJob::PrintSheets(PrintJobKind kind) {
    const std::vector<int> sheets = SheetsToPrint();
    // The printer is told nothing of copies, so each copy is drawn again: the whole range in order when collated,
    // else each sheet as often as asked before the next.
    const int copies = std::max(1, mRecord->copies);
    const bool collated = Session()->Settings().collate;
    // Two copies of sheets A and B come out as A B A B when collated, else as A A B B.
    const int rounds = collated ? copies : 1;
    const int repeats = collated ? 1 : copies;
    for (int round = 1; round <= rounds; ++round)
        for (std::size_t sheet = 0; sheet < sheets.size(); ++sheet)
            for (int repeat = 1; repeat <= repeats; ++repeat) {
                // True for one sheet of the whole job, the last repeat of the last sheet in the
                // last round; dcPrintEndPage is told so. An empty list draws nothing and still
                // answers true.
                const bool final = round == rounds && sheet + 1 == sheets.size() && repeat == repeats;
                if (!PrintSheet(kind, sheets[sheet], final)) return false;
            }
    return true;
}

bool RPrintJob::PrintSheet(PrintJobKind kind, int first, bool final) {
    mSheetPosition = 1;
    for (mCurrentPage = first; mCurrentPage - mFirstPage + 1 <= mPageCount;) {
        const bool last = mCurrentPage - mFirstPage + 1 == mPageCount;
        if (IsPagePrintable()) {
            RPage* page = PageToPrint(kind);
            // The page is looked up before the sheet is begun, so a missing page at the head of a
            // sheet does not leave an empty sheet open.
            if (!page) return false;
            PrintPage(*page, kind);
            if (mSheetPosition == 1 && !BeginSheet()) return false;
            // A grey page copies nothing but still takes up its place on the sheet. For others the
            // source must be set first, because CopyToPrinter reads it.
            if (!page->IsGreyPage()) {
                SetSourceRect();
                CopyToPrinter();
            }
            // The last page closes a sheet that is not full: with ten pages and four to a sheet,
            // the third sheet ends after two.
            if (mSheetPosition == mItemsPerSheet || last) {
                const Status ended = dcPrintEndPage(final);
                // kDcPrintDone is accepted along with kNoError and does not count as a failure.
                if (ended != kNoError && ended != kDcPrintDone) return false;
            }
            if (mRecord->cancelled || mRecord->failed) return false;
        }
        if (mSheetPosition == mItemsPerSheet) break;
        ++mCurrentPage;
        ++mSheetPosition;
    }
    return true;
}

bool RPrintJob::BeginSheet() {
    // The port of the sheet before is closed here and not when its page ends. So mSheetPort stays
    // set after the last sheet, and Run reads that as the sign that a sheet was begun.
    CloseSheetPort();
    if (dcPrintBeginPage() != kNoError) return false;
    mSheetPort = dcOwnedPort(dcPrintCreatePort(*mRecord));
    if (!mSheetPort) return false;
    (void)dcLockPort(mSheetPort.id());
    dcSelectPort(mSheetPort.id());
    SetUpPrintableArea();
    return true;
}

void RPrintJob::CloseSheetPort() {
    if (!mSheetPort) return;
    // The port is deselected before it is destroyed, or the current port would be one that no
    // longer exists.
    if (dcGetCurrentPort() == mSheetPort.id()) dcSelectPort(kNoPort);
    (void)dcUnlockPort(mSheetPort.id());
    mSheetPort.reset();
}

void RPrintJob::SetUpPrintableArea() {
    const platform::RectF page = Session()->PageRect();
    const platform::RectF paper = Session()->PaperRect();
    mPrinterRect = {0, 0, Rounded(page.width), Rounded(page.height)};
    // The unprintable margins differ from side to side on some printers; the picture stays in the paper's middle.
    const bool portrait = !Session()->IsLandscape();
    // The paper's origin is given relative to the printable area, so it is negative where there is
    // a margin. These are the left and right margins in portrait, top and bottom in landscape:
    // paper 612 wide at -18 with 564 printable gives 18 before and 30 after.
    const int before = Rounded(portrait ? -paper.x : -paper.y);
    const int after = Rounded(portrait ? paper.width + paper.x - page.width : paper.height + paper.y - page.height);
    if (before == after) return;
    int& edge = before > after ? (portrait ? mPrinterRect.right : mPrinterRect.bottom)
                               : (portrait ? mPrinterRect.left : mPrinterRect.top);
    edge += before > after ? after - before : before - after;
}

Rect RPrintJob::SheetRect() const {
    // Once a sheet has been set up its measured area is used. Until then, as for a preview in the
    // dialog, the session's page has to do, or a fixed landscape area when there is no session.
    if (!mPrinterRect.IsEmpty()) return mPrinterRect;
    // The page format's printable area.
    return PMRectToRect(Session() ? Session()->PageRect() : platform::RectF{0, 0, 792, 612});
}

Rect RPrintJob::PreviewPage() const {
    // The inset leaves a border of 6 around the page, which is then shrunk to the sheet's
    // proportions and so follows the paper's orientation.
    return FitRect(Rect::OfSize(platform::PrintExtensionPane::kPreviewSize).Inset(6, 6), SheetRect());
}

// Draws into the off-screen picture alone; nothing reaches the printer until CopyToPrinter.
void RPrintJob::PrintPage(RPage& page, PrintJobKind kind) {
    if (!mScreenPort) return;
    {
        // The port is used again for each page, so it is wiped first; otherwise the page before
        // would show wherever this one draws nothing.
        const dcPortScope scope(mScreenPort);
        (void)dcPaintRect(mScreenRect, kDcWhite);
    }
    RPageData& data = page.GetData();
    if (kind == PrintJobKind::kSlides) {
        OwnedHandle image;
        // A failed load is not reported here. If no composite image can be had either, the slide
        // stays white.
        if (!data.IsOpen()) (void)data.Load();
        if (data.GetCompositeImage(image, false) == kNoError && image)
            ImageHandleToGWorld(memBytes(image), mScreenPort.id(), mScreenRect);
    } else {
        (void)data.Draw(mScreenPort.id());
    }
}

void RPrintJob::CopyToPrinter() {
    CopyToSheet(mPrinterRect, mSourceRect);
}

void RPrintJob::CopyToSheet(const Rect& destination, const Rect& source) const {
    (void)dcCopyBits(mSheetPort.id(), mScreenPort.id(), destination, source);
}

void RPrintJob::Command(platform::PrintExtensionPane& pane, FourCC command) {
    // Changes go into the pane's options; Run takes them over into mOptions once the dialog is
    // accepted.
    platform::PrintJobOptions& options = pane.Options();
    const auto redraw = [&] { DrawPreview(pane); };
    switch (command) {
        case Command::kFitToPage:
            options.fitToPage = !options.fitToPage;
            redraw();
            return;
        case Command::kMirror:
            options.mirror = !options.mirror;
            redraw();
            return;
        case Command::kOneSheet:
        case Command::kPoster2x2:
        case Command::kPoster3x3:
            // Choosing the present option again does nothing, so the chosen tiles survive. A new
            // one clears them, because a number means another part in another poster: tile 3 is
            // the bottom left of a 2 x 2 but the top right of a 3 x 3.
            if (const int option = platform::OptionOfCommand(command); option != options.option) {
                options.option = option;
                options.tiles = {};
                redraw();
            }
            return;
        case Command::kOneSlide:
        case Command::kSixSlides:
        case Command::kFourSlides:
        case Command::kTwentyFourSlides:
        case Command::kTwoSlides:
            if (const int layout = platform::OptionOfCommand(command); layout != options.option) {
                // Set before the two calls below, so that both find the new layout in the pane.
                options.option = layout;
                LayoutChanged(pane);
                redraw();
            }
            return;
        case Command::kPortrait:
        case Command::kLandscape:
            if (const int orientation = command == Command::kPortrait ? Options::kPortrait : Options::kLandscape;
                orientation != options.orientation) {
                options.orientation = orientation;
                SetOrientation(nullptr, orientation);
                SetOrientation(&pane, orientation);
                redraw();
            }
            return;
        case Command::kSetUp:
            LayoutChanged(pane);
            redraw();
            return;
        case Command::kRedraw:
            redraw();
            return;
        default:
            return;
    }
}

void RPrintJob::RangeChanged(platform::PrintExtensionPane& pane) {
    const int from = NumberIn(pane.FieldText(Field::kFrom));
    int to = NumberIn(pane.FieldText(Field::kTo));
    // A single slide has no span, so the last number follows the first whatever the field says.
    if (pane.Options().option == Options::kOneSlide) to = from;
    // An empty field reads as 0 and is not taken as a first slide.
    if (from > 0) SetFirstSlide(&pane, from, false);
    // A last number below the first is passed over, since it may be half typed: with a first of 5,
    // the 1 of a 12 does not move the last slide.
    if (to >= from) SetLastSlide(&pane, to, false);
    DrawPreview(pane);
}

void RPrintJob::RangeLeft(platform::PrintExtensionPane& pane) {
    // Pictures have no slide range, and RangeChanged already ties the last slide to the first for
    // one slide to a sheet.
    if (pane.Options().job != Options::Job::kSlides || pane.Options().option == Options::kOneSlide) return;
    const int from = NumberIn(pane.FieldText(Field::kFrom));
    int to = NumberIn(pane.FieldText(Field::kTo));
    const int most = SlidesPerSheet(pane.Options().option);
    // Holds the range to what one sheet takes: with four slides, 3 to 10 becomes 3 to 6.
    if (to - from + 1 > most) to = from + most - 1;
    // A range that runs backwards becomes a single slide: 5 to 2 gives 5 to 5.
    if (to < from) to = from;
    pane.SetField(Field::kTo, std::to_string(to), pane.IsFieldEnabled(Field::kTo));
}

}  // namespace Tintora
