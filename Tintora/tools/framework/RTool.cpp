/*
 * Carries what painting tools have in common: activation, the stroke from press to release, sizes,
 * sounds and brush movement. Activation stores the port and clip and loads the settings, after
 * which MouseDown, Track and MouseUp run a stroke through the virtual hooks. mLastPoint ties these
 * together, as sounds and drags measure from it until Track moves it on. The sprite and the sounds
 * belong to the context and may be held by another tool, so they are touched only while this one
 * holds them.
 */
#include "Tintora/tools/framework/RTool.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Interface/panels/PanelHost.h"
#include "Tintora/Sources/Interface/panels/RPanel.h"
#include "Tintora/Sources/Interface/widgets/RHotSpotList.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/Sources/Utility/ResourceLoading.h"
#include "Tintora/application/layout/RSmartLayout.h"
#include "Tintora/application/locator/ContentArchives.h"
#include "Tintora/application/messaging/ApplicationListener.h"
#include "Tintora/document/pages/RDocumentTransformer.h"
#include "Tintora/tools/framework/ToolSection.h"

namespace Tintora {
namespace {

// The easel's canvas takes the mouse again, and the open panel's hot spots choose the cursor.
void GiveCursorBack() {
    if (PanelCanvas* canvas = PanelHost::FindCanvas()) canvas->EnableHotSpot();
    const PanelHost* easel = PanelHost::Find();
    RPanel* panel = easel ? easel->GetOpenPanel() : nullptr;
    if (RHotSpotList* list = panel ? panel->GetHotSpotList() : nullptr) list->Receive({HotSpotListMessage::kRefresh});
}

}  // namespace

RTool::RTool(int toolNumber, int bitmapID) : mToolNumber(toolNumber), mBitmapID(bitmapID) {
    // Only the running program has a layout to start from.
    if (FindApplicationListener()) mLastPoint = mAutoClickPoint = RSmartLayout::GetCurrent().GetCanvasRect().Center();
}

RTool::~RTool() {
    // The context's sprite and sounds may still be held for this tool, so they are given up before
    // it is gone.
    EndStrokeDisplay();
    LeaveParts();
}

tString RTool::CopyName() const {
    const char* name = GetToolName(mToolNumber);
    return name ? GetLocalizedString("ToolNames", name) : tString();
}

Bytes RTool::LoadBitmaps() {
    // Activation opens the archive as well; whichever comes first does it.
    if (!mContents) OpenContents();
    return LoadBitmapResource(GetID());
}

void RTool::SetContext(const ToolContext& context) {
    // Must come before the pointer changes, since LeaveParts reaches the parts through the old
    // context. A new context with the same parts keeps the sprite and sounds running.
    if (context.feedback != mContext->feedback || context.toolSounds != mContext->toolSounds) LeaveParts();
    mContext = &context;
}

void RTool::LeaveParts() {
    if (ToolFeedbackSprite* sprite = mContext->feedback; sprite && sprite->IsShownFor(*this))
        sprite->EndStrokeDisplay();
    if (ToolSounds* sounds = mContext->toolSounds; sounds && sounds->IsHeldBy(*this)) sounds->Release();
}

ToolSounds& RTool::Sounds() const {
    // One silent object serves all tools, which spares callers a null check. Code that changes the
    // sounds tests IsHeldBy first, so that it does not write into this shared one.
    static ToolSounds silent;
    ToolSounds* sounds = mContext->toolSounds;
    return sounds && sounds->IsHeldBy(*this) ? *sounds : silent;
}

void RTool::SetSound(ToolSound which, int soundID) {
    // Kept in the tool's own set even while it holds no sounds, and passed on at once if it does.
    mSoundSet.Choose(which, soundID);
    if (ToolSounds& sounds = Sounds(); sounds.IsHeldBy(*this)) sounds.Set(which, soundID);
}

void RTool::StartSound(Point /*point*/) {
    Sounds().BeginStroke();
}

void RTool::UpdateSound(Point point) {
    // Needs the point of the previous poll, so it has to run before Track: from (10, 10) to (13,
    // 14) it reports (3, 4).
    Sounds().FollowStroke(point - mLastPoint);
}

void RTool::StopSound(Point /*point*/) {
    Sounds().EndStroke();
}

ToolResult RTool::Activate(dcPortID port, const Rect& area) {
    return ActivateInRegion(port, dcRegion(area));
}

ToolResult RTool::ActivateInRegion(dcPortID port, const dcRegion& region) {
    InitSizes();
    mWorkPort = port;
    mClipRegion = region;
    mClipBounds = region.bounds();
    if (!mContents) OpenContents();
    // A tool without a number has no sections to read and keeps its defaults.
    if (mToolNumber != tool::kNoNumber) {
        LoadSoundSettings(mToolNumber);
        LoadSettings(mToolNumber);
    }
    return ToolResult::kReady;
}

void RTool::InitSizes() {
    mSizePresets = {5, 10, 20};
}

void RTool::OpenContents() {
    if (const char* name = GetToolName(mToolNumber)) mContents = std::make_unique<ContentArchive>(name);
}

void RTool::LoadSoundSettings(int toolNumber) {
    mSoundSet.Read(ToolSection::Sounds(toolNumber));
    if (ToolSounds& sounds = Sounds(); sounds.IsHeldBy(*this)) sounds.TakeUp(*this);
}

void RTool::LoadSettings(int toolNumber) {
    ToolSection::Limits(toolNumber).Read("maxMovement", mMaxMovement);
}

void RTool::MouseDown(Point point, dcRegion& /*dirty*/, const ToolSettings& settings) {
    // A second press without a release changes nothing, so the settings and the starting point of
    // the stroke stand.
    if (std::exchange(mMouseIsDown, true)) return;
    mSettings = settings;
    mLastPoint = point;
    // Levels count from 1, presets from 0: level 1 picks the first preset, and level 0 gives -1,
    // which leaves the size alone.
    SelectSizePreset(static_cast<int>(settings.sizeLevel) - 1);
    Sounds().ForgetDirection();
    OnStrokeBegin();
}

void RTool::Track(Point point, dcRegion& dirty) {
    if (point == mLastPoint) return;
    // mLastPoint still holds the previous position here, so a drag can draw from there to `point`.
    MouseDrag(point, dirty);
    mLastPoint = point;
}

bool RTool::MouseUp(Point /*point*/, dcRegion& /*dirty*/) {
    mMouseIsDown = false;
    EndStrokeDisplay();
    OnStrokeEnd();
    GiveCursorBack();
    return true;
}

void RTool::DrawSegment(Point from, Point to, dcRegion& dirty, bool selectPort) {
    // The caller must then have selected and clipped the port itself.
    if (!selectPort) return StepAlong(from, to, dirty);

    const dcPortScope port(mWorkPort);
    const dcClipScope clip(mClipRegion);
    mSegmentDrawing = true;
    // Clears the flag however the walk ends.
    const ScopeExit done([this] { mSegmentDrawing = false; });
    StepAlong(from, to, dirty);
}

// Bresenham's walk, painting by the distance gathered since the last step.
void RTool::StepAlong(Point from, Point to, dcRegion& dirty) {
    // PaintAt gets distances from here on, so the brush must first stand at the start.
    MoveBrushTo(from);

    const Point delta = to - from;
    const Point stepX{delta.x >= 0 ? 1 : -1, 0};
    const Point stepY{0, delta.y >= 0 ? 1 : -1};
    const bool across = std::abs(delta.x) > std::abs(delta.y);
    const int length = std::abs(across ? delta.x : delta.y);
    const int drift = std::abs(across ? delta.y : delta.x);

    Point gathered;
    // From (0, 0) to (7, 2) the error starts at 4 - 7 = -3. With a step of 3, PaintAt gets (3, 1),
    // (3, 1) and (1, 0), which add up to the whole way. A segment of no length paints nothing.
    int error = 2 * drift - length;
    for (int walked = 1, sincePaint = 1; walked <= length; ++walked, ++sincePaint) {
        if (error >= 0) {
            error -= 2 * length;
            gathered += across ? stepY : stepX;
        }
        gathered += across ? stepX : stepY;
        error += 2 * drift;
        if (sincePaint >= mSegmentStep || walked == length) {
            PaintAt(gathered.x, gathered.y, dirty);
            gathered = {};
            sincePaint = 0;
        }
    }
}

void RTool::MoveBrushTo(Point point) {
    const Point center{(mBrushRect.left + mBrushRect.right) / 2, (mBrushRect.top + mBrushRect.bottom) / 2};
    // Moves by the difference between centres, so the brush keeps its size.
    mBrushRect = mBrushRect.Offset(point - center);
}

void RTool::SelectSizePreset(int index) {
    if (index >= 0 && index < std::ssize(mSizePresets)) SetSize(mSizePresets[index]);
}

void RTool::SetSize(int size) {
    mSize = size;
    // The scale is read only when a size is set. Size 5 at a scale of 1.5 gives 7.5, and 8 rounded
    // up.
    mScaledSize = static_cast<float>(size) * RDocumentTransformer().GetMeanScale();
    mScaledSizeCeil = static_cast<int>(std::ceil(mScaledSize));
}

void RTool::Lock() {
    // The hook runs even if the tool was locked already; it gets the old state while mLocked has
    // the new one.
    OnLockChanged(std::exchange(mLocked, true));
}

void RTool::Unlock() {
    OnLockChanged(std::exchange(mLocked, false));
}

}  // namespace Tintora
