#pragma once

#include "Gravix/Sources/ZFX/files/FileDesignator.h"

struct zfxPutFileEvent {
    enum class Code {
        kStarted = 1,
        kControlChanged = 4,  // With `item`; not for pop-ups.
        kWillStart = 6,       // The options can be changed.
        kSelected = 7,
        kEnded = 8,
        kFormatChosen = 9,  // With the pop-up in `item`.
        kAccepting = 10,    // The last moment to require an extension. The user may still come back.
    };

    Code code = Code::kStarted;
    FileDesignator& designator;
    platform::FileDialog* dialog = nullptr;  // Null before the start and after the end.
    int item = 0;
};

// A save dialog with the caller's own controls, whose every step goes to one callback. Constructing it runs it.
class zfxCustomPutFile final : public FileDesignator {
public:
    using Callback = std::function<void(const zfxPutFileEvent&)>;

    // An empty name gives the application's default.
    zfxCustomPutFile(std::string defaultName, std::vector<platform::FileDialogControl> controls,
                     const tFilePath* startFolder, Callback callback);

private:
    void Started(platform::FileDialog& dialog) override;
    void Selected(platform::FileDialog& dialog, const std::filesystem::path& item) override;
    void ControlChanged(platform::FileDialog& dialog, int item) override;
    bool Accept(platform::FileDialog& dialog, std::filesystem::path& choice) override;

    Callback mCallback;
};
