#pragma once

#include "Tintora/document/files/RTinFile.h"

namespace Tintora {

// A work file, deleted from the disk with the object. It receives a save, or holds a new sound or movie until its page
// is saved.
class RTinTempFile final : public RTinFile {
public:
    using RTinFile::RTinFile;
    ~RTinTempFile() override;

    Status Create() override;

private:
    bool mOwnsFile = false;
};

// A new, open and empty work file in `folder`. Null on failure, with the reason in `error`.
std::unique_ptr<RTinTempFile> CreateTempPageFile(const tFilePath& folder, Status& error);

}  // namespace Tintora
