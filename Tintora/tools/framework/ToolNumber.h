// Every painting tool has a number. Panels store it, and through the tool's internal name it selects the tool's
// content archive, its display name and its sections in the configuration files.
#pragma once

namespace Tintora {

namespace tool {

// Panels count through ranges of these, so they convert to int. A numbered series is named by its first member.
enum Number : int {
    kNoNumber = -1,

    // Real-media brushes.
    kRealBrush = 0,
    kAirbrush,
    kBristleBrush,
    kExtrusionBrush,
    kCustomBrush1,

    // Wacky brushes.
    kHalo = 20,
    kDrippy,
    kSpiral,
    kPoly,
    kTriSpin,
    kWhispyCircle,
    kParticle,
    kGarland,
    kLeakyPen,
    kScratchyPen,
    kLoopingLine,
    kLoopingLine2,
    kBricks,
    kLog,
    kWindow,
    kDoor,
    kDoorPlain,
    kRoof,
    kDotToDot,
    kABC,
    kRainbow,
    kColorTile,
    kEightWayMirror,
    kSplat,
    kTree,

    // Voice and hands-free brushes.
    kCustomVoiceBrush1 = 45,
    kTouchless1 = 55,

    // Picture effects.
    kXRay = 65,
    kNuclear,
    kEmboss,
    kLighten,
    kSepia,
    kColorize,
    kColorCycle,
    kStripColor,
    kPointilize,
    kPosterize,
    kSolarize,
    kPinch,
    kSpherize,
    kRipple,
    kBubbles,
    kBurlap,
    kWhirl,
    kPulse,
    kWavelet,
    kShear,
    kFlip,
    kMosaic,

    // Effect brushes.
    kSmearBrush = 87,
    kBlurBrush,
    kGreyscaleBrush,
    kColorizeBrush,
    kXRayBrush,
    kEmbossBrush,
    kEdgeBrush,
    kNuclearBrush,
    kSolarizeBrush,
    kHueShiftBrush,
    kPosterizeBrush,
    kMosaicBrush,

    // Pencils.
    kCircle = 99,
    kChalk,
    kCrayon,
    kMarker,

    // Shapes and cuts, which lend their outline to another tool.
    kModifierLine = 103,
    kModifierCurve,
    kModifierOSquare,
    kModifierFSquare,
    kModifierOCircle,
    kModifierFCircle,
    kModifierOPoly,
    kModifierFPoly,
    kModifierCutFree,
    kModifierCutCircle,
    kModifierCutSquare,
    kModifierCutPoly,

    // Eraser, fills, spray, stamps and the selection pen.
    kEraser = 115,
    kFillSolid,
    kFillPattern,
    kFillGradient,
    kSprayGun,
    kSimpleBitmap,
    kCyclicBitmap,
    kMarchingAnts,

    // Whole-picture erasers.
    kFirecracker = 123,
    kClockFace,
    kIrisHeart,
    kIrisStar,
    kWindmill,
    kPageTear,
    kSquareSpiral,
    kImplode,
    kEngulf,
    kFade,
    kExplode,
    kKaleidoscope,
    kWaterfall,
    kWipeRight,
    kVanish,
    kWaterCleaner = 139,

    kCount
};

}  // namespace tool

// The internal name, or null when no tool has that number.
const char* GetToolName(int toolNumber);

}  // namespace Tintora
