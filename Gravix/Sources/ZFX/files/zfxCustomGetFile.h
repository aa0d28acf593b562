#pragma once

#include "Gravix/Sources/ZFX/files/FileGetter.h"

struct zfxGetFileEvent {
    enum class Code {
        kSelected = 0,  // With `path`.
        kStarted = 1,
        kEnding = 2,
        kControlChanged = 3,  // With `item`, and the selection in `path`.
        kFilterFile = 5,      // With `path`; answer whether it is listed.
        kFilterFolder = 6,
        kWillStart = 7,   // The options can be changed.
        kTypeChosen = 8,  // With the index of the choice in `item`.
        kAccepted = 9,
        kEnded = 10,
    };

    Code code = Code::kStarted;
    platform::FileDialogOptions& options;
    platform::FileDialog* dialog = nullptr;  // For selections, controls, the start and acceptance.
    int item = 0;
    tFilePath path;
};

// An open dialog with the caller's own controls, whose every step goes to one callback. Constructing it runs it.
class zfxCustomGetFile final : public FileGetter {
public:
    using Callback = std::function<bool(const zfxGetFileEvent&)>;

    // A start folder that does not exist gives the user's documents.
    zfxCustomGetFile(std::vector<platform::FileDialogControl> controls, const tFilePath* startFolder,
                     Callback callback);

private:
    void Started(platform::FileDialog& dialog) override;
    bool Filter(const std::filesystem::path& item) override;
    void Selected(platform::FileDialog& dialog, const std::filesystem::path& item) override;
    void ControlChanged(platform::FileDialog& dialog, int item) override;
    void TypeChosen(platform::FileDialog& dialog, int index) override;
    bool Accept(platform::FileDialog& dialog, std::filesystem::path& choice) override;

    Callback mCallback;
    tFilePath mSelection;
};
