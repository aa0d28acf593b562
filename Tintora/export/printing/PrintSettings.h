#pragma once

// The paper and the printer settings of the child who is logged in, kept in the preferences under the child's name:
// one paper for everything, and printer settings apart for pictures and for slide shows. Also the choices of the
// last print (poster or sheet, slides to a sheet) and the job of the Print command that is running.

#include <memory>
#include <string>

#include "Gravix/BasicTypes.h"
#include "platform/graphics/PrintExtensionPane.h"

namespace platform {
class PrintSession;
}

namespace Tintora {

class RPrintJob;

enum class PrintJobKind { kPicture = 150, kSlides = 151 };

class PrintSettings {
public:
    PrintSettings();
    PrintSettings(const PrintSettings&) = delete;
    PrintSettings& operator=(const PrintSettings&) = delete;
    ~PrintSettings();

    // The application's, made on first use. Null when there is none yet.
    static PrintSettings& Shared();
    static PrintSettings* Instance();

    // Reloads paper and printer settings when the name changes.
    void SetPreferenceKey(const std::string& userName);
    const std::string& GetPreferenceKey() const { return mKey; }

    void CopyPageFormatTo(platform::PrintSession& session) const;
    void StorePageFormat(const platform::PrintSession& session);
    void CopyPrintSettingsTo(platform::PrintSession& session, PrintJobKind kind) const;
    void StorePrintSettings(const platform::PrintSession& session, PrintJobKind kind);
    void StoreJobOptions(const platform::PrintJobOptions& options);

    [[nodiscard]] Status LoadPageFormat();
    [[nodiscard]] Status SavePageFormat();
    [[nodiscard]] Status LoadPrintSettings();
    [[nodiscard]] Status SavePrintSettings();

    int GetPictureOption() const { return mPictureOption; }
    int GetSlideLayout() const { return mSlideLayout; }
    // Whether a paper has been loaded for someone.
    bool HasPageFormat() const { return !mPageFormat.empty(); }

    RPrintJob* GetJob() const { return mJob.get(); }
    PrintJobKind GetJobKind() const { return mJobKind; }
    void SetJob(std::unique_ptr<RPrintJob> job, PrintJobKind kind);

private:
    std::string& SettingsOf(PrintJobKind kind) {
        return kind == PrintJobKind::kPicture ? mPictureSettings : mSlideSettings;
    }
    const std::string& SettingsOf(PrintJobKind kind) const {
        return kind == PrintJobKind::kPicture ? mPictureSettings : mSlideSettings;
    }
    void WriteEntries(std::initializer_list<std::pair<const char*, const std::string*>> entries) const;

    std::unique_ptr<RPrintJob> mJob;
    PrintJobKind mJobKind = PrintJobKind::kPicture;
    std::string mPageFormat;
    std::string mPictureSettings;
    std::string mSlideSettings;
    std::string mKey;
    int mPictureOption = platform::PrintJobOptions::kOneSheet;
    int mSlideLayout = platform::PrintJobOptions::kOneSlide;
};

}  // namespace Tintora
