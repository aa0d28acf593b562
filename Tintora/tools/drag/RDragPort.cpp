/*
 * Copies pixels between a tool's port and a backup at the same coordinates, one way to save and
 * the other to restore.
 */
#include "Tintora/tools/drag/RDragPort.h"

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Utility/OffscreenPorts.h"

namespace Tintora {

ToolResult RDragPort::Attach(dcPortID port, const Rect& rect) {
    mTargetPort = port;
    mPortRect = rect;
    return CreateBackup(rect);
}

// Sets neither target nor rectangle, so Attach must have run before Save or Restore can copy
// anything.
ToolResult RDragPort::CreateBackup(const Rect& rect) {
    mBackupPort = CreateOffscreenPort(rect);
    return mBackupPort ? ToolResult::kReady : ToolResult::kNoBackup;
}

void RDragPort::Save(const Rect& rect) {
    const Rect area = rect.Intersection(mPortRect);
    if (mBackupPort && !area.IsEmpty()) (void)dcCopyBits(mBackupPort.id(), mTargetPort, area, area);
}

void RDragPort::Restore(const Rect& rect) {
    const Rect area = rect.Intersection(mPortRect);
    if (mBackupPort && !area.IsEmpty()) (void)dcCopyBits(mTargetPort, mBackupPort.id(), area, area);
}

}  // namespace Tintora
