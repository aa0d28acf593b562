#include "tests/support/scenario/ToolReplay.h"

#include <cmath>
#include <map>

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Utility/OffscreenPorts.h"
#include "Tintora/application/locator/ContentArchives.h"
#include "Tintora/application/locator/GameFileMgr.h"
#include "Tintora/application/locator/tContents.h"
#include "Tintora/application/messaging/CListener.h"
#include "Tintora/tools/cut/RCutCircle.h"
#include "Tintora/tools/cut/RCutFree.h"
#include "Tintora/tools/cut/RCutPoly.h"
#include "Tintora/tools/cut/RCutSquare.h"
#include "Tintora/tools/fills/RFill.h"
#include "Tintora/tools/framework/ToolFactory.h"
#include "Tintora/tools/shapes/RCurve.h"
#include "Tintora/tools/shapes/RFilledCircle.h"
#include "Tintora/tools/shapes/RFilledPoly.h"
#include "Tintora/tools/shapes/RFilledSquare.h"
#include "Tintora/tools/shapes/RLine.h"
#include "Tintora/tools/shapes/ROCircle.h"
#include "Tintora/tools/shapes/ROPoly.h"
#include "Tintora/tools/shapes/ROSquare.h"
#include "tests/support/scenario/RecordedVoice.h"

namespace test {
namespace {

using namespace Tintora;

// Where the shapes and cuts send what they made.
constexpr Pixel kBeside = 0xFF5A3C1E;

struct Ignoring : CListener {
    void HandleMessage(const zfMessage& /*message*/, MessageWord /*extra*/) override {}
};

template <typename Tool>
std::unique_ptr<RTool> Make() {
    static Ignoring panel;
    return std::make_unique<Tool>(&panel);
}

}  // namespace

RecordedStroke TheStroke(const Rect& canvas, dcColor colour) {
    RecordedStroke stroke{.step = std::chrono::milliseconds(16), .settings = {.sizeLevel = 3}, .colour = colour};
    const Point corner = canvas.TopLeft();
    for (int i = 0; i <= 64; ++i)
        stroke.points.push_back(corner + Point{170 + 4 * i, 170 + 2 * i + static_cast<int>(55 * std::sin(i * 0.15))});
    stroke.band = 20;
    return stroke;
}

std::unique_ptr<RTool> MakeToolAsItsPanelDoes(int number, std::unique_ptr<RTool>& pen) {
    using Maker = std::unique_ptr<RTool> (*)();
    static const std::map<int, Maker> kMakers = {
        {tool::kModifierLine, Make<RLine>},           {tool::kModifierCurve, Make<RCurve>},
        {tool::kModifierOSquare, Make<ROSquare>},     {tool::kModifierFSquare, Make<RFilledSquare>},
        {tool::kModifierOCircle, Make<ROCircle>},     {tool::kModifierFCircle, Make<RFilledCircle>},
        {tool::kModifierOPoly, Make<ROPoly>},         {tool::kModifierFPoly, Make<RFilledPoly>},
        {tool::kModifierCutFree, Make<RCutFree>},     {tool::kModifierCutCircle, Make<RCutCircle>},
        {tool::kModifierCutSquare, Make<RCutSquare>}, {tool::kModifierCutPoly, Make<RCutPoly>},
    };
    // The fill panel's first key of each kind.
    static const std::map<int, int> kFillPatterns = {
        {tool::kFillSolid, 20500}, {tool::kFillGradient, 21300}, {tool::kFillPattern, 20400}};
    const auto maker = kMakers.find(number);
    if (maker == kMakers.end()) {
        std::unique_ptr<RTool> made = CreateTool(number);
        if (const auto pattern = kFillPatterns.find(number); pattern != kFillPatterns.end())
            static_cast<RFill&>(*made).SetPatternID(pattern->second);
        return made;
    }
    // The shapes borrow the chalk, as the pencil panel gives them the slowest pencil, and the cuts the marching ants.
    const bool cut = number >= tool::kModifierCutFree && number <= tool::kModifierCutPoly;
    pen = CreateTool(cut ? tool::kMarchingAnts : tool::kChalk);
    std::unique_ptr<RTool> shape = maker->second();
    static_cast<RToolModifier&>(*shape).SetInnerTool(pen.get());
    return shape;
}

ToolReplay::ToolReplay(const Rect& canvas)
    : mCanvas(canvas),
      mPicture(CreateOffscreenPort({0, 0, canvas.right, canvas.bottom})),
      mSnapshot(CreateOffscreenPort(canvas)),
      mContext{.picture = mPicture.id(),
               .canvas = canvas,
               .snapshot = mSnapshot.id(),
               .random = &mRandom,
               .sounds = &mSounds} {
    platform::UseTestClock();
    if (!tContents::get()) mContents = std::make_unique<GameFileMgr>();
    mPanels = std::make_unique<ContentArchive>("ToolPanels");
    mFills = std::make_unique<ContentArchive>("Fills");
    dcGetPixels(mPicture.id()).Fill(kBeside);
    LayPaper(false);
}

void ToolReplay::LayPaper(bool picture) {
    const PixelView paper = Picture();
    for (int y = 0; y < paper.height; ++y)
        for (int x = 0; x < paper.width; ++x)
            paper.At(x, y) = picture ? MakePixel(x / 3, (x / 25 + y / 25) % 2 * 160, y / 2) : kDcWhite.pixel();
}

bool ToolReplay::BesideTheCanvasIsUntouched() const {
    const PixelView all = dcGetPixels(mPicture.id());
    for (int y = 0; y < all.height; ++y)
        for (int x = 0; x < all.width; ++x)
            if (!mCanvas.Contains(Point{x, y}) && all.At(x, y) != kBeside) return false;
    return true;
}

ToolReplay::~ToolReplay() = default;

PixelView ToolReplay::Picture() const {
    return dcGetPixels(mPicture.id()).Crop(mCanvas);
}

platform::Image ToolReplay::Painting() const {
    platform::Image copy(Picture());
    copy.View().Transform([](Pixel p) { return WithAlpha(p, 255); });
    return copy;
}

void ToolReplay::Take(RTool& tool) {
    tool.SetContext(mContext);
    tool.Activate(mPicture.id(), mCanvas);
}

template <typename Step>
void ToolReplay::Call(RTool& tool, Step step) {
    dcRegion dirty;
    {
        const dcPortScope picture(mPicture.id());
        step(dirty);
    }
    mChanged = mChanged.Union(dirty.bounds().Intersection(tool.GetClipBounds()));
}

Rect ToolReplay::Replay(RTool& tool, const RecordedStroke& stroke, unsigned seed) {
    Prepare(tool, stroke, seed);
    return Paint(tool, stroke);
}

void ToolReplay::Prepare(RTool& tool, const RecordedStroke& stroke, unsigned seed) {
    mRandom.Seed(seed);
    mContext.colour = stroke.colour;
    mContext.keys = stroke.keys;
    tool.PrepareStroke();
    (void)dcCopyBits(mSnapshot.id(), mPicture.id(), mCanvas, mCanvas);
}

Rect ToolReplay::Paint(RTool& tool, const RecordedStroke& stroke) {
    mChanged = {};
    ToolSettings settings = stroke.settings;
    settings.colour = stroke.colour;
    const Point first = stroke.points.front();
    Call(tool, [&](dcRegion& dirty) {
        SingTo(tool, stroke.band);
        tool.MouseDown(first, dirty, settings);
        tool.StartSound(first);
    });
    for (const Point point : std::span(stroke.points).subspan(1)) {
        platform::AdvanceTestClock(stroke.step);
        Call(tool, [&](dcRegion& dirty) {
            SingTo(tool, stroke.band);
            tool.UpdateSound(point);
            tool.Track(point, dirty);
        });
    }
    const Point last = stroke.points.back();
    Call(tool, [&](dcRegion& dirty) {
        // The manager polls once more at the release, so that a click too quick for any poll still gets one.
        tool.UpdateSound(last);
        tool.Track(last, dirty);
        SingTo(tool, 1, 0);
        // A polygon waits for more corners: it takes two more along the stroke, and a click on its first closes it.
        const std::size_t count = stroke.points.size();
        bool over = tool.MouseUp(last, dirty);
        for (const Point corner : {stroke.points[count / 3], stroke.points[2 * count / 3], first}) {
            if (over) break;
            tool.MouseDown(corner, dirty, settings);
            over = tool.MouseUp(corner, dirty);
        }
        if (!over) tool.CancelStroke(first, dirty);
        tool.StopSound(last);
    });
    return mChanged;
}

}  // namespace test
