/*
 * Holds the page format and printer settings as text that it does not interpret, and moves them
 * between print sessions and the preferences. Setting a key loads what is stored under it; the
 * Copy methods put the text into a session, the Store methods take it back into memory, and the
 * Save methods write it out. The last poster and slide choices stay in memory alone. While the key
 * is empty, loading and saving do nothing and still answer kNoError.
 */
#include "Tintora/export/printing/PrintSettings.h"

#include "Tintora/export/printing/RPrintJob.h"
#include "platform/files/Preferences.h"
#include "platform/graphics/PrintSession.h"

namespace Tintora {
namespace {

constexpr const char* kPageFormatEntry = "Page Format";
constexpr const char* kPictureSettingsEntry = "Print Paint Mode";
constexpr const char* kSlideSettingsEntry = "Print Slide Mode";

PrintSettings* gInstance = nullptr;

std::string StoredText(const platform::Value& entries, const char* key) {
    const platform::Value& value = entries[key];
    // An entry that is not data gives an empty string, which LoadPageFormat takes to mean that
    // nothing is stored.
    if (!value.IsData()) return {};
    const Bytes& data = value.AsData();
    return {data.begin(), data.end()};
}

platform::Value StoredEntries(const std::string& key) {
    return platform::Preferences::Shared().Get(key);
}

}  // namespace

PrintSettings::PrintSettings() {
    gInstance = this;
}

PrintSettings::~PrintSettings() {
    // The newest object is the one Instance() answers, so an older one that goes away must not
    // clear the pointer.
    if (gInstance == this) gInstance = nullptr;
}

PrintSettings& PrintSettings::Shared() {
    static PrintSettings settings;
    return settings;
}

PrintSettings* PrintSettings::Instance() {
    return gInstance;
}

void PrintSettings::SetPreferenceKey(const std::string& userName) {
    // The same name is passed over because a reload would replace what was stored in memory but
    // not yet saved. An empty name leaves the present key and settings in force.
    if (userName.empty() || userName == mKey) return;
    mKey = userName;
    if (LoadPageFormat() == kNoError) (void)LoadPrintSettings();
}

void PrintSettings::CopyPageFormatTo(platform::PrintSession& session) const {
    // With no format in memory the session keeps its own.
    if (!mPageFormat.empty()) session.SetPageFormat(mPageFormat);
}

void PrintSettings::StorePageFormat(const platform::PrintSession& session) {
    mPageFormat = session.PageFormat();
}

void PrintSettings::CopyPrintSettingsTo(platform::PrintSession& session, PrintJobKind kind) const {
    if (!SettingsOf(kind).empty()) session.SetPrinterSettings(SettingsOf(kind));
}

void PrintSettings::StorePrintSettings(const platform::PrintSession& session, PrintJobKind kind) {
    SettingsOf(kind) = session.PrinterSettings();
}

// Chooses by range, so the picture options and the slide layouts must each stay contiguous in
// number. An option outside both ranges changes neither choice.
void PrintSettings::StoreJobOptions(const platform::PrintJobOptions& options) {
    using Options = platform::PrintJobOptions;
    // Two slides to a sheet is not kept.
    if (options.option >= Options::kOneSheet && options.option <= Options::kPoster3x3)
        mPictureOption = options.option;
    else if (options.option >= Options::kOneSlide && options.option <= Options::kTwentyFourSlides)
        mSlideLayout = options.option;
}

Status PrintSettings::LoadPageFormat() {
    if (mKey.empty()) return kNoError;
    const std::string stored = StoredText(StoredEntries(mKey), kPageFormatEntry);
    // A passing session turns the stored text into a page format; with nothing stored it supplies
    // its own paper, turned to landscape.
    platform::PrintSession session({});
    if (stored.empty())
        session.SetLandscape(true);
    else
        session.SetPageFormat(stored);
    mPageFormat = session.PageFormat();
    return kNoError;
}

Status PrintSettings::SavePageFormat() {
    if (mKey.empty()) return kNoError;
    WriteEntries({{kPageFormatEntry, &mPageFormat}});
    return kNoError;
}

Status PrintSettings::LoadPrintSettings() {
    if (mKey.empty()) return kNoError;
    const platform::Value entries = StoredEntries(mKey);
    // Both are replaced even when nothing is stored, so one child's settings do not carry over to
    // the next.
    mPictureSettings = StoredText(entries, kPictureSettingsEntry);
    mSlideSettings = StoredText(entries, kSlideSettingsEntry);
    return kNoError;
}

Status PrintSettings::SavePrintSettings() {
    if (mKey.empty()) return kNoError;
    WriteEntries({{kPictureSettingsEntry, &mPictureSettings}, {kSlideSettingsEntry, &mSlideSettings}});
    return kNoError;
}

void PrintSettings::SetJob(std::unique_ptr<RPrintJob> job, PrintJobKind kind) {
    // An earlier job is destroyed here, so pointers to it from GetJob() end with this call.
    mJob = std::move(job);
    mJobKind = kind;
}

void PrintSettings::WriteEntries(std::initializer_list<std::pair<const char*, const std::string*>> entries) const {
    platform::Preferences& preferences = platform::Preferences::Shared();
    // Starts from what is stored, so that entries not named in this call survive the write.
    platform::Value stored = preferences.Get(mKey);
    if (!stored.IsDictionary()) stored = platform::Value::Dictionary{};
    // Empty text is skipped: it leaves an earlier stored entry as it was and does not blank it.
    for (const auto& [entry, text] : entries)
        if (!text->empty()) stored.Set(entry, Bytes(text->begin(), text->end()));
    preferences.Set(mKey, std::move(stored));
    (void)preferences.Synchronize();
}

}  // namespace Tintora
