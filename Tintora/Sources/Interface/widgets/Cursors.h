#pragma once

namespace Tintora {

// The program's own cursors. Cursor n is the resource 'tCUR' 10000 + n of the "General" archive.
namespace CursorID {
inline constexpr int kUnchanged = -1;
inline constexpr int kChalk = 0;
inline constexpr int kCrayon = 1;
inline constexpr int kMarker = 2;
inline constexpr int kPencil = 3;
inline constexpr int kMagicEraser = 4;
inline constexpr int kEraser = 5;
inline constexpr int kDropper = 6;
inline constexpr int kBucket = 7;
inline constexpr int kClosedHand = 8;
inline constexpr int kOpenHand = 9;
inline constexpr int kMixer = 10;
inline constexpr int kEffectBrush = 11;
inline constexpr int kClickToGoOn = 12;
inline constexpr int kScissors = 13;
inline constexpr int kMove = 14;
inline constexpr int kBrush = 15;
inline constexpr int kWand = 16;
inline constexpr int kSpray = 17;
inline constexpr int kText = 19;
inline constexpr int kColor = 20;
inline constexpr int kPointingHand = 21;
inline constexpr int kHelp = 23;
inline constexpr int kDot = 25;
inline constexpr int kKeyToGoOn = 26;
inline constexpr int kCutting = 27;
inline constexpr int kNoTool = 28;
inline constexpr int kHover = 30;
inline constexpr int kPress = 31;
inline constexpr int kArrow = 33;
inline constexpr int kTextBeam = 35;
inline constexpr int kSmallKidsColor = 200;
}  // namespace CursorID

// A cursor that has no picture shows as the arrow.
void ShowCursor(int cursorID);

}  // namespace Tintora
