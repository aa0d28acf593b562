#pragma once

#include "Gravix/Sources/ZFX/files/NavigationBase.h"

// The save dialog. It asks before it gives a file that exists, unless told not to, and offers no Save for an item that
// may not be written.
class FileDesignator : public NavigationBase {
public:
    // Appended, before that question, to a chosen name that does not end in it. Without its dot.
    void RequireExtension(std::string extension) { mRequiredExtension = std::move(extension); }
    // Off for a caller that answers an existing file itself; on at first.
    void ConfirmReplacing(bool confirms) { mConfirmsReplacing = confirms; }
    // The first of `folder`, the user's documents and the user's home that exists; kBadLocation when none does.
    [[nodiscard]] Status MakeDefaultLocationOrFallBack(const tFilePath& folder);
    void Run() { RunDialog(platform::FileDialog::Mode::kSave); }

protected:
    void Selected(platform::FileDialog& dialog, const std::filesystem::path& item) override;
    bool Accept(platform::FileDialog& dialog, std::filesystem::path& choice) override;

private:
    std::string mRequiredExtension;
    bool mConfirmsReplacing = true;
};
