/*
 * Draws the shared look of keys, arrows, boxes, paint dots, pictures and captions. A key is a face
 * above a lip, and GetKeyFace says where the face lies in each look, so that callers can place
 * their contents on it. Shapes and pictures open a canvas for the current port and draw nothing
 * when there is none. Pictures are fitted by PlacePicture, captions by trying smaller fonts.
 */
#include "Tintora/Sources/Interface/widgets/KeyTemplate.h"

#include <array>
#include <map>

#include "Gravix/graphics/dcGraphics.h"
#include "platform/graphics/Canvas.h"

namespace Tintora {
namespace {

using platform::Path;
using platform::PointF;
using platform::RectF;

constexpr int kKeyTravel = 2;
constexpr double kKeyRadius = 10;
constexpr double kChosenOutline = 2;
constexpr Pixel kPressedKey = 0xFFF3E2BC;
constexpr Pixel kDimmedKey = 0xFF8F89B0;
constexpr Pixel kDimmedLip = 0xFF6C6596;
constexpr Pixel kBrightArrow = 0xFFFFE18F;
constexpr int kSmallestCaption = 9;

RectF Shrunk(const RectF& rect, double by) {
    return {rect.x + by, rect.y + by, rect.width - 2 * by, rect.height - 2 * by};
}

// Draws a triangle that points the way of the style. The rounding is taken off the face first,
// because the stroke adds half of it on every side. A left arrow on a face 40 wide and 37 high
// gets a half base of 13, since 16 is over the limit, and a half length of 10.4.
void DrawArrow(const Rect& face, KeyLook look, ButtonStyle style) {
    constexpr double kRounding = 5;
    constexpr double kMaxHalfBase = 13;
    const bool across = style == ButtonStyle::kLeftArrow || style == ButtonStyle::kRightArrow;
    const double sign = style == ButtonStyle::kLeftArrow || style == ButtonStyle::kUpArrow ? -1 : 1;
    const double halfBase = std::min(kMaxHalfBase, ((across ? face.Height() : face.Width()) - kRounding) / 2);
    const double halfLength = std::min(halfBase * 0.8, ((across ? face.Width() : face.Height()) - kRounding) / 2);
    const PointF center = PointF::From(face.Center());
    // `along` runs towards the tip and `aside` across it, so one set of corners serves all four
    // directions.
    const auto corner = [&](double along, double aside) {
        return across ? PointF{center.x + sign * along, center.y + aside}
                      : PointF{center.x + aside, center.y + sign * along};
    };
    const std::array corners{corner(halfLength, 0), corner(-halfLength, -halfBase), corner(-halfLength, halfBase)};

    Pixel color = HouseColor::kChosen;
    if (look == KeyLook::kDimmed) color = kDimmedLip;
    if (look == KeyLook::kHovered || look == KeyLook::kPressed) color = kBrightArrow;
    if (const dcCanvasScope canvas; canvas) {
        canvas->Fill(Path().AddPolygon(corners), color);
        canvas->Stroke(Path().AddPolygon(corners), color, platform::StrokeStyle::Round(kRounding));
    }
}

Rect PlacePicture(Size size, const Rect& area) {
    // The 1.0 keeps small pictures from growing. A picture of 100 by 50 in an area of 50 by 50
    // gets the scale 0.5 and becomes 50 by 25. The size must not be empty, as it is divided by.
    const double scale = std::min({1.0, 1.0 * area.Width() / size.width, 1.0 * area.Height() / size.height});
    return Rect::OfSize({static_cast<int>(size.width * scale + 0.5), static_cast<int>(size.height * scale + 0.5)})
        .CenteredIn(area);
}

}  // namespace

Rect GetKeyFace(const Rect& rect, KeyLook look) {
    const Rect face{rect.left, rect.top, rect.right, rect.bottom - kKeyLip};
    // The travel of 2 is less than the lip of 3, so a lowered face stays inside the rectangle.
    // With a height of 40 the face runs from 0 to 37, and from 2 to 39 when down.
    return look == KeyLook::kPressed || look == KeyLook::kChosen ? face.Offset(0, kKeyTravel) : face;
}

void DrawKeyShape(const Rect& rect, KeyLook look, ButtonStyle style) {
    const Rect face = GetKeyFace(rect, look);
    // A bare button has no key of its own and shows a box only while chosen.
    if (style == ButtonStyle::kBare && look != KeyLook::kChosen) return;
    if (style != ButtonStyle::kKey && style != ButtonStyle::kBare) return DrawArrow(face, look, style);

    // The lip starts below the face's top and is drawn first, so that it shows only under the
    // face.
    const Rect lip{rect.left, face.top + 1, rect.right, rect.bottom};
    // A chosen key is one outlined box from the top of the lowered face to the bottom of the
    // rectangle.
    if (look == KeyLook::kChosen)
        return DrawRoundBox(face.Union(lip), kKeyRadius + 1, HouseColor::kChosen, HouseColor::kPaper, kChosenOutline);

    Pixel top = HouseColor::kKey;
    if (look == KeyLook::kPressed) top = kPressedKey;
    if (look == KeyLook::kHovered) top = HouseColor::kPaper;
    if (look == KeyLook::kDimmed) top = kDimmedKey;
    DrawRoundBox(lip, kKeyRadius, look == KeyLook::kDimmed ? kDimmedLip : HouseColor::kLip);
    DrawRoundBox(face, kKeyRadius, top);
}

void DrawRoundBox(const Rect& rect, double radius, Pixel fill, Pixel border, double borderWidth) {
    const dcCanvasScope canvas;
    if (!canvas) return;
    // The fill ends under the middle of the border, so that none of it shows around the corners.
    const Path outline = Path().AddRoundRect(Shrunk(RectF::From(rect), borderWidth / 2), radius - borderWidth / 2);
    canvas->Fill(outline, fill);
    // The stroke lies half on each side of the outline. A border of 4 has its outline 2 inside the
    // rectangle, so its outer edge meets the rectangle's.
    if (borderWidth > 0) canvas->Stroke(outline, border, platform::StrokeStyle::Round(borderWidth));
}

void DrawDialogPanel(const Rect& rect) {
    DrawRoundBox(rect, 22, HouseColor::kTray, HouseColor::kChosen, 4);
}

void DrawSwatch(const Rect& cell, const dcColor& color, bool chosen) {
    constexpr Pixel kRim = 0x40FFFFFF;
    constexpr int kDarkness = 200;
    const dcCanvasScope canvas;
    if (!canvas) return;
    const PointF center{(cell.left + cell.right) / 2.0, (cell.top + cell.bottom) / 2.0};
    const double radius = std::min(cell.Width(), cell.Height()) / 2.0;
    const auto dot = [&](double inset, Pixel fill) { canvas->Fill(Path().AddCircle(center, radius - inset), fill); };

    // Three discs lie on each other. In a cell of 40 their radii are 20, 16 and 15, which leaves a
    // light ring of 4 and a dark gap of 1 around the paint.
    if (chosen) {
        dot(0, HouseColor::kPaper);
        dot(radius / 5, HouseColor::kNight);
        dot(radius / 5 + 1, color.pixel());
        return;
    }
    // Dark paints would vanish on the tray.
    if (color.red + color.green + color.blue < kDarkness) dot(0.6, kRim);
    // A little smaller than the rim, of which 0.8 stays visible around a dark paint.
    dot(1.4, color.pixel());
}

void DrawPicture(PixelView picture, const Rect& area, double opacity) {
    // The test also keeps PlacePicture from dividing by a size of 0.
    if (picture.IsEmpty() || area.IsEmpty()) return;
    const dcCanvasScope canvas;
    if (!canvas) return;
    canvas->SetOpacity(opacity);
    canvas->DrawImage({picture, platform::AlphaKind::kStraight}, RectF::From(PlacePicture(picture.GetSize(), area)));
}

void DrawBitmapPicture(ByteSpan bitmap, const Rect& area) {
    DrawPicture(dcDecodeBitmap(bitmap).View(), area);
}

void DrawTintedPicture(PixelView picture, const Rect& area, const dcColor& color, double opacity) {
    if (picture.IsEmpty()) return;
    const platform::Image tinted(picture);
    // Each pixel keeps its alpha and loses its own colour, so the soft edges survive.
    tinted.View().Transform([&](Pixel p) { return color.pixel(AlphaOf(p)); });
    DrawPicture(tinted.View(), area, opacity);
}

dcFontID GetHouseFont(int size) {
    static std::map<int, dcFontID> fonts;
    // The entry is new only at the first request for a size, so one font is made for each size.
    const auto [entry, isNew] = fonts.try_emplace(size);
    if (isNew) entry->second = dcCreateFont(HouseColor::kFontFamily, size, kDcBold);
    return entry->second;
}

dcFontID GetFittingHouseFont(std::u16string_view text, int size, int width) {
    // Below two thirds of its size a word is better cut short.
    for (const int smallest = std::max(kSmallestCaption, size * 2 / 3); size > smallest; --size) {
        // The width is measured in the font in scope, so each size tried needs a scope of its own.
        const dcFontScope font(GetHouseFont(size));
        if (dcGetTextWidth(text) <= width) break;
    }
    // The smallest size is returned unmeasured. A size of 14 is tried down to 10 and then becomes
    // 9, whatever the width; a size of 9 or less is never shrunk.
    return GetHouseFont(size);
}

void DrawCaption(std::u16string_view text, const Rect& rect, int size, Pixel color) {
    if (text.empty()) return;
    const dcFontScope font(GetFittingHouseFont(text, size, rect.Width()));
    // The font's lines are far taller than its letters, and the text is clipped to its rectangle.
    (void)dcDrawThemeText(text, rect.Inset(0, -size), color, kDcAlignCentered, dcThemeFont::kCurrentPort,
                          dcTruncation::kAtEnd);
}

}  // namespace Tintora
