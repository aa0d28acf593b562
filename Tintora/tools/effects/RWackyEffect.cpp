#include "Tintora/tools/effects/RWackyEffect.h"

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/easel/RCanvas.h"
#include "Tintora/tools/framework/RToolMgr.h"
#include "platform/events/EventLoop.h"

namespace Tintora {

PixelView GetSnapshotPixels(const Rect& area) {
    const RToolMgr* manager = App().GetToolManager();
    if (!manager || manager->GetUndoPort() == kNoPort) return {};
    const dcPortID port = manager->GetUndoPort();
    const PixelView pixels = dcGetPixels(port).Crop(area.Offset(-GetCanvasRect().TopLeft()));
    return pixels.GetSize() == area.GetSize() ? pixels : PixelView{};
}

void RWackyEffect::MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) {
    const bool option = platform::CurrentModifiers() & platform::kOptionKey;
    if (!ApplyAt({point - mClipBounds.TopLeft(), std::max(static_cast<int>(settings.sizeLevel), 1), option}, dirty))
        return;
    OnStrokeBegin();
}

bool RWackyEffect::ApplyAt(const Click& click, dcRegion& dirty) {
    const PixelView source = GetSnapshotPixels(mClipBounds);
    const PixelView picture = dcGetPixels(mWorkPort).Crop(mClipBounds);
    if (source.IsEmpty() || source.GetSize() != picture.GetSize()) return false;
    Apply(source, picture, click);
    dcRegionBoundsUnionRect(dirty, mClipBounds);
    return true;
}

void RWackyEffect::StartSound(Point /*point*/) {
    mSounds.Stop(ToolSound::kStart);
    mSounds.Play(ToolSound::kStart);
}

}  // namespace Tintora
