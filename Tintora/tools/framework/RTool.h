// The base of every painting tool. A panel makes a tool, activates it and owns it; the tool manager drives it:
// PrepareStroke, MouseDown and StartSound at the press, UpdateSound and Track at every poll, MouseUp and StopSound at
// the release. The work port is selected during those calls, and the tool adds whatever it changes to `dirty`.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "Gravix/Sources/OS/tString.h"
#include "Gravix/graphics/dcRegion.h"
#include "Tintora/tools/framework/ToolContext.h"
#include "Tintora/tools/framework/ToolFeedbackSprite.h"
#include "Tintora/tools/framework/ToolNumber.h"
#include "Tintora/tools/framework/ToolSettings.h"
#include "Tintora/tools/framework/ToolSounds.h"

namespace platform {
class Canvas;
}

namespace Tintora {

class ContentArchive;

enum class ToolResult { kReady = 888, kCannotActivate = 889, kNoBackup = 890 };

enum class OutlineShape { kRound, kSquare };

class RTool {
public:
    static constexpr int kDefaultBitmapID = 15000;
    // A brush's icon and stroke sound in the tool panels' archive both carry this number plus the tool's.
    static constexpr int kFirstResourceID = 3500;
    static constexpr int ResourceIDOf(int toolNumber) { return kFirstResourceID + toolNumber; }

    // `bitmapID` is that of the tool's icon.
    explicit RTool(int toolNumber, int bitmapID = kDefaultBitmapID);
    RTool(const RTool&) = delete;
    RTool& operator=(const RTool&) = delete;
    virtual ~RTool();

    int GetToolNumber() const { return mToolNumber; }
    virtual tString CopyName() const;
    virtual int GetID() const { return mBitmapID; }
    // The icon as an engine bitmap; empty when there is none.
    virtual Bytes LoadBitmaps();

    // What the strokes need of the world. The tool manager hands the tool its own, and fills it before each call; the
    // context must outlive the tool or be taken back with ForgetContext, which takes the tool's sprite and sounds away.
    virtual void SetContext(const ToolContext& context);
    void ForgetContext() { SetContext(ToolContext::Unattached()); }
    const ToolContext& GetContext() const { return *mContext; }

    virtual ToolResult Activate(dcPortID port, const Rect& area);
    virtual ToolResult ActivateInRegion(dcPortID port, const dcRegion& region);
    virtual dcRegion CopyClipRegion() const { return mClipRegion; }
    const Rect& GetClipBounds() const { return mClipBounds; }

    // Also called before the picture is swapped for undo, and before it is saved or left.
    virtual void PrepareStroke() {}
    virtual void MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings);
    // Calls MouseDrag when the mouse has moved.
    virtual void Track(Point point, dcRegion& dirty);
    virtual void MouseDrag(Point point, dcRegion& dirty) { PaintAt(point.x, point.y, dirty); }
    // False when the stroke goes on, as a polygon's does.
    virtual bool MouseUp(Point point, dcRegion& dirty);
    virtual void CancelStroke(Point point, dcRegion& dirty) { MouseUp(point, dirty); }
    bool IsMouseDown() const { return mMouseIsDown; }

    // One paint step. MouseDrag gives it a point, DrawSegment the distance to move the brush.
    virtual void PaintAt(int /*x*/, int /*y*/, dcRegion& /*dirty*/) {}
    // Paints every mSegmentStep pixels along the longer axis, and at the end.
    virtual void DrawSegment(Point from, Point to, dcRegion& dirty, bool selectPort);
    virtual void MoveBrushTo(Point point);
    const Rect& GetBrushRect() const { return mBrushRect; }

    // The stroke's sounds, by the tool's rules, played by the sounds part of its context.
    void StartSound(Point point);
    void UpdateSound(Point point);
    void StopSound(Point point);
    // Which sounds the tool makes, and when.
    const ToolSoundSet& GetSoundSet() const { return mSoundSet; }

    // 0 to 2; others are ignored.
    virtual void SelectSizePreset(int index);
    virtual void SetSize(int size);
    int GetSize() const { return mSize; }
    virtual int GetMaxMovement() const { return mMaxMovement; }
    virtual Point GetAutoClickPoint() const { return mAutoClickPoint; }
    virtual void SetAutoClickPoint(Point point) { mAutoClickPoint = point; }

    virtual void Lock();
    virtual void Unlock();
    virtual bool IsLocked() const { return mLocked; }

    // The feedback sprite of the context, which carries the tool's picture and the brush's outline with the mouse, or
    // the tool's preview when it has one.
    void PlayFeedback(ToolFeedback picture);
    void EndStrokeDisplay();
    bool HasFeedback() const;
    void SetOutlineShape(OutlineShape shape) { mOutlineShape = shape; }
    // What the sprite shows under the picture; the canvas has the brush's top left corner at 1, 1.
    virtual void DrawFeedbackShape(platform::Canvas& /*canvas*/) const {}

protected:
    // Read at each step, so that they work in mid-stroke.
    const ToolModifiers& Keys() const { return mContext->keys; }
    ToolRandom& Random() const { return *mContext->random; }

    virtual void InitSizes();
    // A tool without an archive of its own overrides this to do nothing.
    virtual void OpenContents();
    // Reads the tool's sound section into its sound set.
    void LoadSoundSettings(int toolNumber);
    virtual void LoadSettings(int toolNumber);
    // The sounds of the tool, while it holds its context's sounds part; else sounds that make no sound.
    ToolSounds& Sounds() const;
    // The tool's own choice of one of its sounds, which stands over the sound section's.
    void SetSound(ToolSound which, int soundID);

    virtual void OnStrokeBegin() {}
    virtual void OnStrokeEnd() {}
    virtual void OnLockChanged(bool /*wasLocked*/) {}

    void DrawCircleOutline(platform::Canvas& canvas) const;
    void DrawCrossOutline(platform::Canvas& canvas) const;
    // One of those two, by mOutlineShape: what DrawFeedbackShape is for most brushes.
    void DrawBrushOutline(platform::Canvas& canvas) const;

    dcPortID mWorkPort = kNoPort;
    dcRegion mClipRegion;
    Rect mClipBounds;

    ToolSettings mSettings;
    dcPenState mPen;
    bool mMouseIsDown = false;
    Point mLastPoint;
    Rect mBrushRect;
    int mSegmentStep = 3;
    bool mSegmentDrawing = false;  // DrawSegment has selected and clipped the work port.
    int mMaxMovement = INT16_MAX;

    std::array<int, 3> mSizePresets{};
    int mSize = 0;
    float mScaledSize = 0;    // mSize on this screen's canvas,
    int mScaledSizeCeil = 0;  // and rounded up.

    OutlineShape mOutlineShape = OutlineShape::kRound;
    // Set by a tool that shows what it would print instead of its picture.
    FeedbackPreview mPreview;
    ToolSoundSet mSoundSet;

    std::unique_ptr<ContentArchive> mContents;

private:
    void StepAlong(Point from, Point to, dcRegion& dirty);
    // Takes the tool's sprite and sounds back from the parts of its context.
    void LeaveParts();

    const ToolContext* mContext = &ToolContext::Unattached();
    int mToolNumber = tool::kNoNumber;
    int mBitmapID = kDefaultBitmapID;
    bool mLocked = false;
    Point mAutoClickPoint;
};

}  // namespace Tintora
