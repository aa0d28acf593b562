#pragma once

#include <vector>

#include "Gravix/Sources/ZFX/files/NavigationBase.h"

// The open dialog.
class FileGetter : public NavigationBase {
public:
    // Without any, files of every type are listed.
    void SetTypeList(std::vector<FourCC> types) { mTypeList = std::move(types); }
    void Run() { RunDialog(platform::FileDialog::Mode::kOpen); }

protected:
    bool Filter(const std::filesystem::path& item) override;

private:
    std::vector<FourCC> mTypeList;
};
