#pragma once

// Mounted volumes, as the search for the content disc sees them.

#include <vector>

#include "Gravix/Sources/OS/files/tFilePath.h"

struct VOLUME_INFO {
    std::string name;
    int longestName = 0;
    bool locked = false;
};

[[nodiscard]] Status fileGetVolumeInfo(fileVolume volume, VOLUME_INFO& info);
// -1 on failure.
std::int64_t fileGetFreeSpace(fileVolume volume);

// The root of the first volume of that name. A final "*" stands for any rest.
[[nodiscard]] Status fileFindVolume(tFilePath& root, std::string_view name);
// Appends the root of each volume whose name agrees with `prefix` as far as the shorter of the two goes.
[[nodiscard]] Status fileFindVolumes(std::vector<tFilePath>& roots, std::string_view prefix);

[[nodiscard]] Status fileUnmountVolume(fileVolume volume);
// Tries again for as long as the error handler asks. Refuses the volume of the current directory.
[[nodiscard]] Status fileUnmountVolumeRetrying(fileVolume volume);
