/*
 * Runs print jobs through a platform session, one open record at a time. job() holds the state of
 * that record, and the functions check it before they act. The order is dcPrintOpen, perhaps
 * dcPrintDialog, dcPrintCreatePort, dcPrintBeginDocument, then pairs of page calls, and
 * dcPrintEndDocument or dcPrintAbort. The record's flags for failed, cancelled and done decide
 * what the next call answers, and the callback hears of the steps and can ask for a cancel.
 */
#include "Gravix/graphics/printing/dcPrint.h"

#include "Gravix/graphics/dcContext.h"
#include "Gravix/graphics/printing/dcPrinterPort.h"
#include "platform/base/Immortal.h"

namespace {

using Code = dcPrintMessage::Code;

constexpr const char* kDefaultPrinterName = "Default";
constexpr const char* kDefaultJobName = "Untitled";

// Counts the pages and copies of the open record. Each page is printed `repeats` times in a row.
struct dcPrintJob {
    // Not owned, and null while no record is open. dcPrintClose() clears it, also from the
    // record's destructor, so it does not dangle.
    dcPrintRecord* record = nullptr;
    bool active = false;
    bool pageOpen = false;
    // Set by send() at any step, but acted on only when a page ends.
    bool cancelWanted = false;
    int repeats = 1;
    // Sheets begun for the current page, the open one included.
    int repeatCount = 0;
    std::uintptr_t value = 0;
    dcPrintCallback callback;

    // Failure outranks cancellation, and both outrank done, which finish() sets in every case.
    [[nodiscard]] Status status() const {
        if (record->failed) return kDcPrintFailed;
        if (record->cancelled) return kDcPrintCancelled;
        return record->done ? kDcPrintDone : kNoError;
    }

    void send(Code code) {
        if (callback && !callback(*record, {value, code != Code::kDocumentEnded, code})) cancelWanted = true;
    }

    // The state is final before the callback runs, so it sees a finished record.
    void finish() {
        record->done = true;
        active = false;
        pageOpen = false;
        send(Code::kDocumentEnded);
    }

    // `reason` is the record's failed or cancelled flag.
    [[nodiscard]] Status stop(bool& reason) {
        record->session->AbortDocument();
        // Set before finish(), so that status() answers with the reason and not with kDcPrintDone.
        reason = true;
        record->currentPage = 0;
        finish();
        return status();
    }

    // With `repeats` 2, the first sheet returns early at count 1; the second counts the page and
    // starts again at 0. A known last page decides the end by itself, and `isLast` matters only
    // where there is none.
    void countPage(bool isLast) {
        pageOpen = false;
        if (repeatCount < repeats) return;
        ++record->pagesDone;
        record->done = record->lastPage == kDcAnyPage ? isLast : record->currentPage == record->lastPage;
        record->currentPage = 0;
        repeatCount = 0;
    }
};

dcPrintJob& job() {
    return platform::Immortal<dcPrintJob>();
}

[[nodiscard]] Status checkDocument() {
    if (!job().record) return kDcBadData;
    return job().active ? kNoError : kDcNoDocument;
}

[[nodiscard]] Status checkWithoutPort(const dcPrintRecord& record) {
    if (!record.isOpen()) return kDcPrintNotOpen;
    return record.port == kNoPort ? kNoError : kDcPrintHasPort;
}

bool isValidRange(int firstPage, int lastPage, int pageCount) {
    // Pages 3 to 7 need a count of 5. The order of the two pages is checked even when the range is
    // open-ended.
    if (lastPage < firstPage) return false;
    const bool isOpenEnded = firstPage == kDcAnyPage || lastPage == kDcAnyPage || pageCount == kDcAnyPage;
    return isOpenEnded || lastPage - firstPage == pageCount - 1;
}

// Cuts the edges and not the size: x 0.5 with width 10.7 gives 0 to 11, not 0 to 10.
Rect truncated(const platform::RectF& r) {
    return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.x + r.width),
            static_cast<int>(r.y + r.height)};
}

void readPageFormat(dcPrintRecord& record) {
    record.pageRect = truncated(record.session->PageRect());
    record.paperRect = truncated(record.session->PaperRect());
    record.resolution = {record.session->Resolution(), record.session->Resolution()};
}

void clearProgress(dcPrintRecord& record) {
    record.failed = record.cancelled = record.done = false;
    record.currentPage = record.pagesDone = 0;
}

}  // namespace

dcPrintRecord::~dcPrintRecord() {
    if (isOpen()) (void)dcPrintClose(*this);
}

Status dcPrintOpen(dcPrintRecord& record, const char* name, int firstPage, int lastPage, int pageCount, int copies,
                   int value1, int value2) {
    if (job().record || !isValidRange(firstPage, lastPage, pageCount)) return dcSetLastError(kDcBadData);

    record.printerName = kDefaultPrinterName;
    record.jobName = name ? name : kDefaultJobName;
    record.firstPage = firstPage;
    record.lastPage = lastPage;
    record.pageCount = pageCount;
    record.copies = copies;
    record.value1 = value1;
    record.value2 = value2;
    record.session = std::make_unique<platform::PrintSession>(record.jobName);
    // Comes before the page format is read, so that the record gets the resolution chosen here.
    dcPrintSetBestResolution(*record.session);
    readPageFormat(record);
    clearProgress(record);
    job() = {.record = &record};
    return dcSetLastError(kNoError);
}

// Closing always completes. kDcBadData only tells that the record still had its port, which is
// detached because it may outlive the session.
Status dcPrintClose(dcPrintRecord& record) {
    auto* port = static_cast<dcPrinterPort*>(dcGetContext().ports.find(record.port));
    if (port) port->detach();
    record.port = kNoPort;
    record.session.reset();
    if (job().record == &record) job() = {};
    return dcSetLastError(port ? kDcBadData : kNoError);
}

// False has two meanings: after a refusal the last error is set, after a dismissed dialog it is
// kNoError.
bool dcPrintDialog(dcPrintRecord& record) {
    if (dcSetLastError(checkWithoutPort(record)) != kNoError || !record.session->RunDialog()) return false;

    const platform::PrintSettings& settings = record.session->Settings();
    record.firstPage = settings.firstPage;
    // For all pages, the last page and the count stay as they were.
    if (settings.lastPage != platform::PrintSettings::kAllPages) {
        record.lastPage = settings.lastPage;
        record.pageCount = record.lastPage - record.firstPage + 1;
    }
    record.copies = job().repeats = settings.copies;
    readPageFormat(record);
    (void)dcSetLastError(kNoError);
    return true;
}

dcPortID dcPrintCreatePort(dcPrintRecord& record) {
    if (dcSetLastError(checkWithoutPort(record)) != kNoError) return kNoPort;
    readPageFormat(record);
    return record.port = dcGetContext().ports.add(std::make_unique<dcPrinterPort>(record));
}

void dcPrintSetBestResolution(platform::PrintSession& session) {
    // A session with one resolution or none listed keeps its own.
    const std::vector<int> resolutions = session.SupportedResolutions();
    if (resolutions.size() > 1) session.SetResolution(std::ranges::max(resolutions));
}

Status dcPrintBeginDocument(std::uintptr_t value, dcPrintCallback callback) {
    dcPrintRecord* record = job().record;
    if (!record) return dcSetLastError(kDcBadData);
    if (job().active) return dcSetLastError(kDcDocumentActive);

    // Resets the counters and any earlier wish to cancel, but carries over the repeats that the
    // dialog set.
    job() = {
        .record = record, .active = true, .repeats = job().repeats, .value = value, .callback = std::move(callback)};
    clearProgress(*record);
    job().send(Code::kDocumentBegins);
    job().send(Code::kPrinting);
    // A document that cannot begin ends as cancelled, not as failed.
    return dcSetLastError(record->session->BeginDocument() == kNoError ? kNoError : job().stop(record->cancelled));
}

Status dcPrintBeginPage() {
    if (const Status status = checkDocument()) return dcSetLastError(status);
    if (job().pageOpen) return dcSetLastError(kDcPageOpen);
    // After the last page this answers kDcPrintDone, which ends a caller's page loop.
    if (const Status status = job().status()) return dcSetLastError(status);

    dcPrintRecord& record = *job().record;
    job().pageOpen = true;
    // From first page 5 with 2 pages done this is 7. Repeated sheets keep their number, as
    // pagesDone grows only after the last of them.
    record.currentPage = (record.firstPage == kDcAnyPage ? 1 : record.firstPage) + record.pagesDone;
    ++job().repeatCount;
    job().send(Code::kPrinting);
    if (record.session->BeginPage() == kNoError) return dcSetLastError(kNoError);
    // The sheets already begun stay in the document; ending it still prints them.
    job().pageOpen = false;
    // The document stays active, so the caller must still end or abort it.
    record.failed = true;
    return dcSetLastError(kDcPrintFailed);
}

Status dcPrintEndPage(bool lastPage) {
    if (const Status status = checkDocument()) return dcSetLastError(status);
    if (!job().pageOpen) return dcSetLastError(kDcNoPageOpen);
    if (const Status status = job().status()) return dcSetLastError(status);

    job().countPage(lastPage);
    job().send(Code::kPrinting);
    job().record->cancelled = job().cancelWanted;
    // The page that meets a cancel still succeeds; the next dcPrintBeginPage() answers
    // kDcPrintCancelled.
    return dcSetLastError(job().cancelWanted ? kNoError : job().status());
}

Status dcPrintEndDocument() {
    if (const Status status = checkDocument()) return dcSetLastError(status);
    if (job().pageOpen) return dcSetLastError(kDcPageOpen);
    dcPrintRecord& record = *job().record;
    if (record.cancelled) return dcSetLastError(job().stop(record.cancelled));
    if (record.failed) {
        // A sheet that could not begin has no port; what came before it is printed all the same.
        const Status written = record.session->EndDocument();
        job().finish();
        return dcSetLastError(written == kNoError ? kDcPrintFailed : kDcOutOfMemory);
    }
    // This error and the next leave the document active, so it can be ended again or aborted.
    if (record.port == kNoPort || dcGetContext().currentPort != record.port) return dcSetLastError(kDcBadPort);

    if (record.session->EndDocument() != kNoError) return dcSetLastError(kDcOutOfMemory);
    job().finish();
    return dcSetLastError(kNoError);
}

// Allowed with a page open, and answers kNoError although the record is now marked as cancelled.
Status dcPrintAbort() {
    if (const Status status = checkDocument()) return dcSetLastError(status);
    (void)job().stop(job().record->cancelled);
    return dcSetLastError(kNoError);
}
