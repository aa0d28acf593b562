/*
 * Gives callers the logged-in user's preferences without their holding the object: it is looked up
 * again on each call, so no pointer outlives a log-in, and its absence is answered with a default
 * or by doing nothing.
 */
#include "Tintora/application/settings/GlobalUserSettings.h"

#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/Sources/Utility/ServiceHolder.h"
#include "Tintora/application/settings/RGlobalSave.h"

namespace Tintora {

GlobalUserSettings* FindGlobalUserSettings() {
    return ServiceHolder<GlobalUserSettings>::FindMade();
}

bool IsSmallKidsMode() {
    const GlobalUserSettings* const settings = FindGlobalUserSettings();
    return settings && settings->smallKidsMode;
}

std::string GetABCString() {
    const GlobalUserSettings* const settings = FindGlobalUserSettings();
    // Empty letters count as none chosen, so storing an empty text brings the localized default
    // back.
    if (settings && !settings->abcString.empty()) return settings->abcString;
    return GetLocalizedString("General", "DefaultABCString").bytes();
}

void SetABCString(const std::string& text) {
    if (GlobalUserSettings* const settings = FindGlobalUserSettings()) settings->abcString = text;
}

void SaveGlobalSettings() {
    // The status is dropped, so a caller cannot tell a failed save from a good one.
    if (GlobalUserSettings* const settings = FindGlobalUserSettings()) (void)RGlobalSave(*settings).Save();
}

std::string GetDefaultProjectString() {
    return GetLocalizedString("General", "DefaultProjectString").bytes();
}

}  // namespace Tintora
