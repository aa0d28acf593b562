/*
 * Draws a tray of swatches and turns presses into the current colour, which is kept outside the
 * picker. Activate either chooses a swatch or opens the palette pop-up, whose messages come back
 * through HandleMessage. Each change of colour made here goes through Choose, which sets it,
 * redraws the tray and posts a message. kPickerClosed ends a press on the tray, but when the
 * pop-up opens it waits until ClosePopup.
 */
#include "Tintora/Sources/Interface/widgets/pickers/RColorPicker.h"

#include <algorithm>
#include <array>

#include "Tintora/Sources/Interface/widgets/CurrentColor.h"
#include "Tintora/Sources/Interface/widgets/InterfaceSound.h"
#include "Tintora/Sources/Interface/widgets/KeyTemplate.h"
#include "Tintora/Sources/Interface/widgets/pickers/RSwatchPopup.h"
#include "Tintora/Sources/vDriver/vObject.h"
#include "Tintora/application/layout/RLayoutZoneList.h"

namespace Tintora {
namespace {

constexpr Rect kTrayRect{4, 376, 104, 504};
constexpr int kTrayMargin = 4;
constexpr int kBarHeight = 22;
constexpr dcColor kUnchosenColor{0, 255, 0};

// The palette has a column for each of these, from pale at the top to deep at the bottom, and a last one of greys.
constexpr std::array<Pixel, 12> kHues{0xFF2020, 0xFF7A10, 0xFFD800, 0x9BE015, 0x18C040, 0x00C8B0,
                                      0x18A8FF, 0x2848F0, 0x8A3CF0, 0xE030D0, 0xFF4C94, 0xB87040};
constexpr std::array kShades{78, 55, 28, 0, -25, -48, -68};  // Per cent towards white, or towards black.
constexpr int kPaletteRows = kShades.size();
constexpr int kPaletteColumns = kHues.size() + 1;
constexpr int kPaletteCount = kPaletteRows * kPaletteColumns;

// Cells are numbered row by row, 13 to a row: index 25 is row 1, column 12, the greys.
dcColor GetPaletteColor(int index) {
    const int row = index / kPaletteColumns;
    const int column = index % kPaletteColumns;
    if (column == kPaletteColumns - 1) {
        // Runs from white in row 0 to black in row 6; row 1 gives 255 - 42 = 213.
        const int grey = 255 - 255 * row / (kPaletteRows - 1);
        return {grey, grey, grey};
    }
    // A positive shade moves the channel towards 255, a negative one towards 0: 32 at 78 gives 32
    // + 173 = 205, and 255 at -25 gives 255 - 63 = 192.
    const auto shade = [by = kShades[row]](int value) { return value + (by > 0 ? 255 - value : value) * by / 100; };
    return {shade(RedOf(kHues[column])), shade(GreenOf(kHues[column])), shade(BlueOf(kHues[column]))};
}

// The square root is left out, since distances are only compared. From the unchosen green to {85,
// 198, 108} it is 7225 + 3249 + 11664 = 22138, the smallest in the default tray.
int Distance(const dcColor& a, const dcColor& b) {
    const auto squared = [](int difference) { return difference * difference; };
    return squared(a.red - b.red) + squared(a.green - b.green) + squared(a.blue - b.blue);
}

}  // namespace

RColorPicker::RColorPicker()
    : RColorPicker({{248, 82, 74},
                    {255, 154, 60},
                    {255, 216, 59},
                    {181, 224, 74},
                    {85, 198, 108},
                    {43, 195, 180},
                    {64, 166, 245},
                    {61, 90, 224},
                    {142, 102, 224},
                    {244, 110, 180},
                    {255, 205, 168},
                    {154, 99, 54},
                    {255, 255, 255},
                    {184, 184, 196},
                    {106, 106, 120},
                    {0, 0, 0}},
                   4, true) {}

RColorPicker::RColorPicker(std::vector<dcColor> colors, int columns, bool hasPalette)
    : mColors(std::move(colors)), mColumns(columns), mHasPalette(hasPalette) {}

RColorPicker::~RColorPicker() = default;

void RColorPicker::Init() {
    mSprite = std::make_unique<RDrawnSprite>(
        GetBounds(), [this] { Draw(); }, vObject::kBackLayer);
    // Before the first choice the nearest swatch stands in, so that one is always marked.
    if (GetCurrentColor() == kUnchosenColor)
        Choose(std::ranges::min(mColors, {}, [](const dcColor& color) { return Distance(color, kUnchosenColor); }),
               ColorMessage::kColorChosen);
}

Rect RColorPicker::GetBounds() const {
    return RLayoutZoneList::GetCurrent().MapRect(kTrayRect);
}

// Inset one more than the swatches. Unmapped, the bar spans 477 to 499, below four rows of 23 that
// end at 472.
Rect RColorPicker::GetBarRect() const {
    if (!mHasPalette) return {};
    const Rect inside = GetBounds().Inset(kTrayMargin + 1, kTrayMargin + 1);
    return {inside.left, inside.bottom - kBarHeight, inside.right, inside.bottom};
}

Rect RColorPicker::GetCell(int index) const {
    const Rect inside = GetBounds().Inset(kTrayMargin, kTrayMargin);
    // The width alone sets the side, rounded down: 92 / 4 = 23. The rows must therefore fit the
    // height that is left.
    const int side = inside.Width() / mColumns;
    return Rect::At(inside.TopLeft() + Point{index % mColumns * side, index / mColumns * side}, {side, side});
}

// Matches the exact colour, so a colour from the palette usually has no swatch here.
Rect RColorPicker::GetSwatchRect(const dcColor& color) const {
    const auto found = std::ranges::find(mColors, color);
    return found == mColors.end() ? Rect{} : GetCell(static_cast<int>(found - mColors.begin()));
}

void RColorPicker::Activate(Point where) {
    if (mPopup) return;
    // The bar also takes presses 4 above and below it, which unmapped reaches up to 473, just
    // short of the swatches.
    if (GetBarRect().Inset(0, -kTrayMargin).Contains(where)) return OpenPopup();
    for (int index = 0; index < std::ssize(mColors); ++index) {
        if (!GetCell(index).Contains(where)) continue;
        PlayInterfaceSound(InterfaceSound::kColor);
        Choose(mColors[index], ColorMessage::kColorChosen);
    }
    // Posted even when the press hit no swatch, so a press between them also closes the picker.
    Post(ColorMessage::kPickerClosed);
}

// The message points at the shared current colour, so that must be set first. A pointer to the
// argument could dangle, as callers pass temporaries such as the result of GetPaletteColor.
void RColorPicker::Choose(const dcColor& color, ColorMessage message) {
    SetCurrentColor(color);
    // There is no sprite until Init has run, but kShowColor may set a colour before that.
    if (mSprite) mSprite->Invalidate();
    Post(message, &GetCurrentColor());
}

void RColorPicker::OpenPopup() {
    int chosen = RSwatchPopup::kNoCell;
    // Stays kNoCell when the current colour is not in the palette, and then no cell is marked.
    for (int index = 0; index < kPaletteCount; ++index)
        if (GetPaletteColor(index) == GetCurrentColor()) chosen = index;
    const auto draw = [](int index, const Rect& cell, bool isChosen) {
        DrawSwatch(cell, GetPaletteColor(index), isChosen);
    };
    // Kept because dragging over the palette changes the current colour itself; ClosePopup needs
    // this one to undo that.
    mColorBeforePopup = GetCurrentColor();
    mPopup = std::make_unique<RSwatchPopup>(
        this, GetBounds().Inset(0, 8), RSwatchPopup::Grid{"Palette", kPaletteCount, kPaletteColumns, {40, 40}, draw},
        chosen);
}

void RColorPicker::ClosePopup(int cell) {
    // A second request to close, such as kClosePopup after kFinished, must not post kPickerClosed
    // again.
    if (!mPopup) return;
    mPopup.reset();
    // A cancelled pop-up puts the earlier colour back and posts it as chosen, so that listeners
    // drop the one they were shown during the drag. If nothing changed, only kPickerClosed is
    // posted.
    if (cell != RSwatchPopup::kNoCell)
        Choose(GetPaletteColor(cell), ColorMessage::kColorChosen);
    else if (GetCurrentColor() != mColorBeforePopup)
        Choose(mColorBeforePopup, ColorMessage::kColorChosen);
    Post(ColorMessage::kPickerClosed);
}

void RColorPicker::HandleMessage(const zfMessage& message, MessageWord) {
    if (message.code == SwatchMessage::kTouched)
        Choose(GetPaletteColor(message.shortParam), ColorMessage::kColorChanging);
    else if (message.code == SwatchMessage::kFinished)
        ClosePopup(message.shortParam);
    else if (message.code == ColorMessage::kClosePopup)
        ClosePopup(RSwatchPopup::kNoCell);
    else if (message.code == ColorMessage::kShowColor && message.param)
        Choose(*message.param.As<const dcColor*>(), ColorMessage::kColorChosen);
}

void RColorPicker::Draw() {
    DrawRoundBox(GetBounds(), 12, HouseColor::kTray);
    // Swatches are marked by comparing colours, so after a choice from the palette perhaps none is
    // marked and only the bar shows the colour.
    for (int index = 0; index < std::ssize(mColors); ++index)
        DrawSwatch(GetCell(index), mColors[index], mColors[index] == GetCurrentColor());
    if (!mHasPalette) return;

    const Rect bar = GetBarRect();
    DrawRoundBox(bar, kBarHeight / 2.0, GetCurrentColor().pixel(), HouseColor::kPaper, 2);
    // A dot with a plus says that there are more colours behind the bar.
    const Rect dot = Rect::At({bar.right - kBarHeight, bar.top}, {kBarHeight, kBarHeight});
    DrawRoundBox(dot, kBarHeight / 2.0, HouseColor::kPaper);
    // Insets of 6 and 10 leave a stroke 10 wide and 2 high in the dot of 22; swapped, they make
    // the upright one.
    DrawRoundBox(dot.Inset(6, 10), 1, HouseColor::kInk);
    DrawRoundBox(dot.Inset(10, 6), 1, HouseColor::kInk);
}

}  // namespace Tintora
