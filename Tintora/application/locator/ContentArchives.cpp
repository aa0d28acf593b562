/*
 * Forwards to the one tContents there is; without it, opening and closing answer kNoLocator and a
 * lookup finds nothing. Closing a name that is not open still answers kNoError.
 */
#include "Tintora/application/locator/ContentArchives.h"

#include "Tintora/application/locator/tContents.h"

namespace Tintora {

Status OpenContentArchive(const std::string& name) {
    return tContents::get() ? tContents::get()->open(name) : tContents::kNoLocator;
}

Status CloseContentArchive(const std::string& name) {
    if (!tContents::get()) return tContents::kNoLocator;
    tContents::get()->close(name);
    return kNoError;
}

std::optional<tFilePath> LocateContentFile(const std::string& name) {
    return tContents::get() ? tContents::get()->locateFile(name) : std::nullopt;
}

}  // namespace Tintora
