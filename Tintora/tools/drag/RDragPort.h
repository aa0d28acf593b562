// Keeps an off-screen copy of a picture, so that a rubber band drawn over it can be taken away again.
#pragma once

#include "Gravix/graphics/dcScopes.h"
#include "Tintora/tools/framework/RTool.h"

namespace Tintora {

class RDragPort {
public:
    ToolResult Attach(dcPortID port, const Rect& rect);
    ToolResult CreateBackup(const Rect& rect);
    void ReleaseBackup() { mBackupPort.reset(); }

    // Both keep to the attached rectangle, and do nothing without a backup.
    void Save(const Rect& rect);
    void Restore(const Rect& rect);

private:
    dcOwnedPort mBackupPort;
    dcPortID mTargetPort = kNoPort;
    Rect mPortRect;
};

}  // namespace Tintora
