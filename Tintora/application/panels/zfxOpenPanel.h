#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Tintora/application/panels/zfxUPLoader.h"

namespace Tintora {

// The open panel of the plug-ins, which previews pictures and plays movies, for a file to bring in.
class zfxOpenPanel : public zfxUPLoader {
public:
    struct Options {
        std::string title;
        std::string defaultButton;
        std::string cancelButton;
        std::filesystem::path folder;
        // Four-character codes, as "JPEG", or extensions. Every file when empty.
        std::vector<std::string> fileTypes;
    };
    struct Answer {
        bool ran = false;  // False when there is no panel to run.
        std::optional<std::filesystem::path> chosen;
    };

    Answer choose(const Options& options, bool useAdapter = false);
};

}  // namespace Tintora
