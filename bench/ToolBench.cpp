// A 100-pixel stroke at the largest size, for every tool; for a fill, a press on a white picture and the drag after it.
// One counter a tool, in milliseconds; those of the picture effects are named "effect:" and the tool, those of the
// fills "fill:" and the tool. The shapes are drawn with the chalk, the slowest pencil that the pencil panel gives them,
// and the cuts with the marching ants, as the cut panel makes them. The stamp and the rollers take their pictures from
// their panels, so they are picked there as a child does. The whole-picture erasers are named "wipe:": each is one
// click, and its figure is the time of a frame of its show.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <map>
#include <string>

#include "Tintora/Sources/Interface/panels/REraserPanel.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/easel/RCanvas.h"
#include "Tintora/tools/cut/RCutCircle.h"
#include "Tintora/tools/cut/RCutFree.h"
#include "Tintora/tools/cut/RCutPoly.h"
#include "Tintora/tools/cut/RCutSquare.h"
#include "Tintora/tools/erasers/REraser.h"
#include "Tintora/tools/framework/RToolMgr.h"
#include "Tintora/tools/framework/ToolFactory.h"
#include "Tintora/tools/shapes/RCurve.h"
#include "Tintora/tools/shapes/RFilledCircle.h"
#include "Tintora/tools/shapes/RFilledPoly.h"
#include "Tintora/tools/shapes/RFilledSquare.h"
#include "Tintora/tools/shapes/RLine.h"
#include "Tintora/tools/shapes/ROCircle.h"
#include "Tintora/tools/shapes/ROPoly.h"
#include "Tintora/tools/shapes/ROSquare.h"

#include "tests/support/Folders.h"
#include "tests/support/scenario/RecordedVoice.h"
#include "tests/support/scenario/Session.h"
#include "tests/support/scenario/Steps.h"

namespace test {
namespace {

using namespace Tintora;

double Milliseconds(std::clock_t since) {
    return static_cast<double>(std::clock() - since) * 1000 / CLOCKS_PER_SEC;
}

// `pause` passes on the program's clock between two steps of the stroke.
double TimeStroke(RTool& tool, platform::Duration pause = {}) {
    const dcPortScope picture(GetPicturePort());
    dcRegion dirty;
    App().GetToolManager()->SaveUndoState(GetCanvasRect(), nullptr);
    SingTo(tool, 14);
    const std::clock_t start = std::clock();
    tool.MouseDown(OnCanvas(250, 200), dirty, {.sizeLevel = 3});
    for (int x = 260; x <= 350; x += 10) {
        if (pause.count() > 0) platform::AdvanceTestClock(pause);
        tool.Track(OnCanvas(x, 200), dirty);
    }
    tool.MouseUp(OnCanvas(350, 200), dirty);
    return Milliseconds(start);
}

double Median(const std::function<double()>& measure) {
    std::array<double, 5> times{};
    std::ranges::generate(times, measure);
    std::ranges::sort(times);
    return times[times.size() / 2];
}

// Where the shapes and cuts send what they made.
struct Ignoring : CListener {
    void HandleMessage(const zfMessage& /*message*/, MessageWord /*extra*/) override {}
};

template <typename Tool>
std::unique_ptr<RTool> Make() {
    static Ignoring panel;
    return std::make_unique<Tool>(&panel);
}

// The tools that only a panel makes.
std::unique_ptr<RTool> MakeAsAPanelDoes(int number) {
    using Maker = std::unique_ptr<RTool> (*)();
    static const std::map<int, Maker> kMakers = {
        {tool::kModifierLine, Make<RLine>},           {tool::kModifierCurve, Make<RCurve>},
        {tool::kModifierOSquare, Make<ROSquare>},     {tool::kModifierFSquare, Make<RFilledSquare>},
        {tool::kModifierOCircle, Make<ROCircle>},     {tool::kModifierFCircle, Make<RFilledCircle>},
        {tool::kModifierOPoly, Make<ROPoly>},         {tool::kModifierFPoly, Make<RFilledPoly>},
        {tool::kModifierCutFree, Make<RCutFree>},     {tool::kModifierCutCircle, Make<RCutCircle>},
        {tool::kModifierCutSquare, Make<RCutSquare>}, {tool::kModifierCutPoly, Make<RCutPoly>},
    };
    const auto maker = kMakers.find(number);
    return maker != kMakers.end() ? maker->second() : CreateTool(number);
}

void TimeEveryTool(benchmark::State& state) {
    Do([] {
        if (App().StartUserSession("Mia") == kNoError)
            App().SendTo(&App(), AppMessage::kLogInFinished, {}, kUserLoggedIn);
    });
    for ([[maybe_unused]] auto iteration : state) {
        for (int number = 0; number < tool::kCount; ++number) {
            Do([&] {
                const bool cut = number >= tool::kModifierCutFree && number <= tool::kModifierCutPoly;
                const auto pen = CreateTool(cut ? tool::kMarchingAnts : tool::kChalk);
                const auto tool = MakeAsAPanelDoes(number);
                if (!tool) return;
                pen->Activate(GetPicturePort(), GetCanvasRect());
                if (auto* shape = dynamic_cast<RToolModifier*>(tool.get())) shape->SetInnerTool(pen.get());
                tool->Activate(GetPicturePort(), GetCanvasRect());
                // A fill is slowest when it pours into the whole picture.
                const bool fill = number >= tool::kFillSolid && number <= tool::kFillGradient;
                if (fill) dcGetPixels(GetPicturePort()).Crop(GetCanvasRect()).Fill(kDcWhite.pixel());
                // A picture effect changes the whole picture at a click, and a fill may, so they have the budget of
                // one.
                const bool effect = number >= tool::kXRay && number <= tool::kMosaic;
                const std::string kind = effect ? "effect:" : fill ? "fill:" : "";
                state.counters[kind + GetToolName(number)] = Median([&] { return TimeStroke(*tool); });
            });
        }
    }
}

// The tool that the panel holds now. These stamp once every tenth of a second, so each step of the stroke stamps.
void TimePanelTool(benchmark::State& state, const std::string& name) {
    Do([&] {
        if (RTool* tool = App().GetToolManager()->GetTool())
            state.counters[name] = Median([&] { return TimeStroke(*tool, 100ms); });
    });
}

void TimeStampAndRollers(benchmark::State& state) {
    constexpr int kRollers = 14;
    constexpr int kKeysOnAPage = 7;
    Click("Stamp");
    TimePanelTool(state, "Stamp");
    Click("Paint");
    Click("Things");
    Click("Roll");
    for (int index = 0; index < kRollers; ++index) {
        if (index == kKeysOnAPage) Click("Strip.Forward");
        Click("Strip." + std::to_string(index % kKeysOnAPage + 1));
        TimePanelTool(state, "Roller " + std::to_string(index + 1));
    }
}

// From the click to the end of the show, which the program's clock runs through at once, per frame shown. The
// firecracker's bursts come from a timer, so its figure is the click and its first burst.
double TimeWipe(int number) {
    constexpr int kFramesOfAShow = 120;
    const std::unique_ptr<REraser> eraser = REraserPanel::MakeEffect(nullptr, number);
    eraser->Install(GetCanvasRect());
    App().GetCurrentPage()->SetModified(true);
    const std::clock_t start = std::clock();
    eraser->Start(GetCanvasRect().Center());
    // The show begins at the second idle pass.
    eraser->Idle(0);
    eraser->Idle(0);
    const double time = Milliseconds(start);
    eraser->Stop();
    const bool transition = number >= tool::kClockFace && number <= tool::kWipeRight;
    return transition ? time / kFramesOfAShow : time;
}

void TimeWholePictureErasers(benchmark::State& state) {
    for (int number = tool::kFirecracker; number <= tool::kVanish; ++number)
        Do([&] {
            state.counters["wipe:" + std::string(GetToolName(number))] = Median([&] { return TimeWipe(number); });
        });
}

// The program starts once in a process, so this cannot be repeated.
void Strokes(benchmark::State& state) {
    const PrivateHome home;
    platform::UseTestClock();
    Session([&state] {
        TimeEveryTool(state);
        TimeStampAndRollers(state);
        TimeWholePictureErasers(state);
    }).Run({});
}
BENCHMARK(Strokes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace test
