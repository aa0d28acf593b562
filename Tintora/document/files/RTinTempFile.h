#pragma once

#include "Tintora/document/files/RTinFile.h"
#include "platform/files/WorkFiles.h"

namespace Tintora {

// A work file, deleted from the disk with the object. It receives a save, or holds a new sound or movie until its page
// is saved. It stays locked as long as the object lives, so that no sweep for leftovers takes it (RemoveLeftoverSaves).
class RTinTempFile final : public RTinFile {
public:
    using RTinFile::RTinFile;
    ~RTinTempFile() override;

    [[nodiscard]] Status Create() override;
    bool OwnsFile() const { return mOwnsFile; }

private:
    bool mOwnsFile = false;
    platform::WorkFileLock mLock;
};

// A new, open and empty work file in `folder`. Null on failure, with the reason in `error`.
std::unique_ptr<RTinTempFile> CreateTempPageFile(const tFilePath& folder, Status& error);

}  // namespace Tintora
