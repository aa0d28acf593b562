/*
 * Shows the tool in hand as a screen sprite that follows the mouse. PlayFeedback and PlayPreview
 * both end the current display, then have CreateSprite register a vObject whose callbacks lead
 * back here. Picture and outline are composed once and copied at each draw, while a preview is
 * asked for its place at every frame and draws itself. The tool is held by a bare pointer, so it
 * must live until EndStrokeDisplay.
 */
#include "Tintora/tools/framework/ToolFeedbackSprite.h"

#include <algorithm>

#include "Gravix/graphics/cursors/CursorRecords.h"
#include "Gravix/graphics/dcGraphics.h"
#include "Gravix/resources/archives/LoadedResource.h"
#include "Tintora/Sources/vDriver/vdObjects.h"
#include "Tintora/application/layout/RSmartLayout.h"
#include "Tintora/tools/framework/RTool.h"
#include "platform/graphics/Canvas.h"

namespace Tintora {
namespace {

using platform::PointF;
using platform::RectF;

constexpr std::uint32_t kFeedbackKind = 0x0B;
constexpr Pixel kBlack = kDcBlack.pixel();
constexpr Pixel kWhite = kDcWhite.pixel();

// Dividing as double keeps the fraction: a display 1000 wide over a design 800 wide gives 1.25,
// not 1.
PointF GetLayoutScale() {
    const Rect& display = RSmartLayout::GetCurrent().GetDisplayRect();
    const Rect& design = RSmartLayout::GetCurrent().GetDesignRect();
    return {static_cast<double>(display.Width()) / design.Width(),
            static_cast<double>(display.Height()) / design.Height()};
}

}  // namespace

void StrokeOutlineRings(platform::Canvas& canvas, PointF center, double radius) {
    canvas.Stroke(platform::Path().AddCircle(center, radius - 0.7), kWhite);
    canvas.Stroke(platform::Path().AddCircle(center, radius), kBlack);
}

// The callbacks capture this object, which is why the destructor ends the display. Only the
// sprite's id is kept, and it is looked up again before use.
vObject* ToolFeedbackSprite::CreateSprite(const RTool& tool, const Rect& bounds) {
    vObject* sprite = vdFindObject(vdNewObjectWithProcs(
        vObject::kStopAtEnd | vObject::kMovableMark | kFeedbackKind, 0, {}, {},
        [this](vObject& self, dcRegion& dirty) { AnimateFeedback(self, dirty); },
        [this](vObject& self) { DrawImage(self); }));
    if (!sprite) return nullptr;
    sprite->userData1 = this;
    sprite->bounds = bounds;
    mSprite = sprite->id;
    mHolder = &tool;
    return sprite;
}

void ToolFeedbackSprite::PlayFeedback(const RTool& tool, ToolFeedback picture) {
    EndStrokeDisplay();
    const Rect brush = tool.GetBrushRect();
    vObject* sprite = CreateSprite(tool, brush);
    if (!sprite) return;

    const Rect& canvas = RSmartLayout::GetCurrent().GetCanvasRect();
    Rect limits;
    // A picture that cannot be decoded makes ShowPictureAndOutline return false before it changes
    // anything, so the outline alone can still be set up.
    if (picture != ToolFeedback::kOutlineOnly && ShowPictureAndOutline(*sprite, picture)) {
        limits = GetFeedbackLimitRect(canvas, brush, sprite->bounds.GetSize());
    } else {
        ShowOutlineAlone(*sprite, brush);
        limits = canvas.Inset(-sprite->bounds.Width() / 2, -sprite->bounds.Height() / 2);
    }
    sprite->origin = sprite->bounds.TopLeft();
    sprite->handleMouse(brush.Center(), vObject::Mouse::kPress, 0, &limits);
}

// `preview` must have a `where`: it is called at once for the first bounds, and an empty
// std::function throws.
void ToolFeedbackSprite::PlayPreview(const RTool& tool, const FeedbackPreview& preview) {
    EndStrokeDisplay();
    if (vObject* sprite = CreateSprite(tool, preview.where())) {
        mPreview = preview;
        sprite->invalidate();
    }
}

void ToolFeedbackSprite::ShowOutlineAlone(vObject& sprite, const Rect& brush) {
    sprite.bounds = brush.Inset(-1, -1);
    mPicture = {};
    mOutline = platform::Image(sprite.bounds.GetSize());

    const PointF center{sprite.bounds.Width() / 2.0, sprite.bounds.Height() / 2.0};
    const double radius = brush.Width() / 2.0;
    platform::Canvas canvas(mOutline.View());
    // A tiny brush gets a ring as wide as the sprite: for a width of 3 the radius would be 1.5, so
    // 2.5 is used, half of the sprite's 5.
    StrokeOutlineRings(canvas, center, radius < 2 ? center.x : radius);
}

bool ToolFeedbackSprite::ShowPictureAndOutline(vObject& sprite, ToolFeedback picture) {
    const auto cursor =
        dcDecodeCursor(LoadedResource("tCUR"_cc, static_cast<int>(picture)).bytes(), mHolder->GetContext().colour);
    if (!cursor) return false;
    mPicture = platform::Image(cursor->size);
    std::ranges::transform(cursor->pixels, mPicture.View().pixels, platform::Premultiplied);
    const Point hotSpot = cursor->hotSpot;

    const Rect& brush = GetBrushRect();
    mScale = GetLayoutScale();
    const Point center = brush.Center();
    // Puts the scaled hot spot on the brush's centre: with the centre at x 100, a hot spot at 4
    // and a scale of 2, the picture starts at 92.
    const RectF placed{center.x - hotSpot.x * mScale.x, center.y - hotSpot.y * mScale.y,
                       mPicture.GetSize().width * mScale.x, mPicture.GetSize().height * mScale.y};
    sprite.bounds = placed.Enclosing();
    // Must come before the outline image is made, which takes the sprite's final size.
    ExtendFeedbackRect(sprite);

    mOutline = platform::Image(sprite.bounds.GetSize());
    platform::Canvas canvas(mOutline.View());
    canvas.Translate(brush.left - 1 - sprite.bounds.left, brush.top - 1 - sprite.bounds.top);
    mHolder->DrawFeedbackShape(canvas);
    return true;
}

void ToolFeedbackSprite::EndStrokeDisplay() {
    if (vObject* sprite = mSprite != 0 ? vdFindObject(mSprite) : nullptr) {
        // Needs mHolder still set, since GetBrushRect gives an empty rectangle without it.
        sprite->handleMouse(GetBrushRect().Center(), vObject::Mouse::kRelease);
        // During a frame the sprite outlives this call, and may outlive the tool.
        sprite->hide();
        sprite->preDrawProc = [](vObject&, dcRegion&) {};
        vObject::remove(sprite);
    }
    mSprite = 0;
    mHolder = nullptr;
    mPreview = {};
    // mPicture may stay, because both methods that fill mOutline also set mPicture.
    mOutline = {};
}

void ToolFeedbackSprite::AnimateFeedback(vObject& sprite, dcRegion& dirty) {
    if (!mPreview) {
        if (sprite.changed) dcRegionBoundsUnionRect(dirty, sprite.bounds);
        return;
    }
    const Rect wanted = mPreview.where();
    if (wanted == sprite.bounds) return;
    // Covers the old place as well as the new, so that the old image is erased: a move from 10..30
    // to 50..70 dirties 10..70.
    dcRegionBoundsUnionRect(dirty, sprite.bounds.Union(wanted));
    sprite.bounds = wanted;
    sprite.changed = true;
}

void ToolFeedbackSprite::DrawImage(vObject& sprite) {
    if (!mHolder) return;
    if (mPreview) return mPreview.draw(sprite.bounds);
    if (mOutline.IsEmpty()) {
        const Rect& brush = GetBrushRect();
        const dcPenScope pen(kDcBlack);
        (void)dcFrameRect(brush.Inset(-1, -1));
        dcSetPenColor(kDcWhite);
        (void)dcFrameRect(brush);
        return;
    }

    const dcCanvasScope canvas;
    if (!canvas) return;
    constexpr auto kAlpha = platform::AlphaKind::kPremultiplied;
    canvas->Translate(sprite.bounds.left, sprite.bounds.top);
    canvas->DrawImage({mOutline.View(), kAlpha}, RectF::From(mOutline.Bounds()));
    if (!mPicture.IsEmpty())
        canvas->DrawImage({mPicture.View(), kAlpha}, GetDrawRect(mPicture.GetSize(), mScale, sprite.bounds.GetSize()));
}

RectF ToolFeedbackSprite::GetDrawRect(Size picture, PointF scale, Size sprite) {
    const double width = picture.width * scale.x;
    const double height = picture.height * scale.y;
    const double spriteWidth = sprite.width;
    const double spriteHeight = sprite.height;
    // In a sprite 60 wide, a picture 20 wide starts at the middle, 30, while one 40 wide moves
    // back to 20.
    return {std::min(spriteWidth / 2, spriteWidth - width), std::min(spriteHeight / 2, spriteHeight - height), width,
            height};
}

Rect ToolFeedbackSprite::GetFeedbackLimitRect(const Rect& canvas, const Rect& brush, Size sprite) {
    const int halfWidth = brush.Width() / 2;
    const int halfHeight = brush.Height() / 2;
    // For a canvas from 0,0 to 800,600, a 20 by 20 brush and a 60 by 50 sprite, the limits run
    // from -12,-39 to 849,612. A brush at the sprite's lower left can then bring its centre to
    // each edge.
    return {canvas.left - halfWidth - 2, canvas.top + halfHeight - sprite.height + 1,
            canvas.right + sprite.width - halfWidth - 1, canvas.bottom + halfHeight + 2};
}

void ToolFeedbackSprite::ExtendFeedbackRect(vObject& sprite) const {
    sprite.bounds = sprite.bounds.Union(GetBrushRect().Inset(-1, -1));
}

const Rect& ToolFeedbackSprite::GetBrushRect() const {
    // Static because the method returns a reference, which would dangle if it named a local.
    static const Rect kNone;
    return mHolder ? mHolder->GetBrushRect() : kNone;
}

}  // namespace Tintora
