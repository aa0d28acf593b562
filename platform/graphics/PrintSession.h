#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Status.h"
#include "platform/graphics/Path.h"

class QPainter;
class QPicture;
class QPrinter;

namespace platform {

class PrintExtensionPane;

// What the user chooses in the print dialog. The pages of the range count the sheets of one copy, as they come.
struct PrintSettings {
    static constexpr int kAllPages = 9999;

    int firstPage = 1;
    int lastPage = kAllPages;
    int copies = 1;  // Made by the caller, who draws each page that often.
    bool collate = false;
    bool reverse = false;  // The last sheet first.
};

// One document on its way to a printer or a PDF file. Lengths count dots of Resolution() from the top left corner
// of the printable area. Pages are held back until the document ends, since a printer cannot take any back.
class PrintSession {
public:
    explicit PrintSession(const std::string& jobName);
    PrintSession(const PrintSession&) = delete;
    PrintSession& operator=(const PrintSession&) = delete;
    // Abandons a document that has not been ended.
    ~PrintSession();

    PrintSettings& Settings() { return mSettings; }
    void SetJobName(const std::string& name);
    void SendToPdfFile(const std::filesystem::path& file);
    // A sheet of exactly this size, all of it printable.
    void SetPaperSize(double widthInPoints, double heightInPoints);
    void SetLandscape(bool landscape);
    bool IsLandscape() const;
    // The paper, its orientation and margins, and the printer with its own settings, as text that SetPageFormat
    // and SetPrinterSettings take back. Only what the printer still offers is taken.
    std::string PageFormat() const;
    void SetPageFormat(const std::string& format);
    std::string PrinterSettings() const;
    void SetPrinterSettings(const std::string& settings);
    // Empty unless the user chose to print into a file.
    std::filesystem::path OutputFile() const;

    // In dots per inch.
    std::vector<int> SupportedResolutions() const;
    void SetResolution(int resolution);
    int Resolution() const;
    RectF PageRect() const;
    RectF PaperRect() const;

    // Shown as a tab of the print dialog while it is open. It must outlive the dialog.
    void SetPane(PrintExtensionPane* pane) { mPane = pane; }
    PrintExtensionPane* Pane() const { return mPane; }

    // True when the user wants to print.
    bool RunDialog();
    // True when the user accepted a paper.
    bool RunPageSetupDialog(const std::string& title);
    // While set, `answer` takes the place of the user in every print and page setup dialog.
    static void SetDialogAnswer(std::function<bool(PrintSession&)> answer);
    // While set, `answer` says whether the printer takes the given page (1 = the document's first) when it begins.
    static void SetPageAnswer(std::function<bool(int page)> answer);

    [[nodiscard]] Status BeginDocument();
    [[nodiscard]] Status BeginPage();
    [[nodiscard]] Status EndDocument();
    void AbortDocument();
    // Draws on the current page, through a Canvas. Null before the first.
    QPainter* Painter() const { return mPainter.get(); }

private:
    std::unique_ptr<QPrinter> mPrinter;
    std::vector<std::unique_ptr<QPicture>> mPages;
    std::unique_ptr<QPainter> mPainter;
    PrintSettings mSettings;
    PrintExtensionPane* mPane = nullptr;
    bool mInDocument = false;
};

}  // namespace platform
