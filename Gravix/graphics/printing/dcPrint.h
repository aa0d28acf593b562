#pragma once

// Printing: open a record, show its dialog, begin a document, draw pages through the record's port until one ends
// with kDcPrintDone, end the document, close the port and close the record. There is one print job at a time.

#include <functional>
#include <memory>
#include <string>

#include "Gravix/graphics/dcTypes.h"
#include "platform/graphics/PrintSession.h"

// For a first page, last page or page count that is left open.
inline constexpr int kDcAnyPage = 0xFFFF;

// Belongs to the caller. It closes itself when it goes.
struct dcPrintRecord {
    dcPrintRecord() = default;
    dcPrintRecord(const dcPrintRecord&) = delete;
    dcPrintRecord& operator=(const dcPrintRecord&) = delete;
    ~dcPrintRecord();

    bool isOpen() const { return session != nullptr; }

    std::string printerName;
    std::string jobName;
    int firstPage = kDcAnyPage;
    int lastPage = kDcAnyPage;
    int pageCount = kDcAnyPage;
    int copies = 1;
    int value1 = 0;  // The caller's own.
    int value2 = 0;
    Rect pageRect;  // In dots, as are the printer port's coordinates.
    Rect paperRect;
    Point resolution;
    bool failed = false;
    bool cancelled = false;
    bool done = false;
    int currentPage = 0;
    int pagesDone = 0;
    dcPortID port = kNoPort;
    std::unique_ptr<platform::PrintSession> session;
};

struct dcPrintMessage {
    enum class Code { kDocumentBegins = 0, kDocumentEnded = 1, kPrinting = 3 };

    std::uintptr_t value = 0;
    bool inProgress = false;
    Code code = Code::kDocumentBegins;
};

// Returns false to cancel at the end of the page.
using dcPrintCallback = std::function<bool(dcPrintRecord&, const dcPrintMessage&)>;

// A null name gives "Untitled".
[[nodiscard]] Status dcPrintOpen(dcPrintRecord& record, const char* name, int firstPage, int lastPage, int pageCount,
                                 int copies, int value1 = 0, int value2 = 0);
[[nodiscard]] Status dcPrintClose(dcPrintRecord& record);
// True when accepted.
bool dcPrintDialog(dcPrintRecord& record);
dcPortID dcPrintCreatePort(dcPrintRecord& record);
void dcPrintSetBestResolution(platform::PrintSession& session);

[[nodiscard]] Status dcPrintBeginDocument(std::uintptr_t value = 0, dcPrintCallback callback = {});
[[nodiscard]] Status dcPrintBeginPage();
// `lastPage` ends a range that was left open.
[[nodiscard]] Status dcPrintEndPage(bool lastPage);
// The record's port must be current.
[[nodiscard]] Status dcPrintEndDocument();
[[nodiscard]] Status dcPrintAbort();
