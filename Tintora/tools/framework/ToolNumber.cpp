/*
 * Turns a tool's number into its internal name by indexing a table of string literals. The table
 * has to run in the exact order of tool::Number, the unnamed members of a series included:
 * kTouchless1 is 55, so 59 gives "Touchless5". The static_assert proves just that the lengths
 * agree; two swapped names would still compile and hand each tool the other's name. A number that
 * the enumeration skips needs a placeholder at its position, or the names after it move down by
 * one.
 */
#include "Tintora/tools/framework/ToolNumber.h"

#include <iterator>

namespace Tintora {
namespace {

// clang-format off
constexpr const char* kToolNames[] = {
    "RealBrush", "Airbrush", "BristleBrush", "ExtrusionBrush", "CustomBrush1", "CustomBrush2", "CustomBrush3",
    "CustomBrush4", "CustomBrush5", "CustomBrush6", "CustomBrush7", "CustomBrush8", "CustomBrush9", "CustomBrush10",
    "CustomBrush11", "CustomBrush12", "CustomBrush13", "CustomBrush14", "CustomBrush15", "CustomBrush16",

    "Halo", "Drippy", "Spiral", "Poly", "TriSpin", "WhispyCircle", "Particle", "Garland", "LeakyPen", "ScratchyPen",
    "LoopingLine", "LoopingLine2", "Bricks", "Log", "Window", "Door", "DoorPlain", "Roof", "DotToDot", "ABC", "Rainbow",
    "ColorTile", "8WayMirror", "Splat", "Tree",

    "CustomVoiceBrush1", "CustomVoiceBrush2", "CustomVoiceBrush3", "CustomVoiceBrush4", "CustomVoiceBrush5",
    "CustomVoiceBrush6", "CustomVoiceBrush7", "CustomVoiceBrush8", "CustomVoiceBrush9", "CustomVoiceBrush10",
    "Touchless1", "Touchless2", "Touchless3", "Touchless4", "Touchless5", "Touchless6", "Touchless7", "Touchless8",
    "Touchless9", "Touchless10",

    "XRay", "Nuclear", "Emboss", "Lighten", "Sepia", "Colorize", "ColorCycle", "StripColor", "Pointilize", "Posterize",
    "Solarize", "Pinch", "Spherize", "Ripple", "Bubbles", "Burlap", "Whirl", "Pulse", "Wavelet", "Shear", "Flip",
    "Mosaic",

    "SmearBrush", "BlurBrush", "GreyscaleBrush", "ColorizeBrush", "XRayBrush", "EmbossBrush", "EdgeBrush",
    "NuclearBrush", "SolarizeBrush", "HueShiftBrush", "PosterizeBrush", "MosaicBrush",

    "Circle", "Chalk", "Crayon", "Marker",

    "ModifierLine", "ModifierCurve", "ModifierOSquare", "ModifierFSquare", "ModifierOCircle", "ModifierFCircle",
    "ModifierOPoly", "ModifierFPoly", "ModifierCutFree", "ModifierCutCircle", "ModifierCutSquare", "ModifierCutPoly",

    "Eraser", "FillSolid", "FillPattern", "FillGradient", "SprayGun", "SimpleBitmap", "CyclicBitmap", "MarchingAnts",

    "Firecracker", "ClockFace", "IrisHeart", "IrisStar", "Windmill", "PageTear", "SquareSpiral", "Implode", "Engulf",
    "Fade", "Explode", "Kaleidoscope", "Waterfall", "WipeRight", "Vanish", "", "WaterCleaner",
};
// clang-format on
static_assert(std::size(kToolNames) == tool::kCount);

}  // namespace

// Both bounds are tested before the table is touched, so kNoNumber (-1) and kCount (140) give
// null. The pointer is to a literal that lasts as long as the program, so callers must not free
// it.
const char* GetToolName(int toolNumber) {
    return toolNumber >= 0 && toolNumber < tool::kCount ? kToolNames[toolNumber] : nullptr;
}

}  // namespace Tintora
