#include <algorithm>

#include "Gravix/graphics/cursors/CursorRecords.h"
#include "Gravix/graphics/dcGraphics.h"
#include "Gravix/resources/archives/LoadedResource.h"
#include "Tintora/Sources/vDriver/vdObjects.h"
#include "Tintora/application/AppMessage.h"
#include "Tintora/application/layout/RSmartLayout.h"
#include "Tintora/application/messaging/ApplicationListener.h"
#include "Tintora/tools/framework/RTool.h"
#include "platform/graphics/Canvas.h"

namespace Tintora {
namespace {

using platform::PointF;
using platform::RectF;

constexpr std::uint32_t kFeedbackKind = 0x0B;
constexpr Pixel kBlack = kDcBlack.pixel();
constexpr Pixel kWhite = kDcWhite.pixel();

// Two rings, so that one shows on any colour.
void StrokeRings(platform::Canvas& canvas, PointF center, double radius) {
    canvas.Stroke(platform::Path().AddCircle(center, radius - 0.7), kWhite);
    canvas.Stroke(platform::Path().AddCircle(center, radius), kBlack);
}

PointF GetLayoutScale() {
    const Rect& display = RSmartLayout::GetCurrent().GetDisplayRect();
    const Rect& design = RSmartLayout::GetCurrent().GetDesignRect();
    return {static_cast<double>(display.Width()) / design.Width(),
            static_cast<double>(display.Height()) / design.Height()};
}

}  // namespace

vObject* RTool::CreateFeedbackSprite(const Rect& bounds) {
    vObject* sprite = vdFindObject(vdNewObjectWithProcs(
        vObject::kStopAtEnd | vObject::kMovableMark | kFeedbackKind, 0, {}, {},
        [this](vObject& self, dcRegion& dirty) { AnimateFeedback(self, dirty); },
        [this](vObject& self) { DrawImage(self); }));
    if (!sprite) return nullptr;
    sprite->userData1 = this;
    sprite->bounds = bounds;
    mFeedbackSprite = sprite->id;
    return sprite;
}

void RTool::PlayFeedback(ToolFeedback picture) {
    if (HasFeedback()) EndStrokeDisplay();
    TellApplication({AppMessage::kActivityBegan});

    // Tools that paint without a brush still want their picture at the mouse.
    if (mBrushRect.IsEmpty()) mBrushRect = Rect::At(mLastPoint, {});
    vObject* sprite = CreateFeedbackSprite(mBrushRect);
    if (!sprite) return;

    Rect limits;
    if (picture != ToolFeedback::kOutlineOnly && ShowPictureAndOutline(*sprite, picture)) {
        limits = GetFeedbackLimitRect(*sprite);
    } else {
        ShowOutlineAlone(*sprite);
        limits =
            RSmartLayout::GetCurrent().GetCanvasRect().Inset(-sprite->bounds.Width() / 2, -sprite->bounds.Height() / 2);
    }
    sprite->origin = sprite->bounds.TopLeft();
    sprite->handleMouse(mBrushRect.Center(), vObject::Mouse::kPress, 0, &limits);
}

void RTool::ShowOutlineAlone(vObject& sprite) {
    sprite.bounds = mBrushRect.Inset(-1, -1);
    mFeedbackImage = {};
    mOutlineImage = platform::Image(sprite.bounds.GetSize());

    const PointF center{sprite.bounds.Width() / 2.0, sprite.bounds.Height() / 2.0};
    const double radius = mBrushRect.Width() / 2.0;
    platform::Canvas canvas(mOutlineImage.View());
    StrokeRings(canvas, center, radius < 2 ? center.x : radius);
}

bool RTool::ShowPictureAndOutline(vObject& sprite, ToolFeedback picture) {
    const auto cursor =
        dcDecodeCursor(LoadedResource("tCUR"_cc, static_cast<int>(picture)).bytes(), GetContext().colour);
    if (!cursor) return false;
    mFeedbackImage = platform::Image(cursor->size);
    std::ranges::transform(cursor->pixels, mFeedbackImage.View().pixels, platform::Premultiplied);
    const Point hotSpot = cursor->hotSpot;

    mFeedbackScale = GetLayoutScale();
    const Point center = mBrushRect.Center();
    const RectF placed{center.x - hotSpot.x * mFeedbackScale.x, center.y - hotSpot.y * mFeedbackScale.y,
                       mFeedbackImage.GetSize().width * mFeedbackScale.x,
                       mFeedbackImage.GetSize().height * mFeedbackScale.y};
    sprite.bounds = placed.Enclosing();
    ExtendFeedbackRect(sprite);

    mOutlineImage = platform::Image(sprite.bounds.GetSize());
    platform::Canvas canvas(mOutlineImage.View());
    canvas.Translate(mBrushRect.left - 1 - sprite.bounds.left, mBrushRect.top - 1 - sprite.bounds.top);
    DrawFeedbackShape(canvas);
    return true;
}

void RTool::EndStrokeDisplay() {
    TellApplication({AppMessage::kActivityEnded});
    if (vObject* sprite = HasFeedback() ? vdFindObject(mFeedbackSprite) : nullptr) {
        sprite->handleMouse(mBrushRect.Center(), vObject::Mouse::kRelease);
        // During a frame the sprite outlives this call, and may outlive the tool.
        sprite->hide();
        sprite->preDrawProc = [](vObject&, dcRegion&) {};
        vObject::remove(sprite);
    }
    mFeedbackSprite = 0;
    mOutlineImage = {};
}

void RTool::AnimateFeedback(vObject& sprite, dcRegion& dirty) {
    if (sprite.changed) dcRegionBoundsUnionRect(dirty, sprite.bounds);
}

void RTool::DrawImage(vObject& sprite) {
    if (mOutlineImage.IsEmpty()) {
        const dcPenScope pen(kDcBlack);
        (void)dcFrameRect(mBrushRect.Inset(-1, -1));
        dcSetPenColor(kDcWhite);
        (void)dcFrameRect(mBrushRect);
        return;
    }

    const dcCanvasScope canvas;
    if (!canvas) return;
    constexpr auto kAlpha = platform::AlphaKind::kPremultiplied;
    canvas->Translate(sprite.bounds.left, sprite.bounds.top);
    canvas->DrawImage({mOutlineImage.View(), kAlpha}, RectF::From(mOutlineImage.Bounds()));
    if (!mFeedbackImage.IsEmpty()) canvas->DrawImage({mFeedbackImage.View(), kAlpha}, GetDrawRect(sprite));
}

// From the middle of the sprite, moved back as far as the picture needs to fit inside it.
RectF RTool::GetDrawRect(const vObject& sprite) const {
    const double width = mFeedbackImage.GetSize().width * mFeedbackScale.x;
    const double height = mFeedbackImage.GetSize().height * mFeedbackScale.y;
    const double spriteWidth = sprite.bounds.Width();
    const double spriteHeight = sprite.bounds.Height();
    return {std::min(spriteWidth / 2, spriteWidth - width), std::min(spriteHeight / 2, spriteHeight - height), width,
            height};
}

// The cursor picture hangs above and to the right of the brush, so the sprite may pass the canvas by that much.
Rect RTool::GetFeedbackLimitRect(const vObject& sprite) const {
    const Rect& canvas = RSmartLayout::GetCurrent().GetCanvasRect();
    const int halfWidth = mBrushRect.Width() / 2;
    const int halfHeight = mBrushRect.Height() / 2;
    const int spriteWidth = sprite.bounds.Width();
    const int spriteHeight = sprite.bounds.Height();
    return {canvas.left - halfWidth - 2, canvas.top + halfHeight - spriteHeight + 1,
            canvas.right + spriteWidth - halfWidth - 1, canvas.bottom + halfHeight + 2};
}

void RTool::ExtendFeedbackRect(vObject& sprite) {
    sprite.bounds = sprite.bounds.Union(mBrushRect.Inset(-1, -1));
}

void RTool::DrawCircleOutline(platform::Canvas& canvas) {
    constexpr double kSmallestRadius = 3;
    const double radius = mBrushRect.Width() / 2.0;
    if (radius >= kSmallestRadius) StrokeRings(canvas, {radius + 1, mBrushRect.Height() / 2.0 + 1}, radius);
}

void RTool::DrawCrossOutline(platform::Canvas& canvas) {
    const double width = mBrushRect.Width();
    const double height = mBrushRect.Height();
    platform::StrokeStyle hairline;
    hairline.width = 0.5;
    canvas.Stroke(platform::Path().AddRect({width / 2, 0, 0.5, width}), kBlack, hairline);
    canvas.Stroke(platform::Path().AddRect({0, height / 2, height, 1}), kBlack, hairline);
}

void RTool::DrawBrushOutline(platform::Canvas& canvas) {
    if (mOutlineShape == OutlineShape::kRound)
        DrawCircleOutline(canvas);
    else
        DrawCrossOutline(canvas);
}

}  // namespace Tintora
