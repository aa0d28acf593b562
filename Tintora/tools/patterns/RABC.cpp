/*
 * A press turns the user's text into UTF-16, measures the font and draws the first letter. The
 * drag then draws the next letter whenever the pointer has left the box of the last step.
 * Measuring and drawing both look at the letter under mLetterIndex, which PaintAt moves on only at
 * its end.
 */
#include "Tintora/tools/patterns/RABC.h"

#include <algorithm>
#include <cstdlib>

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/application/settings/GlobalUserSettings.h"

namespace Tintora {
namespace {

constexpr const char* kFontName = "Jester";
constexpr std::size_t kMaxTextBytes = 255;

bool IsHebrewOrArabic(char16_t unit) {
    return unit >= 0x0590 && unit <= 0x06FF;
}

// The first half of a surrogate pair, 0xD800 to 0xDBFF.
bool StartsPair(char16_t unit) {
    return (unit & 0xFC00) == 0xD800;
}

}  // namespace

std::u16string RABC::LettersOf(std::string_view utf8) {
    // A cut inside a character moves back to its first byte. With two-byte letters, byte 255 is a
    // second half, so 254 bytes remain.
    std::size_t length = std::min(utf8.size(), kMaxTextBytes);
    while (length > 0 && length < utf8.size() && (utf8[length] & 0xC0) == 0x80) --length;
    return tString(utf8.substr(0, length)).utf16();
}

ToolResult RABC::ActivateInRegion(dcPortID port, const dcRegion& region) {
    const ToolResult result = RTool::ActivateInRegion(port, region);
    SelectSizePreset(1);
    return result;
}

void RABC::MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) {
    RTool::MouseDown(point, dirty, settings);
    mText = LettersOf(GetABCString());
    mLetterIndex = 0;
    MeasureLetters();
    PaintAt(point.x, point.y, dirty);
    PlayFeedback(ToolFeedback::kBrush);
}

void RABC::MeasureLetters() {
    const dcFontScope font(kFontName, GetFontSize());
    // If the font can't be measured, the last size stays.
    if (dcFontInfo info; dcGetFontInfo(info) == kNoError) mLetterSize = {info.maxWidth, info.lineHeight};
}

// The last point stays at the last letter.
void RABC::Track(Point point, dcRegion& dirty) {
    if (mMouseIsDown) MouseDrag(point, dirty);
}

void RABC::MouseDrag(Point point, dcRegion& dirty) {
    const Size box = GetLetterBox();
    const Point distance = point - mLastPoint;
    // With a box of 10 by 32, a move of 10 across draws nothing and one of 11 does.
    if (std::abs(distance.x) <= box.width && std::abs(distance.y) <= box.height) return;
    RTool::MouseDrag(point, dirty);
    mLastPoint = point;
}

void RABC::PaintAt(int x, int y, dcRegion& dirty) {
    const Rect box = Rect::At({x, y}, GetLetterBox());
    const std::u16string_view letter = GetNextLetter();
    // A letter outside the drawing area isn't drawn, but it still uses up its turn.
    if (box.Intersects(mClipBounds)) {
        const dcClipScope clip(box.Intersection(mClipBounds));
        const dcPenScope pen(mSettings.colour);
        const dcFontScope font(kFontName, GetFontSize());
        (void)dcDrawUnicodeTextBox(letter, box, dcJustification::kLeft);
        dcRegionBoundsUnionRect(dirty, box);
    }
    // A pair counts as two units. Empty text keeps the index at 0.
    mLetterIndex += letter.size();
    if (mLetterIndex >= mText.size()) mLetterIndex = 0;
    Sounds().Restart(ToolSound::kSpecialFx);
}

std::u16string_view RABC::GetNextLetter() const {
    if (mText.empty()) return {};
    // At the end of the text, substr shortens an unfinished pair to one unit.
    return std::u16string_view(mText).substr(mLetterIndex, StartsPair(mText[mLetterIndex]) ? 2 : 1);
}

Size RABC::GetLetterBox() const {
    const std::u16string_view letter = GetNextLetter();
    if (!letter.empty() && IsHebrewOrArabic(letter.front())) return {mLetterSize.width + 10, mLetterSize.height + 3};
    return mLetterSize;
}

}  // namespace Tintora
