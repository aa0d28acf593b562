/*
 * Runs a save dialog inside the constructor and reports its steps to the callback, which also
 * receives the designator and can change its settings. The saving rules stay in FileDesignator.
 */
#include "Gravix/Sources/ZFX/files/zfxCustomPutFile.h"

#include <algorithm>

using Code = zfxPutFileEvent::Code;

zfxCustomPutFile::zfxCustomPutFile(std::string defaultName, std::vector<platform::FileDialogControl> controls,
                                   const tFilePath* startFolder, Callback callback)
    : mCallback(std::move(callback)) {
    mCreationOptions.saveName = defaultName.empty() ? Host().defaultFileName() : std::move(defaultName);
    mCreationOptions.controls = std::move(controls);
    mCallback({Code::kWillStart, *this});
    // Without a start folder, one that the callback set in the options stands.
    if (startFolder) (void)MakeDefaultLocationOrFallBack(*startFolder);
    Run();
    mCallback({Code::kEnded, *this});
}

void zfxCustomPutFile::Started(platform::FileDialog& dialog) {
    mCallback({Code::kStarted, *this, &dialog});
}

void zfxCustomPutFile::Selected(platform::FileDialog& dialog, const std::filesystem::path& item) {
    // Goes first, so the callback sees the dialog with Save already allowed or refused.
    FileDesignator::Selected(dialog, item);
    mCallback({Code::kSelected, *this, &dialog});
}

void zfxCustomPutFile::ControlChanged(platform::FileDialog& dialog, int item) {
    const auto control = std::ranges::find(mCreationOptions.controls, item, &platform::FileDialogControl::item);
    const bool isFormat = control->kind == platform::FileDialogControl::Kind::kPopUp;
    mCallback({isFormat ? Code::kFormatChosen : Code::kControlChanged, *this, &dialog, item});
}

bool zfxCustomPutFile::Accept(platform::FileDialog& dialog, std::filesystem::path& choice) {
    // Must precede the base's Accept, which then applies an extension that the callback has just
    // required.
    mCallback({Code::kAccepting, *this, &dialog});
    return FileDesignator::Accept(dialog, choice);
}
