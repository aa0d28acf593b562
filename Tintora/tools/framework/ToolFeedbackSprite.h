// The feedback sprite: a sprite of the screen that carries the tool's cursor picture and the brush's outline with the
// mouse, or what a stamp would print there. One shows at a time, for the tool in hand; whoever drives the tools owns it
// and hands it to them in their context. The tool says what it shows: its picture, DrawFeedbackShape and a preview.
#pragma once

#include <functional>

#include "Gravix/graphics/dcRegion.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Path.h"

namespace platform {
class Canvas;
}

namespace Tintora {

class RTool;
class vObject;

// The 'tCUR' pictures that stand in for the cursor during a stroke.
enum class ToolFeedback {
    kOutlineOnly = 0,
    kChalk = 10000,
    kCrayon = 10001,
    kMarker = 10002,
    kPen = 10003,
    kEraser = 10005,
    kEffectBrush = 10011,
    kScissors = 10013,
    kBrush = 10015,
    kStamp = 10017,
    kVoiceBrush = 10021,
};

// Two rings round `center`, white inside black, so that one shows on any colour.
void StrokeOutlineRings(platform::Canvas& canvas, platform::PointF center, double radius);

// What a tool shows instead of its picture and outline: where it would print now, empty for nowhere, and how it
// draws itself there. Asked at every frame.
struct FeedbackPreview {
    std::function<Rect()> where;
    std::function<void(const Rect&)> draw;

    explicit operator bool() const { return static_cast<bool>(where); }
};

class ToolFeedbackSprite {
public:
    ToolFeedbackSprite() = default;
    ToolFeedbackSprite(const ToolFeedbackSprite&) = delete;
    ToolFeedbackSprite& operator=(const ToolFeedbackSprite&) = delete;
    ~ToolFeedbackSprite() { EndStrokeDisplay(); }

    // Shows the tool's picture with its outline at its brush, in place of what showed before. Nothing without a screen.
    void PlayFeedback(const RTool& tool, ToolFeedback picture);
    // Shows the tool's preview.
    void PlayPreview(const RTool& tool, const FeedbackPreview& preview);
    // Takes the sprite away.
    void EndStrokeDisplay();
    bool IsShownFor(const RTool& tool) const { return mSprite != 0 && mHolder == &tool; }

    // Where the picture goes in a sprite of `sprite`'s size: from the middle, moved back as far as it needs to fit.
    static platform::RectF GetDrawRect(Size picture, platform::PointF scale, Size sprite);
    // The picture hangs above and to the right of the brush, so the sprite may pass the canvas by that much.
    static Rect GetFeedbackLimitRect(const Rect& canvas, const Rect& brush, Size sprite);

private:
    // Makes the sprite over `bounds`, but does not set it moving. Null without a screen.
    vObject* CreateSprite(const RTool& tool, const Rect& bounds);
    void ShowOutlineAlone(vObject& sprite, const Rect& brush);
    bool ShowPictureAndOutline(vObject& sprite, ToolFeedback picture);
    // At every frame, with the screen's dirty region.
    void AnimateFeedback(vObject& sprite, dcRegion& dirty);
    void DrawImage(vObject& sprite);
    // Grows the sprite to hold the brush and its outline.
    void ExtendFeedbackRect(vObject& sprite) const;
    const Rect& GetBrushRect() const;

    const RTool* mHolder = nullptr;
    int mSprite = 0;
    FeedbackPreview mPreview;
    platform::Image mPicture;       // Premultiplied.
    platform::PointF mScale{1, 1};  // Of the layout, when the picture was made.
    platform::Image mOutline;       // Premultiplied, and as large as the sprite.
};

}  // namespace Tintora
