/*
 * Records each page as a QPicture between BeginDocument and EndDocument; EndDocument then plays
 * the pictures to the QPrinter in order, so an aborted document sends nothing. The QPrinter holds
 * the paper, the resolution and the destination, while mSettings holds the range and copies that
 * the caller carries out itself. The dialogs change that QPrinter while the layer's own event loop
 * runs, and two process-wide functions can answer in place of the user and the printer.
 */
#include "platform/graphics/PrintSession.h"

#include <algorithm>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPicture>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStringList>

#include "platform/dialogs/FileDialog.h"
#include "platform/events/EventLoop.h"
#include "platform/graphics/PrintPaneWidget.h"
#include "platform/windows/Application.h"
#include "platform/windows/Theme.h"
#include "platform/windows/Window.h"

namespace platform {

namespace {

std::function<bool(int)>& PageAnswer() {
    static std::function<bool(int)> answer;
    return answer;
}

std::function<bool(PrintSession&)>& DialogAnswer() {
    static std::function<bool(PrintSession&)> answer;
    return answer;
}

// "key=value" lines, in the C locale.
using Entries = std::vector<std::pair<QString, QString>>;

// Nothing is escaped: a value may hold '=', because Find cuts a line at its first one, but a line
// break in it would start a new entry.
std::string Join(const Entries& entries) {
    QStringList lines;
    for (const auto& [key, value] : entries) lines << key + u'=' + value;
    return lines.join(u'\n').toStdString();
}

QString Find(const std::string& text, const char* key) {
    for (const QString& line : QString::fromStdString(text).split(u'\n')) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0 && line.first(equals) == QLatin1StringView(key)) return line.sliced(equals + 1);
    }
    return {};
}

// Keeps a dialog in the middle of its screen, also when it grows to show more of itself.
class Centring final : public QObject {
public:
    using QObject::QObject;

protected:
    // Install it on dialogs only, as the cast is unchecked. With 1920 by 1080 available from the
    // origin, a 400 by 300 dialog moves to (959 - 199, 539 - 149) = (760, 390). Returning false
    // lets the dialog handle the event too.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = static_cast<QDialog*>(watched);
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            if (const QScreen* screen = dialog->screen())
                dialog->move(screen->availableGeometry().center() - dialog->rect().center());
        return false;
    }
};

// The toolkit's print dialogs size some buttons for its own plainer style, which cuts their words short in ours.
void FitButtonsToTheirWords(QDialog& dialog) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        button->setMaximumWidth(QWIDGETSIZE_MAX);
        button->setMinimumWidth(button->sizeHint().width());
    }
}

// The toolkit's page preview fills the sheet with a column of filler words that runs out of its box. This one
// paints over it: the sheet as the dialog's fields now give it, and the part that its margins leave for the picture.
class PagePreview final : public QObject {
public:
    explicit PagePreview(QDialog& dialog) : mDialog(dialog) {
        // If the named frame or its direct child is absent, mPreview stays null, no filter is
        // installed and the toolkit's own preview shows.
        const auto* const frame = dialog.findChild<QWidget*>(QStringLiteral("preview"));
        mPreview = frame ? frame->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
        if (mPreview) mPreview->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != mPreview || event->type() != QEvent::Paint) return false;
        Paint();
        // Keeps the event from the widget, which would otherwise paint its own preview over this
        // one.
        return true;
    }

private:
    double Field(const char* name) const {
        const auto* const field = mDialog.findChild<QDoubleSpinBox*>(QString::fromLatin1(name));
        return field ? std::max(field->value(), 0.0) : 0.0;
    }

    void Paint() const {
        constexpr double kBorder = 10;
        constexpr QPointF kShadow{3, 3};
        double width = Field("pageWidth");
        double height = Field("pageHeight");
        if (width <= 0 || height <= 0) width = 210, height = 297;
        const QRectF room = QRectF(mPreview->rect()).adjusted(kBorder, kBorder, -kBorder, -kBorder);
        // Only proportions matter, so the fields may be in any unit they share. A widget of 170 by
        // 240 leaves a room of 150 by 220; a sheet of 210 by 297 then gets the scale min(0.714,
        // 0.741) and is drawn 150 by about 212.
        const double scale = std::min(room.width() / width, room.height() / height);
        QRectF sheet(0, 0, width * scale, height * scale);
        sheet.moveCenter(room.center());
        // Each margin stops at the middle of the sheet, so opposite ones can meet but not cross:
        // on a width of 210, a left margin of 150 counts as 105.
        const double left = std::min(Field("leftMargin"), width / 2);
        const double right = std::min(Field("rightMargin"), width / 2);
        const double top = std::min(Field("topMargin"), height / 2);
        const double bottom = std::min(Field("bottomMargin"), height / 2);
        const QRectF printable = sheet.adjusted(left * scale, top * scale, -right * scale, -bottom * scale);

        QPainter painter(mPreview);
        painter.fillRect(sheet.translated(kShadow), QColor::fromRgb(theme::kLip));
        painter.fillRect(sheet, QColor::fromRgb(theme::kPaper));
        painter.setPen(QColor::fromRgb(theme::kFaintInk));
        painter.drawRect(sheet);
        if (printable.isEmpty()) return;
        painter.fillRect(printable, QColor::fromRgb(theme::kKey));
        painter.setPen(QPen(QColor::fromRgb(theme::kFaintInk), 1, Qt::DashLine));
        painter.drawRect(printable);
    }

    QDialog& mDialog;
    QWidget* mPreview = nullptr;
};

// The toolkit's page setup dialog hands its choices to the printer only at the end of a loop of its own, which ours
// replaces; so they are read from its fields here, in the units that its unit menu shows them in.
void TakePageSetupChoices(const QDialog& dialog, QPrinter& printer) {
    const auto field = [&](const char* name) {
        const auto* const box = dialog.findChild<QDoubleSpinBox*>(QString::fromLatin1(name));
        return box ? box->value() : 0.0;
    };
    const auto* const sizes = dialog.findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
    const auto* const units = dialog.findChild<QComboBox*>(QStringLiteral("unitCombo"));
    const auto* const portrait = dialog.findChild<QRadioButton*>(QStringLiteral("portrait"));
    const auto* const reversePortrait = dialog.findChild<QRadioButton*>(QStringLiteral("reversePortrait"));
    // Without these three the choices cannot be read, and the printer keeps its layout. Only
    // reversePortrait may be absent.
    if (!sizes || !units || !portrait) return;

    const auto unit = units->currentData().value<QPageLayout::Unit>();
    const bool upright = portrait->isChecked() || (reversePortrait && reversePortrait->isChecked());
    QPageSize size = sizes->currentData().value<QPageSize>();
    if (!size.isValid()) {
        // A size of the user's own: the fields give it as it lies.
        QSizeF shown(field("pageWidth"), field("pageHeight"));
        // QPageSize describes the upright sheet, which the orientation then turns. A landscape
        // sheet shown as 300 by 200 must become 200 by 300 here, or it would be turned twice.
        if (!upright) shown.transpose();
        if (shown.isEmpty()) return;
        // The cast relies on both enums numbering their units alike.
        size = QPageSize(shown, static_cast<QPageSize::Unit>(unit), {}, QPageSize::ExactMatch);
    }
    QPageLayout layout = printer.pageLayout();
    layout.setPageSize(size);
    layout.setOrientation(upright ? QPageLayout::Portrait : QPageLayout::Landscape);
    layout.setUnits(unit);
    // Comes after the size and the unit, since the layout reads these numbers in its current unit
    // and checks them against its page.
    layout.setMargins(QMarginsF(field("leftMargin"), field("topMargin"), field("rightMargin"), field("bottomMargin")));
    printer.setPageLayout(layout);
}

// Returns once the dialog is hidden, whether it was accepted, rejected or closed. The filter goes
// in before show() so that the first Show event is centred too; Qt detaches it when `centring` is
// destroyed.
bool RunModally(QDialog& dialog) {
    dialog.setModal(true);
    FitButtonsToTheirWords(dialog);
    Centring centring;
    dialog.installEventFilter(&centring);
    dialog.show();
    WaitUntil([&] { return !dialog.isVisible(); });
    return dialog.result() == QDialog::Accepted;
}

std::unique_ptr<QPrinter> MakePrinter() {
    // A QPrinter needs the application object, so this has to come first.
    StartApplication();
    return std::make_unique<QPrinter>(QPrinter::HighResolution);
}

// The name of a file to print into is taken as the save dialogs take a typed name; spaces alone give it the document's
// name, which the dialog proposed.
void TidyOutputFile(QPrinter& printer) {
    const std::filesystem::path file = printer.outputFileName().toStdString();
    if (file.filename().empty()) return;
    std::string name = FileDialog::NameToSave(file.filename().native());
    // The extension survives: for a document named Sun, a blank name ending in .pdf leads to
    // Sun.pdf. If the result is still empty or starts with a dot, the printer keeps the file name
    // it had.
    if (name.empty()) name = FileDialog::NameToSave(printer.docName().toStdString() + file.extension().native());
    if (!name.empty() && !name.starts_with('.'))
        printer.setOutputFileName(QString::fromStdString(file.parent_path() / name));
}

}  // namespace

PrintSession::PrintSession(const std::string& jobName) : mPrinter(MakePrinter()) {
    SetJobName(jobName);
    mPrinter->setCreator(QStringLiteral("Crayonia"));
}

PrintSession::~PrintSession() {
    AbortDocument();
}

void PrintSession::SetJobName(const std::string& name) {
    mPrinter->setDocName(QString::fromStdString(name));
}

void PrintSession::SendToPdfFile(const std::filesystem::path& file) {
    mPrinter->setOutputFileName(QString::fromStdString(file.string()));
    // Set after the name, because setOutputFileName() may pick a format by the suffix; this way a
    // name without .pdf still gets a PDF.
    mPrinter->setOutputFormat(QPrinter::PdfFormat);
}

void PrintSession::SetPaperSize(double widthInPoints, double heightInPoints) {
    const QPageSize size({widthInPoints, heightInPoints}, QPageSize::Point, {}, QPageSize::ExactMatch);
    mPrinter->setFullPage(true);
    mPrinter->setPageLayout({size, QPageLayout::Portrait, {}});
}

void PrintSession::SetLandscape(bool landscape) {
    mPrinter->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool PrintSession::IsLandscape() const {
    return mPrinter->pageLayout().orientation() == QPageLayout::Landscape;
}

// Width and height are those of the upright sheet, with its turn kept apart: A4 on its side gives
// width=595, height=842 and landscape=1. SetPageFormat relies on the margins' order: left, top,
// right, bottom.
std::string PrintSession::PageFormat() const {
    const QPageLayout layout = mPrinter->pageLayout();
    const QMarginsF margins = layout.margins(QPageLayout::Point);
    return Join({{"paper", layout.pageSize().key()},
                 {"width", QString::number(layout.pageSize().sizePoints().width())},
                 {"height", QString::number(layout.pageSize().sizePoints().height())},
                 {"landscape", layout.orientation() == QPageLayout::Landscape ? "1" : "0"},
                 {"margins", QStringLiteral("%1 %2 %3 %4")
                                 .arg(margins.left())
                                 .arg(margins.top())
                                 .arg(margins.right())
                                 .arg(margins.bottom())}});
}

void PrintSession::SetPageFormat(const std::string& format) {
    const QSizeF points(Find(format, "width").toDouble(), Find(format, "height").toDouble());
    // Text without a positive width and height changes nothing, not even the orientation.
    if (points.isEmpty()) return;
    // The fuzzy match leads the whole points that PageFormat wrote back to the standard size they
    // were rounded from.
    const QPageSize size(points, QPageSize::Point, Find(format, "paper"), QPageSize::FuzzyMatch);
    const QStringList margins = Find(format, "margins").split(u' ');
    QPageLayout layout = mPrinter->pageLayout();
    layout.setPageSize(size);
    layout.setOrientation(Find(format, "landscape") == "1" ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (margins.size() == 4)
        layout.setMargins({margins[0].toDouble(), margins[1].toDouble(), margins[2].toDouble(), margins[3].toDouble()});
    mPrinter->setPageLayout(layout);
}

std::string PrintSession::PrinterSettings() const {
    return Join({{"printer", mPrinter->printerName()},
                 {"color", mPrinter->colorMode() == QPrinter::Color ? "1" : "0"},
                 {"duplex", QString::number(mPrinter->duplex())}});
}

// The printer is chosen first, so that colour and duplex are set on the one that will print; a
// name that is not installed leaves the current one. A missing color entry means colour, and a
// missing duplex entry reads as 0, which is DuplexNone. Duplex numbers outside the enum are
// ignored.
void PrintSession::SetPrinterSettings(const std::string& settings) {
    const QString printer = Find(settings, "printer");
    if (!printer.isEmpty() && QPrinterInfo::availablePrinterNames().contains(printer))
        mPrinter->setPrinterName(printer);
    mPrinter->setColorMode(Find(settings, "color") == "0" ? QPrinter::GrayScale : QPrinter::Color);
    const int duplex = Find(settings, "duplex").toInt();
    if (duplex >= QPrinter::DuplexNone && duplex <= QPrinter::DuplexShortSide)
        mPrinter->setDuplex(static_cast<QPrinter::DuplexMode>(duplex));
}

std::filesystem::path PrintSession::OutputFile() const {
    return mPrinter->outputFileName().toStdString();
}

std::vector<int> PrintSession::SupportedResolutions() const {
    const QList<int> resolutions = mPrinter->supportedResolutions();
    return {resolutions.begin(), resolutions.end()};
}

void PrintSession::SetResolution(int resolution) {
    mPrinter->setResolution(resolution);
}

int PrintSession::Resolution() const {
    return mPrinter->resolution();
}

RectF PrintSession::PageRect() const {
    const QRectF page = mPrinter->pageRect(QPrinter::DevicePixel);
    return {0, 0, page.width(), page.height()};
}

// Shifted so that (0, 0) is the corner of the printable area, as in PageRect(). If that area
// starts 100 dots in from the paper's left and top edges, the result starts at (-100, -100).
RectF PrintSession::PaperRect() const {
    const QRectF page = mPrinter->pageRect(QPrinter::DevicePixel);
    const QRectF paper = mPrinter->paperRect(QPrinter::DevicePixel);
    return {-page.x(), -page.y(), paper.width(), paper.height()};
}

bool PrintSession::RunDialog() {
    // The answer works on the session itself; on this path mSettings is neither copied into the
    // printer nor read back from it.
    if (DialogAnswer()) {
        if (!DialogAnswer()(*this)) return false;
        TidyOutputFile(*mPrinter);
        return true;
    }

    mPrinter->setCopyCount(mSettings.copies);
    mPrinter->setCollateCopies(mSettings.collate);
    mPrinter->setPageOrder(mSettings.reverse ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
    QPrintDialog dialog(mPrinter.get(), Window::DialogParent());
    dialog.setWindowTitle(mPrinter->docName());
    if (mPane) dialog.setOptionTabs({MakePrintPaneWidget(*mPane)});
    if (!RunModally(dialog)) return false;

    // Must be read before the resets below wipe it. Pages 2 to 5 give firstPage 2 and lastPage 5;
    // other choices, or a range from page 0, give 1 to kAllPages. A cancelled dialog has returned
    // already, so mSettings keeps its old values.
    const bool isRange = mPrinter->printRange() == QPrinter::PageRange && mPrinter->fromPage() > 0;
    mSettings.firstPage = isRange ? mPrinter->fromPage() : 1;
    mSettings.lastPage = isRange ? mPrinter->toPage() : PrintSettings::kAllPages;
    mSettings.copies = mPrinter->copyCount();
    mSettings.collate = mPrinter->collateCopies();
    mSettings.reverse = mPrinter->pageOrder() == QPrinter::LastPageFirst;
    // The caller draws only the pages wanted, as often as wanted and in their order; the printer must not pick,
    // repeat or turn them round again.
    mPrinter->setPrintRange(QPrinter::AllPages);
    mPrinter->setPageRanges({});
    mPrinter->setCopyCount(1);
    mPrinter->setPageOrder(QPrinter::FirstPageFirst);
    TidyOutputFile(*mPrinter);
    return true;
}

bool PrintSession::RunPageSetupDialog(const std::string& title) {
    if (DialogAnswer()) return DialogAnswer()(*this);
    QPageSetupDialog dialog(mPrinter.get(), Window::DialogParent());
    dialog.setWindowTitle(QString::fromStdString(title));
    // Declared after the dialog so that it is destroyed first, since it holds a reference to it.
    const PagePreview preview(dialog);
    if (!RunModally(dialog)) return false;
    TakePageSetupChoices(dialog, *mPrinter);
    return true;
}

void PrintSession::SetDialogAnswer(std::function<bool(PrintSession&)> answer) {
    DialogAnswer() = std::move(answer);
}

void PrintSession::SetPageAnswer(std::function<bool(int page)> answer) {
    PageAnswer() = std::move(answer);
}

// Opens the recording only; the printer is not started. A second call before EndDocument() or
// AbortDocument() fails and leaves the open document as it is.
Status PrintSession::BeginDocument() {
    if (mInDocument || !mPrinter->isValid()) return kInputOutputError;
    mInDocument = true;
    return kNoError;
}

Status PrintSession::BeginPage() {
    if (!mInDocument) return kParameterError;
    // Asked before anything changes, so a refusal keeps the current page and its painter, and the
    // document stays open. With two pages recorded, the question is about page 3.
    if (PageAnswer() && !PageAnswer()(static_cast<int>(mPages.size()) + 1)) return kInputOutputError;
    // A picture is complete only when its painter has ended. Each picture has its own allocation,
    // so the new painter's target stays put when the vector grows.
    mPainter.reset();
    mPainter = std::make_unique<QPainter>(mPages.emplace_back(std::make_unique<QPicture>()).get());
    return kNoError;
}

Status PrintSession::EndDocument() {
    // The flag is cleared and the pages are moved into a local before anything can fail, so a
    // failed document leaves nothing behind and another can begin.
    if (!std::exchange(mInDocument, false)) return kParameterError;
    mPainter.reset();
    const auto pages = std::exchange(mPages, {});
    if (pages.empty()) return kNoError;

    QPainter painter;
    if (!painter.begin(mPrinter.get())) return kInputOutputError;
    painter.setRenderHint(QPainter::LosslessImageRendering);
    for (const auto& page : pages) {
        // painter.begin() has already opened the first sheet, so newPage() is called from the
        // second page on.
        if (page != pages.front() && !mPrinter->newPage()) return kInputOutputError;
        // Playing a picture scales it by the ratio of the two resolutions, but ours is already in the printer's dots.
        const double undo = static_cast<double>(page->logicalDpiX()) / mPrinter->logicalDpiX();
        painter.setTransform(QTransform::fromScale(undo, undo));
        painter.drawPicture(0, 0, *page);
    }
    // end() has to run before the state is read, since finishing the job can itself fail.
    return painter.end() && mPrinter->printerState() != QPrinter::Error ? kNoError : kInputOutputError;
}

void PrintSession::AbortDocument() {
    mInDocument = false;
    // The painter goes before the pictures, because it may still be drawing into the last one.
    mPainter.reset();
    mPages.clear();
}

}  // namespace platform
