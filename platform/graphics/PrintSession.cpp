#include "platform/graphics/PrintSession.h"

#include <QApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

APPINCLUDE

namespace platform {

namespace {

std::function<bool(PrintSession&)>& DialogAnswer() {
    static std::function<bool(PrintSession&)> answer;
    return answer;
}

std::unique_ptr<QPrinter> MakePrinter() {
    APPSTART;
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
    QPrintDialog dialog(mPrinter.get(), QApplication::activeWindow());
    dialog.setWindowTitle(mPrinter->docName());
    if (dialog.exec() != QDialog::Accepted) return false;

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
    auto painter = std::make_unique<QPainter>();
    if (mPainter || !painter->begin(mPrinter.get())) return kInputOutputError;
    painter->setRenderHint(QPainter::LosslessImageRendering);
    mPainter = std::move(painter);
    mPagesBegun = 0;
    return kNoError;
}

Status PrintSession::BeginPage() {
    if (!mPainter) return kParameterError;
    // A document opens with its first page.
    return mPagesBegun++ == 0 || mPrinter->newPage() ? kNoError : kInputOutputError;
}

Status PrintSession::EndDocument() {
    if (!mPainter) return kParameterError;
    const bool ended = std::exchange(mPainter, nullptr)->end();
    return ended && mPrinter->printerState() != QPrinter::Error ? kNoError : kInputOutputError;
}

void PrintSession::AbortDocument() {
    if (!mPainter) return;
    // Qt's engines for this system cannot abort: ending the painter delivers whatever was drawn. So a document for a
    // file is removed afterwards, and one for a printer is given no printer to go to.
    const std::filesystem::path file = mPrinter->outputFileName().toStdString();
    mPrinter->abort();
    if (file.empty()) mPrinter->printEngine()->setProperty(QPrintEngine::PPK_PrinterName, QString());
    mPainter.reset();
    std::error_code ignored;
    if (std::filesystem::is_regular_file(file, ignored)) std::filesystem::remove(file, ignored);
}

}  // namespace platform
