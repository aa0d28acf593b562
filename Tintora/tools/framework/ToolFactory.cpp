/*
 * Turns a tool number into a new tool object. CreateTool first tries three runs of consecutive
 * numbers, whose classes take the number itself as a constructor argument, and then searches a
 * constant table that pairs single numbers with functions that make the tool. A number found in
 * neither gives null, so a caller must test the result. Nothing is kept between calls: two calls
 * with the same number make two separate tools, each owned by its caller.
 */
#include "Tintora/tools/framework/ToolFactory.h"

#include <algorithm>

#include "Tintora/tools/brushes/paint/RAirbrush.h"
#include "Tintora/tools/brushes/paint/RBristleBrush.h"
#include "Tintora/tools/brushes/paint/RDrippy.h"
#include "Tintora/tools/brushes/paint/RExtrusionBrush.h"
#include "Tintora/tools/brushes/paint/RRealBrush.h"
#include "Tintora/tools/brushes/voice/RCustomVoiceBrush.h"
#include "Tintora/tools/brushes/voice/RHandsFreeBrush.h"
#include "Tintora/tools/brushes/wacky/RBlurBrush.h"
#include "Tintora/tools/brushes/wacky/RColorizeBrush.h"
#include "Tintora/tools/brushes/wacky/RGreyscaleBrush.h"
#include "Tintora/tools/brushes/wacky/RSmearBrush.h"
#include "Tintora/tools/cut/RMarchingAnts.h"
#include "Tintora/tools/effects/Distortions.h"
#include "Tintora/tools/effects/EffectBrushes.h"
#include "Tintora/tools/effects/PixelEffects.h"
#include "Tintora/tools/erasers/REraserTool.h"
#include "Tintora/tools/fills/RGradientFill.h"
#include "Tintora/tools/fills/RSolidFill.h"
#include "Tintora/tools/opengl/RParticle.h"
#include "Tintora/tools/opengl/RTriSpin.h"
#include "Tintora/tools/opengl/RWhispyCircle.h"
#include "Tintora/tools/patterns/R8WayMirror.h"
#include "Tintora/tools/patterns/RABC.h"
#include "Tintora/tools/patterns/RBricks.h"
#include "Tintora/tools/patterns/RLog.h"
#include "Tintora/tools/patterns/RLoopingLine.h"
#include "Tintora/tools/patterns/RScratchyPen.h"
#include "Tintora/tools/patterns/RTree.h"
#include "Tintora/tools/patterns/figures/RColorTile.h"
#include "Tintora/tools/patterns/figures/RDoor.h"
#include "Tintora/tools/patterns/figures/RDoorPlain.h"
#include "Tintora/tools/patterns/figures/RHalo.h"
#include "Tintora/tools/patterns/figures/RPoly.h"
#include "Tintora/tools/patterns/figures/RRainbow.h"
#include "Tintora/tools/patterns/figures/RRoof.h"
#include "Tintora/tools/patterns/figures/RWindow.h"
#include "Tintora/tools/patterns/timed/RDotToDot.h"
#include "Tintora/tools/patterns/timed/RGarland.h"
#include "Tintora/tools/patterns/timed/RLeakyPen.h"
#include "Tintora/tools/patterns/timed/RSpiral.h"
#include "Tintora/tools/patterns/timed/RSplat.h"
#include "Tintora/tools/pencils/RChalk.h"
#include "Tintora/tools/pencils/RCircle.h"
#include "Tintora/tools/pencils/RCrayon.h"
#include "Tintora/tools/pencils/RMarker.h"
#include "Tintora/tools/stamps/RSprayGun.h"

namespace Tintora {
namespace {

// The constructor's arguments are template parameters, so each instantiation is a plain function
// without captures, and its address fits in the constant table. Make<RLoopingLine,
// tool::kLoopingLine2>, for example, passes kLoopingLine2 to the constructor, while Make<RLog>
// passes nothing. Tool must be a complete class derived from RTool, or the returned pointer does
// not convert, so a new row also needs its class's header included above.
template <typename Tool, auto... kArguments>
std::unique_ptr<RTool> Make() {
    return std::make_unique<Tool>(kArguments...);
}

// The defaults describe an empty row, whose null `make` must not be called. Each row of the table
// gives both values, so a matching row can be called without a further test.
struct ToolRow {
    int number = tool::kNoNumber;
    std::unique_ptr<RTool> (*make)() = nullptr;
};

// The order does not matter as long as no number appears twice: the search stops at the first
// match, so a second row with the same number would never be used. The class does not always
// follow from the constant's name: kColorCycle makes RHueShift and kMosaic makes RKaleidoscope,
// while kHueShiftBrush and kMosaicBrush make separate brush classes.
constexpr ToolRow kTools[] = {
    // Paint brushes.
    {tool::kRealBrush, Make<RRealBrush>},
    {tool::kAirbrush, Make<RAirbrush>},
    {tool::kBristleBrush, Make<RBristleBrush>},
    {tool::kExtrusionBrush, Make<RExtrusionBrush>},

    // Brushes that change what they cross.
    {tool::kSmearBrush, Make<RSmearBrush>},
    {tool::kBlurBrush, Make<RBlurBrush>},
    {tool::kGreyscaleBrush, Make<RGreyscaleBrush>},
    {tool::kColorizeBrush, Make<RColorizeBrush>},

    // Wacky brushes.
    {tool::kDrippy, Make<RDrippy>},
    {tool::kBricks, Make<RBricks>},
    {tool::kLog, Make<RLog>},
    {tool::kHalo, Make<RHalo>},
    {tool::kSpiral, Make<RSpiral>},
    {tool::kPoly, Make<RPoly>},
    {tool::kTriSpin, Make<RTriSpin>},
    {tool::kWhispyCircle, Make<RWhispyCircle>},
    {tool::kParticle, Make<RParticle>},
    {tool::kGarland, Make<RGarland>},
    {tool::kLeakyPen, Make<RLeakyPen>},
    {tool::kScratchyPen, Make<RScratchyPen>},
    {tool::kLoopingLine, Make<RLoopingLine, tool::kLoopingLine>},
    {tool::kLoopingLine2, Make<RLoopingLine, tool::kLoopingLine2>},
    {tool::kWindow, Make<RWindow>},
    {tool::kDoor, Make<RDoor>},
    {tool::kDoorPlain, Make<RDoorPlain>},
    {tool::kRoof, Make<RRoof>},
    {tool::kDotToDot, Make<RDotToDot>},
    {tool::kRainbow, Make<RRainbow>},
    {tool::kColorTile, Make<RColorTile>},
    {tool::kSplat, Make<RSplat>},
    {tool::kABC, Make<RABC>},
    {tool::kEightWayMirror, Make<R8WayMirror>},
    {tool::kTree, Make<RTree>},

    // The spray gun and the selection pen.
    {tool::kMarchingAnts, Make<RMarchingAnts>},
    {tool::kSprayGun, Make<RSprayGun>},

    // Picture effects.
    {tool::kXRay, Make<RXRay>},
    {tool::kNuclear, Make<RNuclear>},
    {tool::kEmboss, Make<REmboss>},
    {tool::kLighten, Make<RLighten>},
    {tool::kSepia, Make<RSepia>},
    {tool::kColorize, Make<RColorize>},
    {tool::kColorCycle, Make<RHueShift>},
    {tool::kStripColor, Make<RStripColor>},
    {tool::kPointilize, Make<RPointilize>},
    {tool::kPosterize, Make<RPosterize>},
    {tool::kSolarize, Make<RSolarize>},
    {tool::kPinch, Make<RPinch>},
    {tool::kSpherize, Make<RSpherize>},
    {tool::kRipple, Make<RRipple>},
    {tool::kBubbles, Make<RBubbles>},
    {tool::kBurlap, Make<RBurlap>},
    {tool::kWhirl, Make<RWhirl>},
    {tool::kPulse, Make<RPulse>},
    {tool::kWavelet, Make<RWavelet>},
    {tool::kMosaic, Make<RKaleidoscope>},
    {tool::kShear, Make<RShear>},
    {tool::kFlip, Make<RFlip>},

    // Brushes that paint a picture effect.
    {tool::kXRayBrush, Make<RXRayBrush>},
    {tool::kEmbossBrush, Make<REmbossBrush>},
    {tool::kEdgeBrush, Make<REdgeBrush>},
    {tool::kNuclearBrush, Make<RNuclearBrush>},
    {tool::kSolarizeBrush, Make<RSolarizeBrush>},
    {tool::kHueShiftBrush, Make<RHueShiftBrush>},
    {tool::kPosterizeBrush, Make<RPosterizeBrush>},
    {tool::kMosaicBrush, Make<RMosaicBrush>},

    // The eraser and the fills.
    {tool::kEraser, Make<REraserTool>},
    {tool::kFillSolid, Make<RSolidFill>},
    {tool::kFillPattern, Make<RPatternFill>},
    {tool::kFillGradient, Make<RGradientFill>},

    // Pencils.
    {tool::kCircle, Make<RCircle>},
    {tool::kChalk, Make<RChalk>},
    {tool::kCrayon, Make<RCrayon>},
    {tool::kMarker, Make<RMarker>},
};

}  // namespace

std::unique_ptr<RTool> CreateTool(int toolNumber) {
    // The end is excluded: with a first number of 50 and a count of 3, 50 to 52 match and 53 does
    // not. The numbers of a run must therefore follow each other without gaps.
    const auto among = [toolNumber](int first, int count) { return toolNumber >= first && toolNumber < first + count; };
    // The runs are tested before the table, so a table row whose number fell inside one would
    // never be reached. The tool receives its number here because one class serves the whole run.
    if (among(tool::kCustomBrush1, RCustomBrush::kNumberedCount)) return std::make_unique<RCustomBrush>(toolNumber);
    if (among(tool::kCustomVoiceBrush1, RCustomVoiceBrush::kCount))
        return std::make_unique<RCustomVoiceBrush>(toolNumber);
    if (among(tool::kTouchless1, RHandsFreeBrush::kCount)) return std::make_unique<RHandsFreeBrush>(toolNumber);

    // Only the `number` member is compared. On an array the search returns a plain pointer, which
    // is one past the last row when nothing matches and must not be dereferenced then.
    const auto* row = std::ranges::find(kTools, toolNumber, &ToolRow::number);
    return row != std::end(kTools) ? row->make() : nullptr;
}

}  // namespace Tintora
