// Turns the canvas's input into the stroke protocol of the current tool, shows what each step changed, and keeps one
// undo snapshot of the picture. The canvas owns it; the tools stay their panels'.
#pragma once

#include "Gravix/graphics/dcRegion.h"
#include "Gravix/graphics/dcScopes.h"
#include "Tintora/application/RInputObject.h"
#include "Tintora/application/messaging/CListener.h"
#include "Tintora/tools/framework/ToolContext.h"
#include "Tintora/tools/framework/ToolFeedbackSprite.h"
#include "Tintora/tools/framework/ToolMessage.h"
#include "Tintora/tools/framework/ToolSettings.h"
#include "Tintora/tools/framework/ToolSounds.h"

namespace Tintora {

class RTool;

class RToolMgr : public CListener, public RInputObject {
public:
    RToolMgr() = default;
    ~RToolMgr() override;

    // Takes the canvas's rectangle, where presses start strokes, and makes the undo port.
    void CreateWorkSurface(const Rect& canvas);

    // Null when there is none.
    RTool* GetTool() const { return mTool; }
    // What the tool is handed, as it was at its last call.
    const ToolContext& GetContext() const { return mContext; }
    // The texture number of the paper that the child chose; 0 is plain paper.
    void SetPaper(int texture) { mPaper = texture; }
    bool IsEnabled() const { return mEnabled; }
    bool IsStroking() const { return mStroking; }
    // Breaks off a stroke and forgets the tool.
    void AbortStroke();
    // Ends a stroke where the mouse last was.
    void FinishStroke();
    // Stills what the last stroke left moving, such as sparks and spray drops, which would paint over a later change.
    void SettleTool();
    // Call before changing the picture. `listener`, if any, hears of each undo and redo.
    void SaveUndoState(const Rect& rect, CListener* listener);
    // Holds the picture as it was before the last change, in layout coordinates.
    dcPortID GetUndoPort() const { return mUndoPort.id(); }

    void HandleMessage(const zfMessage& message, MessageWord extra) override;

    bool MouseDown(const MousePress& press) override;
    bool MouseMoved(Point point) override;
    bool MouseUp(Point point) override;
    bool KeyDown(const zfxKeyStroke& key) override;
    void Idle(std::uint32_t /*now*/) override { MouseDrag(); }
    // One poll of the stroke.
    void MouseDrag();

private:
    template <typename Step>
    void Paint(Step step);
    void CancelStroke();
    void EndStroke();
    void ClickAutomatically();
    void SwapWithSnapshot();
    // From the picture, the canvas, the colour picker, the paper and the keys as they are now.
    void FillContext();

    RTool* mTool = nullptr;
    ToolSettings mSettings;
    bool mEnabled = false;
    bool mStroking = false;
    // From the last event handled. The live position may be ahead of moves that are still queued.
    Point mMouse;

    Rect mCanvasRect;
    dcOwnedPort mUndoPort;
    CListener* mUndoListener = nullptr;
    bool mPreviousModified = false;

    int mPaper = 0;
    SharedToolRandom mRandom;
    SpeakerToolSounds mSpeakers;
    // The parts that show and play the tool in hand.
    ToolFeedbackSprite mFeedback;
    ToolSounds mToolSounds;
    ToolContext mContext{.random = &mRandom, .sounds = &mSpeakers, .feedback = &mFeedback, .toolSounds = &mToolSounds};
};

}  // namespace Tintora
