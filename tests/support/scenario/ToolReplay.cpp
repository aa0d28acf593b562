/*
 * Plays recorded strokes to the program's tools and erasers on offscreen ports, with a seeded
 * random source and the test clock, and gives back what they painted. A tool is made as its panel
 * would set it up, handed the shared mContext by Take, and then driven by Replay, which prepares
 * the stroke and paints it through mouse and sound calls. Wipe does the whole course for an
 * eraser, including its own Take, and then runs idle passes until the show is over. Ports, random
 * source and sounds belong to the ToolReplay, and the context refers to them, so it must outlive
 * the use of what it has taken.
 */
#include "tests/support/scenario/ToolReplay.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "Gravix/Sources/OS/sysServices.h"
#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Interface/panels/REraserPanel.h"
#include "Tintora/Sources/Interface/panels/stamps/RStampPanel.h"
#include "Tintora/Sources/Utility/OffscreenPorts.h"
#include "Tintora/Sources/vDriver/vdAnimationStore.h"
#include "Tintora/application/layout/RSmartLayout.h"
#include "Tintora/application/locator/ContentArchives.h"
#include "Tintora/application/locator/GameFileMgr.h"
#include "Tintora/application/locator/tContents.h"
#include "Tintora/application/messaging/CListener.h"
#include "Tintora/application/messaging/zfMessageQueue.h"
#include "Tintora/document/libraries/StampSet.h"
#include "Tintora/tools/cut/RCutCircle.h"
#include "Tintora/tools/cut/RCutFree.h"
#include "Tintora/tools/cut/RCutPoly.h"
#include "Tintora/tools/cut/RCutSquare.h"
#include "Tintora/tools/erasers/RBubbleCleaner.h"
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
#include "Tintora/tools/stamps/RCyclic.h"
#include "Tintora/tools/stamps/RStampSimpleBitmap.h"
#include "tests/support/Folders.h"
#include "tests/support/scenario/RecordedVoice.h"

namespace test {
namespace {

using namespace Tintora;

// Where the shapes and cuts send what they made.
constexpr Pixel kBeside = 0xFF5A3C1E;

// Takes the place of the panel that shapes and cuts report to, and drops what they send.
struct Ignoring : CListener {
    void HandleMessage(const zfMessage& /*message*/, MessageWord /*extra*/) override {}
};

// The static is one listener for each tool type and lasts until the process ends, so the pointer
// given to a tool stays valid however long the tool lives.
template <typename Tool>
std::unique_ptr<RTool> Make() {
    static Ignoring panel;
    return std::make_unique<Tool>(&panel);
}

// The stamp panel opens on the first stamp of its first set, which is the first by name of those shipped.
std::unique_ptr<RTool> MakeStamp() {
    // Made once and shared by later stamps. Directory entries come in no particular order, hence
    // the search for the smallest path; the folder must hold at least one set, as there is no
    // smallest of none. If the set does not load or has no stamps, the picture is empty.
    static const Bytes kPicture = [] {
        std::vector<std::filesystem::path> sets;
        for (const auto& entry : std::filesystem::directory_iterator(BuildFolder() / "share/Crayonia/Libraries/Stamps"))
            sets.push_back(entry.path());
        std::vector<Bytes> stamps;
        const Status status = StampSet(tFilePath(std::ranges::min(sets)), tFilePath()).LoadStamps(stamps);
        return status == kNoError && !stamps.empty() ? RStampPanel::MakeToolPicture(stamps.front()) : Bytes{};
    }();
    auto stamp = std::make_unique<RStampSimpleBitmap>();
    stamp->SetStampBitmap(kPicture);
    return stamp;
}

// The roller panel opens on its first pattern.
std::unique_ptr<RTool> MakeFirstRoller() {
    return MakeRoller(0);
}

}  // namespace

// The panel loads the pattern among the screen's animations, and this among animations of its own. The roller draws
// the cels alone, so their sequences, which the layout places, are not read.
vdAnimationStore& RollerPatterns() {
    // Rollers are given a pointer to this store, so it is static and outlives them. It keeps the
    // layout that was current at the first call.
    static vdAnimationStore patterns(RSmartLayout::GetCurrent());
    return patterns;
}

// The patterns' animations are 100 apart: index 0 is 24000 and index 3 is 24300.
int RollerPatternID(int index) {
    return 24000 + 100 * index;
}

std::unique_ptr<RTool> MakeRoller(int index) {
    vdAnimationStore& patterns = RollerPatterns();
    const int animation = RollerPatternID(index);
    // A pattern is loaded the first time it is asked for and found in its slot after that. The
    // archive is open just for the loading.
    if (patterns.findSlot(animation) < 0) {
        const ContentArchive archive("Cyclic");
        patterns.loadSlot(animation, true);
    }
    auto roller = std::make_unique<RCyclic>();
    roller->SetPattern(&patterns, animation, index);
    return roller;
}

// Makes 65 points, 4 apart across, on a wave that sinks by 2 a point. From the canvas's corner,
// point 0 is (170, 170), point 10 is (210, 244) and point 64 is (426, 289). At 16 ms between
// points, the stroke lasts 1024 ms on the test clock.
RecordedStroke TheStroke(const Rect& canvas, const dcColor& colour) {
    RecordedStroke stroke{.step = std::chrono::milliseconds(16), .settings = {.sizeLevel = 3}, .colour = colour};
    const Point corner = canvas.TopLeft();
    for (int i = 0; i <= 64; ++i)
        stroke.points.push_back(corner + Point{170 + 4 * i, 170 + 2 * i + static_cast<int>(55 * std::sin(i * 0.15))});
    stroke.band = 20;
    return stroke;
}

// `pen` receives the inner tool of a shape or cut, which the result holds by plain pointer, so the
// caller must keep it for as long as the result is in use. For other tools it is left as it was.
std::unique_ptr<RTool> MakeToolAsItsPanelDoes(int number, std::unique_ptr<RTool>& pen) {
    using Maker = std::unique_ptr<RTool> (*)();
    static const std::map<int, Maker> kMakers = {
        {tool::kModifierLine, Make<RLine>},
        {tool::kModifierCurve, Make<RCurve>},
        {tool::kModifierOSquare, Make<ROSquare>},
        {tool::kModifierFSquare, Make<RFilledSquare>},
        {tool::kModifierOCircle, Make<ROCircle>},
        {tool::kModifierFCircle, Make<RFilledCircle>},
        {tool::kModifierOPoly, Make<ROPoly>},
        {tool::kModifierFPoly, Make<RFilledPoly>},
        {tool::kModifierCutFree, Make<RCutFree>},
        {tool::kModifierCutCircle, Make<RCutCircle>},
        {tool::kModifierCutSquare, Make<RCutSquare>},
        {tool::kModifierCutPoly, Make<RCutPoly>},
        {tool::kSimpleBitmap, MakeStamp},
        {tool::kCyclicBitmap, MakeFirstRoller},
    };
    // The fill panel's first key of each kind.
    static const std::map<int, int> kFillPatterns = {
        {tool::kFillSolid, 20500}, {tool::kFillGradient, 21300}, {tool::kFillPattern, 20400}};
    // Tools that are not in the table come from the factory as they are, except that the three
    // fills are given a pattern. The cast to RFill rests on kFillPatterns listing nothing but
    // fills.
    const auto maker = kMakers.find(number);
    if (maker == kMakers.end()) {
        std::unique_ptr<RTool> made = CreateTool(number);
        if (const auto pattern = kFillPatterns.find(number); pattern != kFillPatterns.end())
            static_cast<RFill&>(*made).SetPatternID(pattern->second);
        return made;
    }
    std::unique_ptr<RTool> made = maker->second();
    // This relies on the order of the tool numbers: the stamp and the roller come after the last
    // cut and take no inner tool. What gets past here must be an RToolModifier for the cast below
    // to hold.
    if (number > tool::kModifierCutPoly) return made;
    // The shapes borrow the chalk, as the pencil panel gives them the slowest pencil, and the cuts the marching ants.
    const bool cut = number >= tool::kModifierCutFree;
    pen = CreateTool(cut ? tool::kMarchingAnts : tool::kChalk);
    static_cast<RToolModifier&>(*made).SetInnerTool(pen.get());
    return made;
}

// Null for a number that belongs to no eraser handled here, so the caller has to check. The range
// of effects includes both its ends.
std::unique_ptr<REraser> MakeEraserAsItsOwnerDoes(int number) {
    if (number == tool::kWaterCleaner) return std::make_unique<RBubbleCleaner>(nullptr);
    if (number >= tool::kFirecracker && number <= tool::kVanish) return REraserPanel::MakeEffect(nullptr, number);
    return nullptr;
}

// The picture and the screen start at (0, 0) and not at the canvas, which leaves a margin where
// stray paint shows. For a canvas from (100, 40) to (600, 440) they are 600 by 440, with 100 spare
// on the left and 40 at the top. The snapshot covers the canvas alone. The context takes the ids
// of the ports, so these must be initialised before it.
ToolReplay::ToolReplay(const Rect& canvas)
    : mCanvas(canvas),
      mPicture(CreateOffscreenPort({0, 0, canvas.right, canvas.bottom})),
      mSnapshot(CreateOffscreenPort(canvas)),
      mScreen(CreateOffscreenPort({0, 0, canvas.right, canvas.bottom})),
      mContext{.picture = mPicture.id(),
               .canvas = canvas,
               .snapshot = mSnapshot.id(),
               .screen = mScreen.id(),
               .random = &mRandom,
               .sounds = &mSounds,
               .toolSounds = &mToolSounds} {
    platform::UseTestClock();
    // Made only if the process has no contents yet, and before the archives are opened.
    if (!tContents::get()) mContents = std::make_unique<GameFileMgr>();
    mPanels = std::make_unique<ContentArchive>("ToolPanels");
    mFills = std::make_unique<ContentArchive>("Fills");
    // The order matters: the margin colour goes over everything, the paper then covers the canvas,
    // and the copy comes last so that the screen starts with the same paper and margin.
    dcGetPixels(mPicture.id()).Fill(kBeside);
    LayPaper(false);
    platform::CopyPixels(dcGetPixels(mScreen.id()), dcGetPixels(mPicture.id()));
}

// White paper, or a picture whose red grows to the right and blue downwards, over green checks of
// 25 pixels. At (30, 10) it is 10, 160, 5; at (30, 30) the check is off and it is 10, 0, 15. The
// screen is not changed here.
void ToolReplay::LayPaper(bool picture) {
    const PixelView paper = Picture();
    for (int y = 0; y < paper.height; ++y)
        for (int x = 0; x < paper.width; ++x)
            paper.At(x, y) = picture ? MakePixel(x / 3, (x / 25 + y / 25) % 2 * 160, y / 2) : kDcWhite.pixel();
}

// Looks at the margin in both ports and compares whole pixels, alpha included. The ports end with
// the canvas on the right and at the bottom, so the margin lies to the left and above; a canvas at
// (0, 0) has none, and the answer is then true.
bool ToolReplay::BesideTheCanvasIsUntouched() const {
    for (const dcPortID port : {mPicture.id(), mScreen.id()}) {
        const PixelView all = dcGetPixels(port);
        for (int y = 0; y < all.height; ++y)
            for (int x = 0; x < all.width; ++x)
                if (!mCanvas.Contains(Point{x, y}) && all.At(x, y) != kBeside) return false;
    }
    return true;
}

ToolReplay::~ToolReplay() = default;

// A view into the port and not a copy, with (0, 0) at the canvas's corner; LayPaper paints through
// it.
PixelView ToolReplay::Picture() const {
    return dcGetPixels(mPicture.id()).Crop(mCanvas);
}

// Alpha is made the same everywhere, so that paintings compare by colour alone.
platform::Image ToolReplay::Painting() const {
    platform::Image copy(Picture());
    copy.View().Transform([](Pixel p) { return WithAlpha(p, 255); });
    return copy;
}

platform::Image ToolReplay::Screen() const {
    platform::Image copy(dcGetPixels(mScreen.id()).Crop(mCanvas));
    copy.View().Transform([](Pixel p) { return WithAlpha(p, 255); });
    return copy;
}

// Has to come before the tool's first stroke. Prepare changes the colour and keys in mContext but
// does not hand the context over again.
void ToolReplay::Take(RTool& tool) {
    tool.SetContext(mContext);
    tool.Activate(mPicture.id(), mCanvas);
    mToolSounds.TakeUp(tool);
}

// Runs one step with the picture as the current port, and with a fresh region for the tool to
// report in. Only the bounds of that region are kept, cut to the tool's clip, so mChanged is one
// rectangle that may include untouched pixels.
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

// The seed comes first, so that random numbers drawn in PrepareStroke follow from it too. The
// snapshot is taken last and so holds the picture as it is after PrepareStroke and before the
// first mouse call.
void ToolReplay::Prepare(RTool& tool, const RecordedStroke& stroke, unsigned seed) {
    mRandom.Seed(seed);
    mContext.colour = stroke.colour;
    mContext.keys = stroke.keys;
    tool.PrepareStroke();
    (void)dcCopyBits(mSnapshot.id(), mPicture.id(), mCanvas, mCanvas);
}

// Needs at least one point, and a Prepare before it. The result covers this stroke alone, as
// mChanged starts out empty. The stroke's own colour replaces the one in its settings.
Rect ToolReplay::Paint(RTool& tool, const RecordedStroke& stroke) {
    mChanged = {};
    ToolSettings settings = stroke.settings;
    settings.colour = stroke.colour;
    const Point first = stroke.points.front();
    Call(tool, [&](dcRegion& dirty) {
        // Sung before the mouse goes down, so that a brush that listens has heard something when
        // the stroke begins.
        SingTo(tool, stroke.band);
        tool.MouseDown(first, dirty, settings);
        tool.StartSound(first);
    });
    // The first point was spent on the mouse going down. Time moves before each call, so a tool
    // that goes by the clock sees the stroke at its recorded pace. A stroke of one point skips
    // this loop.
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
        // Level 0 makes the whole spectrum zero, so a voice brush hears silence before the
        // release.
        SingTo(tool, 1, 0);
        // A polygon waits for more corners: it takes two more along the stroke, and a click on its first closes it.
        const std::size_t count = stroke.points.size();
        // MouseUp tells whether the stroke is over, and most of what follows is for tools that say
        // no. With 65 points the extra corners are points 21 and 43, then point 0 to close the
        // shape.
        bool over = tool.MouseUp(last, dirty);
        for (const Point corner : {stroke.points[count / 3], stroke.points[2 * count / 3], first}) {
            if (over) break;
            tool.MouseDown(corner, dirty, settings);
            over = tool.MouseUp(corner, dirty);
        }
        // A tool that still wants more is cancelled, so that it is not left in the middle of a
        // stroke. The sound is stopped in either case.
        if (!over) tool.CancelStroke(first, dirty);
        tool.StopSound(last);
    });
    return mChanged;
}

// Strokes paint on the picture alone, so the screen is brought up to date before the eraser starts
// from it. The copy keeps to the canvas and leaves the margin to BesideTheCanvasIsUntouched.
void ToolReplay::Take(REraser& eraser) {
    platform::CopyPixels(dcGetPixels(mScreen.id()).Crop(mCanvas), Picture());
    eraser.SetContext(mContext);
    eraser.Install(mCanvas);
}

// The colour and keys are set before Take, which hands the context to the eraser. The stroke gives
// its first point as the click and its step as the time between passes; its other points are not
// used.
bool ToolReplay::Wipe(REraser& eraser, const RecordedStroke& stroke, unsigned seed) {
    constexpr auto kLongestShow = std::chrono::seconds(10);
    mRandom.Seed(seed);
    mContext.colour = stroke.colour;
    mContext.keys = stroke.keys;
    Take(eraser);
    const Point click = stroke.points.front();
    // If MouseDown returns false, the eraser is started at the click from here.
    if (!eraser.MouseDown({.where = click})) eraser.Start(click);
    eraser.MouseUp(click);
    // The limit counts time on the test clock: at 16 ms a pass, an eraser that stays busy is given
    // up after 625 passes. The step must be above zero, or the limit would never be reached.
    for (auto shown = platform::Duration::zero(); eraser.IsBusy() && shown < kLongestShow; shown += stroke.step) {
        // As the main window's idle pass and the application's after it.
        const std::uint32_t now = sysGetMilliseconds();
        // Goes to all objects registered for idle events, not just to the eraser. Messages they
        // send are delivered before the clock moves on to the next pass.
        RInputObject::ForEach(RInputObject::kIdleEvents, [now](RInputObject& object) { object.Idle(now); });
        PumpMessages();
        platform::AdvanceTestClock(stroke.step);
    }
    // False means that the eraser was still busy when the time ran out.
    return !eraser.IsBusy();
}

}  // namespace test
