/*
 * Shows a tool's picture or preview at the mouse during a stroke, and draws the brush outline
 * beneath it. PlayFeedback and EndStrokeDisplay also tell the application when activity begins and
 * ends, while the sprite itself is used only if the context has one.
 */
#include "Tintora/application/AppMessage.h"
#include "Tintora/application/messaging/ApplicationListener.h"
#include "Tintora/tools/framework/RTool.h"
#include "platform/graphics/Canvas.h"

namespace Tintora {

void RTool::PlayFeedback(ToolFeedback picture) {
    // Ends this tool's own earlier display first, so that a repeated call starts afresh.
    if (HasFeedback()) EndStrokeDisplay();
    ToolFeedbackSprite* sprite = GetContext().feedback;
    // A preview takes the place of the picture and sends no message that activity began.
    if (mPreview) {
        if (sprite) sprite->PlayPreview(*this, mPreview);
        return;
    }
    TellApplication({AppMessage::kActivityBegan});
    // Tools that paint without a brush still want their picture at the mouse.
    if (mBrushRect.IsEmpty()) mBrushRect = Rect::At(mLastPoint, {});
    if (sprite) sprite->PlayFeedback(*this, picture);
}

void RTool::EndStrokeDisplay() {
    // Sent whether or not a sprite is showing, so calls without a stroke send it too.
    TellApplication({AppMessage::kActivityEnded});
    if (HasFeedback()) GetContext().feedback->EndStrokeDisplay();
}

bool RTool::HasFeedback() const {
    const ToolFeedbackSprite* sprite = GetContext().feedback;
    return sprite && sprite->IsShownFor(*this);
}

void RTool::DrawCircleOutline(platform::Canvas& canvas) const {
    constexpr double kSmallestRadius = 3;
    const double radius = mBrushRect.Width() / 2.0;
    // Brushes under 6 wide get no ring. The added 1 matches the canvas, where the brush starts at
    // 1, 1.
    if (radius >= kSmallestRadius) StrokeOutlineRings(canvas, {radius + 1, mBrushRect.Height() / 2.0 + 1}, radius);
}

void RTool::DrawCrossOutline(platform::Canvas& canvas) const {
    const double width = mBrushRect.Width();
    const double height = mBrushRect.Height();
    platform::StrokeStyle hairline;
    hairline.width = 0.5;
    canvas.Stroke(platform::Path().AddRect({width / 2, 0, 0.5, width}), kDcBlack.pixel(), hairline);
    canvas.Stroke(platform::Path().AddRect({0, height / 2, height, 1}), kDcBlack.pixel(), hairline);
}

void RTool::DrawBrushOutline(platform::Canvas& canvas) const {
    if (mOutlineShape == OutlineShape::kRound)
        DrawCircleOutline(canvas);
    else
        DrawCrossOutline(canvas);
}

}  // namespace Tintora
