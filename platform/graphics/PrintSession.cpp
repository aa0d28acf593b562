#include "platform/graphics/PrintSession.h"

#include <QPainter>
#include <QPicture>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/events/EventLoop.h"
#include "platform/windows/Application.h"
#include "platform/windows/Window.h"

namespace platform {

namespace {

std::function<bool(PrintSession&)>& DialogAnswer() {
    static std::function<bool(PrintSession&)> answer;
    return answer;
}

std::unique_ptr<QPrinter> MakePrinter() {
    StartApplication();
    return std::make_unique<QPrinter>(QPrinter::HighResolution);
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

RectF PrintSession::PaperRect() const {
    const QRectF page = mPrinter->pageRect(QPrinter::DevicePixel);
    const QRectF paper = mPrinter->paperRect(QPrinter::DevicePixel);
    return {-page.x(), -page.y(), paper.width(), paper.height()};
}

bool PrintSession::RunDialog() {
    if (DialogAnswer()) return DialogAnswer()(*this);

    mPrinter->setCopyCount(mSettings.copies);
    mPrinter->setCollateCopies(mSettings.collate);
    QPrintDialog dialog(mPrinter.get(), Window::DialogParent());
    dialog.setWindowTitle(mPrinter->docName());
    dialog.setModal(true);
    dialog.show();
    WaitUntil([&] { return !dialog.isVisible(); });
    if (dialog.result() != QDialog::Accepted) return false;

    const bool isRange = mPrinter->printRange() == QPrinter::PageRange && mPrinter->fromPage() > 0;
    if (isRange) mSettings.firstPage = mPrinter->fromPage();
    mSettings.lastPage = isRange ? mPrinter->toPage() : PrintSettings::kAllPages;
    mSettings.copies = mPrinter->copyCount();
    mSettings.collate = mPrinter->collateCopies();
    // The caller draws only the pages wanted, as often as wanted; the printer must not pick and repeat them again.
    mPrinter->setPrintRange(QPrinter::AllPages);
    mPrinter->setPageRanges({});
    mPrinter->setCopyCount(1);
    return true;
}

void PrintSession::SetDialogAnswer(std::function<bool(PrintSession&)> answer) {
    DialogAnswer() = std::move(answer);
}

Status PrintSession::BeginDocument() {
    if (mInDocument || !mPrinter->isValid()) return kInputOutputError;
    mInDocument = true;
    return kNoError;
}

Status PrintSession::BeginPage() {
    if (!mInDocument) return kParameterError;
    mPainter.reset();
    mPainter = std::make_unique<QPainter>(mPages.emplace_back(std::make_unique<QPicture>()).get());
    return kNoError;
}

Status PrintSession::EndDocument() {
    if (!std::exchange(mInDocument, false)) return kParameterError;
    mPainter.reset();
    const auto pages = std::exchange(mPages, {});
    if (pages.empty()) return kNoError;

    QPainter painter;
    if (!painter.begin(mPrinter.get())) return kInputOutputError;
    painter.setRenderHint(QPainter::LosslessImageRendering);
    for (const auto& page : pages) {
        if (page != pages.front() && !mPrinter->newPage()) return kInputOutputError;
        // Playing a picture scales it by the ratio of the two resolutions, but ours is already in the printer's dots.
        const double undo = static_cast<double>(page->logicalDpiX()) / mPrinter->logicalDpiX();
        painter.setTransform(QTransform::fromScale(undo, undo));
        painter.drawPicture(0, 0, *page);
    }
    return painter.end() && mPrinter->printerState() != QPrinter::Error ? kNoError : kInputOutputError;
}

void PrintSession::AbortDocument() {
    mInDocument = false;
    mPainter.reset();
    mPages.clear();
}

}  // namespace platform
