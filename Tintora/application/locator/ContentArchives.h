#pragma once

// The program's art, sounds and layouts, reached by the logical names in the table of contents of "CRM3.cfg".

#include <optional>
#include <string>

#include "Gravix/BasicTypes.h"
#include "Gravix/Sources/OS/files/tFilePath.h"

namespace Tintora {

// Opens for reading; each open needs its own close. An archive that is missing or damaged ends the program after an
// alert, so the only failure that callers see is that there is no locator.
[[nodiscard]] Status OpenContentArchive(const std::string& name);
[[nodiscard]] Status CloseContentArchive(const std::string& name);
std::optional<tFilePath> LocateContentFile(const std::string& name);

// Keeps an archive open for as long as it lives.
class ContentArchive {
public:
    explicit ContentArchive(std::string name) : mName(std::move(name)), mStatus(OpenContentArchive(mName)) {}
    ContentArchive(const ContentArchive&) = delete;
    ContentArchive& operator=(const ContentArchive&) = delete;
    ~ContentArchive() {
        if (IsOpen()) (void)CloseContentArchive(mName);
    }

    bool IsOpen() const { return mStatus == kNoError; }

private:
    std::string mName;
    Status mStatus = kNoError;
};

}  // namespace Tintora
