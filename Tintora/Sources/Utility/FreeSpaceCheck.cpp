/*
 * Compares the free space on the home folder's volume with a threshold and shows an alert when it
 * is not above it. One flag, off until EnableFreeSpaceCheck is called, governs the check. Both
 * setters return its former value, so that a caller can put it back afterwards.
 */
#include "Tintora/Sources/Utility/FreeSpaceCheck.h"

#include <utility>

#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Utility/EndProgram.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "platform/events/EventLoop.h"
#include "platform/files/Folders.h"
#include "platform/files/Volumes.h"
#include "platform/windows/Application.h"

namespace Tintora {
namespace {

constexpr char kTable[] = "CheckFreeSpaceString";
constexpr int kBitsPerMB = 20;

bool sCheckFreeSpace = false;

}  // namespace

bool EnableFreeSpaceCheck() {
    return std::exchange(sCheckFreeSpace, true);
}

bool DisableFreeSpaceCheck() {
    return std::exchange(sCheckFreeSpace, false);
}

bool CheckFreeDiskSpace(bool normalUse, std::int64_t thresholdMB) {
    if (!sCheckFreeSpace || platform::StillDown()) return false;
    // Not the root volume, which is read-only and full by design on some systems.
    std::uint64_t bytes = 0;
    if (platform::GetFreeSpace(platform::HomeFolder(), bytes)) return false;
    // Whole megabytes, rounded down: with a threshold of 1, 2097151 bytes count as 1 and warn,
    // while 2097152 count as 2 and pass.
    if (static_cast<std::int64_t>(bytes >> kBitsPerMB) > thresholdMB) return false;

    if (!normalUse) {
        platform::Beep();
        ShowAlert(GetLocalizedString(kTable, "TitleInit"), AlertKind::kFatal,
                  GetLocalizedString(kTable, "MessageInit"));
        EndProgram();
    }
    ShowAlert(GetLocalizedString(kTable, "Title"), AlertKind::kPlain, GetLocalizedString(kTable, "Message"));
    return true;
}

}  // namespace Tintora
