/*
 * Supplies the rest of the exporter with keywords, video standard lookups, error raising, text
 * formatting and progress reports. A keyword is looked up in the bundle's string table first and
 * in the built-in table second, and the standard conversions are built on that lookup. Progress
 * text takes a similar path: a key is localized, filled in by iMovieFormat and handed to the
 * observer. An observer that asks to cancel ends the work through the same raising functions that
 * report errors.
 */
#include "frameworks/QNDiMovieExport/iMovieSupport.h"

#include <cstdio>
#include <map>

#include <cctype>
#include "frameworks/QNDFoundation/EXStatusError.h"
#include "frameworks/QNDiMovieExport/iMovieExport.h"

namespace {

// The words of the project formats. A table "iMovieProject" among the framework's resources may change them.
const std::map<std::string, std::string, std::less<>>& DefaultKeywords() {
    // Allocated once and never freed, so the words can still be read while other static objects
    // are being destroyed. The transparent comparison lets find take a string_view without
    // building a string. Entries depend on each other: the default version lines must not exceed
    // the supported maxima, or the parser would reject projects written here, and the shelf
    // position format must begin with the key and separator that the parser looks for.
    static const auto* const table = new std::map<std::string, std::string, std::less<>>{
        {"ClipDirectory", "Media"},
        {"iMovieProjectHFSType", "MvPj"},
        {"iMovieProjectCreator", "MvEd"},
        {"iMovieDVFileHFSType", "dvc!"},
        {"iMovieDVFileCreator", "MvEd"},
        {"DefaultTrackName", "Clip"},
        {"iMovieDVFileExtension", "dv"},
        {"VideoStandardNTSC", "NTSC"},
        {"VideoStandardPAL", "PAL"},
        {"VideoStandardiPod", "Portable"},
        {"iMovieHD_VideoStandardNTSC", "DV-NTSC"},
        {"iMovieHD_VideoStandardPAL", "DV-PAL"},
        {"iMovieHD_VideoStandardiPod", "Portable"},
        {"Header", "MOVIE PROJECT FILE"},
        {"CreatorComment", "(made with %@)"},
        {"DefaultExternalVersion", "EXTERNALVERSION: 3.0"},
        {"DefaultVersion", "PROJECTVERSION: 3.0"},
        {"VideoStandardFmt", "VIDEOSTANDARD: %@"},
        {"DefaultProjectSelection", "SELECTION: 0, 0"},
        {"DefaultPlayHead", "PLAYHEAD: 0"},
        {"DefaultAudioTrackMute", "AUDIOMUTE: 0, 0"},
        {"ShelfNameFmt", "SHELFCLIP: %@"},
        {"ShelfFileFmt", "FILE: %@"},
        {"DefaultShelfFileDescFmt", "FRAMES: %d, %d, %d"},
        {"ShelfPositionFmt", "SHELFPOSITION: %d, %d"},
        {"KeyFromValueSeparator", ":"},
        {"ExternalVersionKey", "EXTERNALVERSION"},
        {"VersionKey", "PROJECTVERSION"},
        {"MaxSupportedExternalVersionValue", "3.0"},
        {"MaxSupportedVersionValue", "3.0"},
        {"VideoStandardKey", "VIDEOSTANDARD"},
        {"ShelfPositionKey", "SHELFPOSITION"},
    };
    return *table;
}

}  // namespace

void iMovieRaiseInFunction(std::int32_t status, const char* function) {
    char reason[256];
    // snprintf cuts a long reason to fit the buffer and still terminates it.
    std::snprintf(reason, sizeof reason, "error %d in function %s", static_cast<int>(status), function);
    EXOSStatusError::raiseError(status, "OSStatusError", reason);
}

// Callers count on this not returning: idForVideoStandard has no return value after the call, and
// KeywordOfStandard would go on with a null name.
void iMovieRaiseInMethod(std::int32_t status, const char* className, const void* object, const char* method) {
    char reason[256];
    std::snprintf(reason, sizeof reason, "error %d in [%s(%p) %s]", static_cast<int>(status), className, object,
                  method);
    EXOSStatusError::raiseError(status, "OSStatusError", reason);
}

const EXBundleID& QNDiMovieExportBundleID::bundle() {
    // The bundle is looked up by the address of one of this library's own functions, so the answer
    // does not depend on which program loaded the library. The lookup runs once, on first use.
    static const EXBundleID* const own =
        new EXBundleID(EXBundleID::OfCodeAt(reinterpret_cast<const void*>(&iMovieExporterNew)));
    return *own;
}

std::string QNDiMovieExportBundleID::identifier() {
    const std::string id = bundle().identifier();
    // The fixed name stands in when the bundle reports no identifier, so callers never get an
    // empty one.
    return id.empty() ? std::string("com.crayonia.QNDiMovieExport") : id;
}

std::string QNDiMovieExportBundleID::localizedString(std::string_view key) {
    return bundle().localizedString(key);
}

std::string QNDiMovieExportBundleID::localizedString(std::string_view key, std::string_view table) {
    return bundle().localizedString(key, table);
}

const iMovieKeywordTranslator& iMovieKeywordTranslator::sharedTranslator() {
    static const iMovieKeywordTranslator* const shared =
        new iMovieKeywordTranslator(QNDiMovieExportBundleID::bundle(), "iMovieProject");
    return *shared;
}

iMovieKeywordTranslator::iMovieKeywordTranslator(const EXBundleID& bundle, std::string keywordTable)
    : mBundle(bundle), mKeywordTable(std::move(keywordTable)) {}

std::string iMovieKeywordTranslator::keywordForKey(std::string_view key) const {
    std::string word = mBundle.localizedString(key, mKeywordTable);
    // An answer equal to the key counts as no entry in the table.
    if (word != key) return word;
    const auto& defaults = DefaultKeywords();
    // The built-in words belong to the "iMovieProject" table only; a translator for another table
    // gets the key itself back. So does a key that has no default, which is how the HD property
    // names pass through.
    if (auto found = defaults.find(key); found != defaults.end() && mKeywordTable == "iMovieProject")
        return found->second;
    return word;
}

std::int32_t iMovieFileAccessor::idForVideoStandard(const std::optional<std::string>& keyword) const {
    // No keyword means no standard yet and is not an error. Otherwise the match is exact and
    // covers the classic words only, so "PAL" is found, while the HD word "DV-PAL" raises.
    if (!keyword) return 0;
    if (*keyword == keywordForKey("VideoStandardNTSC")) return iMovieExportVideoStandardNTSC;
    if (*keyword == keywordForKey("VideoStandardPAL")) return iMovieExportVideoStandardPAL;
    if (*keyword == keywordForKey("VideoStandardiPod")) return iMovieExportVideoStandardiPod;
    iMovieRaiseInMethod(iMovieExportErrVideoStandard, "iMovieFileAccessor", this, "idForVideoStandard:");
}

namespace {

// Joins the prefix and a short name into a keyword key, so one switch serves both formats: for the
// PAL standard, "VideoStandard" leads to "PAL" and "iMovieHD_VideoStandard" leads to "DV-PAL". The
// method name is used only in the error text.
std::optional<std::string> KeywordOfStandard(const iMovieFileAccessor& accessor, std::int32_t standard,
                                             std::string_view prefix, const char* method) {
    const char* name = nullptr;
    switch (standard) {
        case iMovieExportVideoStandardNone:
            // Having no standard is a valid state and yields no keyword, unlike an unknown number,
            // which raises.
            return std::nullopt;
        case iMovieExportVideoStandardNTSC:
            name = "NTSC";
            break;
        case iMovieExportVideoStandardPAL:
            name = "PAL";
            break;
        case iMovieExportVideoStandardiPod:
            name = "iPod";
            break;
        default:
            iMovieRaiseInMethod(iMovieExportErrVideoStandard, "iMovieFileAccessor", &accessor, method);
    }
    return accessor.keywordForKey(std::string(prefix) + name);
}

}  // namespace

std::optional<std::string> iMovieFileAccessor::videoStandardForID(std::int32_t standard) const {
    return KeywordOfStandard(*this, standard, "VideoStandard", "videoStandardForID:");
}

std::optional<std::string> iMovieFileAccessor::iMovieHDVideoStandardForID(std::int32_t standard) const {
    return KeywordOfStandard(*this, standard, "iMovieHD_VideoStandard", "iMovieHDVideoStandardForID:");
}

std::optional<std::string> iMovieProcessStringManager::humanReadableDescriptionForProcess(std::int32_t process,
                                                                                          std::string_view name,
                                                                                          std::int32_t notification) {
    const char* key = nullptr;
    // Cancelling is tested first, so its text wins whatever process is running.
    if (notification == iMovieExportNotificationCancel)
        key = "Canceling...";
    else if (process == iMovieExportProcessPrepare)
        key = "Preparing disc";
    else if (process == iMovieExportProcessCreateTrack)
        key = "Creation of track %@";
    else if (process == iMovieExportProcessCreateProjectFile)
        key = "Creation of project file %@";
    else if (process == iMovieExportProcessMoveToDestination)
        key = "Moving %@ to descination";
    // A process without a text here gives no description; the reporting functions turn that into
    // an empty string.
    if (!key) return std::nullopt;
    // The English text is itself the lookup key, so changing it also means changing the key in the
    // string tables. A text without a placeholder, such as the one for cancelling, ignores the
    // name.
    return iMovieFormat(QNDiMovieExportBundleID::localizedString(key), {std::string(name)});
}

// Takes arguments as ready-made strings, so %@, %d and %u all do the same: insert the next one.
// Missing arguments become empty text and surplus ones are ignored. Other sequences are copied as
// they stand, as is a percent sign at the very end.
std::string iMovieFormat(std::string_view format, const std::vector<std::string>& arguments) {
    std::string text;
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%' || i + 1 == format.size()) {
            text += format[i];
            continue;
        }
        if (format[i + 1] == '%') {
            text += '%';
            ++i;
            continue;
        }
        // Digits between the percent sign and the letter form a minimum width.
        std::size_t end = i + 1;
        while (end < format.size() && (std::isdigit(static_cast<unsigned char>(format[end])) != 0)) ++end;
        if (end == format.size() || (format[end] != '@' && format[end] != 'd' && format[end] != 'u')) {
            // Only the percent sign is copied here; the characters after it are handled by the
            // next rounds as plain text.
            text += format[i];
            continue;
        }
        std::string argument = next < arguments.size() ? arguments[next] : std::string();
        ++next;
        const std::string_view width = format.substr(i + 1, end - i - 1);
        if (!width.empty()) {
            const std::size_t wanted = std::stoul(std::string(width));
            // A leading zero selects zero padding: "%03d" with "7" gives "007", while "%3d" gives
            // two spaces and "7". Longer arguments are never cut.
            const char pad = width.front() == '0' ? '0' : ' ';
            if (argument.size() < wanted) argument.insert(0, wanted - argument.size(), pad);
        }
        text += argument;
        // Moves to the conversion letter; the loop's own increment then steps past it.
        i = end;
    }
    return text;
}

// Without an observer nothing is reported and nothing can cancel. When the observer answers true,
// the raised cancel error leaves the running step, so callers need no result to check but must be
// ready to unwind at any report.
void iMovieReport(const iMovieObserverRef& observer, std::int32_t process, const std::string& name,
                  std::int32_t notification, double doneBy) {
    if (!observer) return;
    const std::string description =
        iMovieProcessStringManager::humanReadableDescriptionForProcess(process, name, notification).value_or("");
    if (observer->shouldCancelProcess(process, name, description, notification, doneBy, nullptr))
        iMovieRaiseInFunction(iMovieExportErrCanceled, "iMovieReport");
}

// Unlike iMovieReport, this hands the observer a place to write a state. The result stays 0 when
// there is no observer or it writes nothing, and a true answer cancels here too.
std::int32_t iMovieQueryState(const iMovieObserverRef& observer, std::int32_t process, const std::string& name,
                              double doneBy) {
    if (!observer) return 0;
    std::int32_t state = 0;
    const std::string description = iMovieProcessStringManager::humanReadableDescriptionForProcess(
                                        process, name, iMovieExportNotificationQueryState)
                                        .value_or("");
    if (observer->shouldCancelProcess(process, name, description, iMovieExportNotificationQueryState, doneBy, &state))
        iMovieRaiseInFunction(iMovieExportErrCanceled, "iMovieQueryState");
    return state;
}
