#pragma once

// The numbers by which the screens and panels tell the coach what the child is using (`CoachingFocus`), and by which
// the coach chooses its tips. The easel sets its screen and, when it opens a panel, the panel's tool and first detail;
// a panel with modes sets the detail of each mode it enters. The picker sets its screen, and its mode as the tool.

namespace Tintora::coaching {

inline constexpr int kPickerScreen = 2000;
// The picker with the strip of slides put away, or in use.
inline constexpr int kPickerBasicTool = 2001;
inline constexpr int kPickerAdvancedTool = 2002;

inline constexpr int kEaselScreen = 777;

inline constexpr int kBackgroundsTool = 787;
inline constexpr int kBackgroundsDetail = 788;
inline constexpr int kStickersTool = 797;
inline constexpr int kStickersDetail = 798;
inline constexpr int kToonsTool = 807;
inline constexpr int kToonsDetail = 808;
inline constexpr int kSoundsTool = 817;
inline constexpr int kSoundLibraryDetail = 818;
inline constexpr int kSoundRecorderDetail = 819;
// One detail for each pencil, in the order of the panel's pencils.
inline constexpr int kPencilsTool = 827;
inline constexpr int kFirstPencilDetail = 828;
inline constexpr int kPaintTool = 837;
inline constexpr int kBrushDetail = 838;
inline constexpr int kVoiceBrushDetail = 839;
inline constexpr int kPatternBrushDetail = 840;
inline constexpr int kFillTool = 847;
inline constexpr int kSolidFillDetail = 848;
inline constexpr int kGradientFillDetail = 849;
inline constexpr int kPatternFillDetail = 850;
inline constexpr int kMixerTool = 857;
inline constexpr int kPictureEffectDetail = 858;
inline constexpr int kEffectBrushDetail = 859;
inline constexpr int kStampTool = 867;
inline constexpr int kStampDetail = 868;
inline constexpr int kTextTool = 877;
inline constexpr int kCutMoveTool = 887;
inline constexpr int kMoveDetail = 888;
inline constexpr int kCutDetail = 889;
inline constexpr int kEraserTool = 897;
inline constexpr int kPlainEraserDetail = 898;
inline constexpr int kEffectEraserDetail = 899;

}  // namespace Tintora::coaching
