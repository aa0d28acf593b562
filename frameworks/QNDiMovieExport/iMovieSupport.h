#pragma once

// What every part of the movie export shares: its errors, its keyword table, the accessor of project and movie files,
// and the texts of its progress reports.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frameworks/QNDFoundation/EXBundleID.h"

// Raises the status as "error %d in function %s".
[[noreturn]] void iMovieRaiseInFunction(std::int32_t status, const char* function);
// Raises the status as "error %d in [%s(%p) %s]".
[[noreturn]] void iMovieRaiseInMethod(std::int32_t status, const char* className, const void* object,
                                      const char* method);

// The framework's own bundle and strings.
class QNDiMovieExportBundleID {
public:
    static const EXBundleID& bundle();
    static std::string identifier();
    // The framework's default table, the key standing for itself.
    static std::string localizedString(std::string_view key);
    static std::string localizedString(std::string_view key, std::string_view table);
};

// Words of the project formats, read from the table "iMovieProject"; a missing key stands for itself.
class iMovieKeywordTranslator {
public:
    static const iMovieKeywordTranslator& sharedTranslator();
    iMovieKeywordTranslator(const EXBundleID& bundle, std::string keywordTable);
    std::string keywordForKey(std::string_view key) const;

private:
    const EXBundleID& mBundle;
    std::string mKeywordTable;
};

class iMovieFileAccessor {
public:
    iMovieFileAccessor() : mTranslator(iMovieKeywordTranslator::sharedTranslator()) {}
    virtual ~iMovieFileAccessor() = default;

    std::string keywordForKey(std::string_view key) const { return mTranslator.keywordForKey(key); }
    // Nothing gives 0; a text that names no standard raises -8885.
    std::int32_t idForVideoStandard(const std::optional<std::string>& keyword) const;
    // 0 gives nothing; an identifier outside the table raises -8885.
    std::optional<std::string> videoStandardForID(std::int32_t standard) const;
    std::optional<std::string> iMovieHDVideoStandardForID(std::int32_t standard) const;

private:
    const iMovieKeywordTranslator& mTranslator;
};

class iMovieProcessStringManager {
public:
    // Nothing for a process outside the table.
    static std::optional<std::string> humanReadableDescriptionForProcess(std::int32_t process, std::string_view name,
                                                                         std::int32_t notification);
};

// Fills "%@", "%d", "%u" and "%02u" of a template with the arguments in order; "%%" is a percent sign.
std::string iMovieFormat(std::string_view format, const std::vector<std::string>& arguments);

// Whoever hears how an export goes; true asks it to stop.
class iMovieExportProgressObserver {
public:
    virtual ~iMovieExportProgressObserver() = default;
    virtual bool shouldCancelProcess(std::int32_t process, const std::string& name, const std::string& description,
                                     std::int32_t notification, double doneBy, std::int32_t* progressState) = 0;
};
using iMovieObserverRef = std::shared_ptr<iMovieExportProgressObserver>;

// Reports to the observer, if any, with the text of the process; a true answer raises -8884.
void iMovieReport(const iMovieObserverRef& observer, std::int32_t process, const std::string& name,
                  std::int32_t notification, double doneBy);
// Asks the observer for the part already done, 0 to 100; a true answer raises -8884.
std::int32_t iMovieQueryState(const iMovieObserverRef& observer, std::int32_t process, const std::string& name,
                              double doneBy);
