// The voice brushes through a real microphone: SDL's disk driver plays a recorded song into it, in real time.

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <set>
#include <thread>
#include <vector>

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/vDriver/sound/RSoundInputSampler.h"
#include "Tintora/Sources/vDriver/vdScreen.h"
#include "Tintora/tools/framework/RTool.h"
#include "Tintora/tools/framework/RToolMgr.h"
#include "tests/scenario/easel/EaselSteps.h"

namespace test {
namespace {

using namespace Tintora;
using namespace std::chrono_literals;

constexpr int kRate = 44100;

// A child sings "la la la" on one note, close to the microphone: a vowel with five overtones and a little vibrato,
// whose loudest moments reach a third of full scale, each syllable 400 ms with a breath of 100 ms between.
void WriteSong(const std::filesystem::path& path, float loudness) {
    std::vector<float> samples(static_cast<std::size_t>(kRate) * 30);
    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / kRate;
        const double inSyllable = std::fmod(time, 0.5);
        const double envelope = inSyllable < 0.4 ? std::sin(std::numbers::pi * inSyllable / 0.4) : 0;
        phase += 2 * std::numbers::pi * 196 * (1 + 0.02 * std::sin(2 * std::numbers::pi * 5 * time)) / kRate;
        double voice = 0;
        for (int overtone = 1; overtone <= 6; ++overtone) voice += std::sin(overtone * phase) / overtone;
        samples[i] = static_cast<float>(loudness * envelope * voice / 1.6);
    }
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 4));
}

class Microphone : public Scenario {
protected:
    void SetUp() override {
        WriteSong(Home() / "song.raw", 0.33F);
        WriteSong(Home() / "silence.raw", 0);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (Home() / "heard.raw").c_str(), 1);
    }
};

// The microphone opens its file anew at each press, and hands-free brushes at their activation.
void Listen(const std::filesystem::path& file) {
    setenv("SDL_DISKAUDIOFILEIN", file.c_str(), 1);
}

void LayPaper() {
    dcGetPixels(GetPicturePort()).Crop(GetCanvasRect()).Transform([](Pixel) { return kDcWhite.pixel(); });
    vdInvalRect(GetCanvasRect());
}

// For as long in real time as the microphone needs to hear a few syllables: as many moves as fit, or as many as a
// stroke before made, so that two strokes differ only in what the brush hears however busy the machine is. Says how
// many moves it made.
int Stroke(bool byMouse, int moves = 0) {
    constexpr auto kHearing = 1200ms;
    if (byMouse) PressMouse(OnCanvas(200, 200));
    const auto start = std::chrono::steady_clock::now();
    int i = 0;
    for (; moves > 0 ? i < moves : std::chrono::steady_clock::now() < start + kHearing; ++i) {
        if (byMouse) MoveMouse(OnCanvas(200 + i % 200, 200 + i % 40));
        Wait(20ms);
        if (moves > 0) std::this_thread::sleep_until(start + kHearing * (i + 1) / moves);
    }
    if (byMouse) ReleaseMouse();
    return i;
}

TEST_F(Microphone, EveryVoiceBrushAnswersASongAndAHandsFreeOneRestsInSilence) {
    const std::filesystem::path home = Home();
    Run([&home] {
        for (const bool handsFree : {false, true}) {
            Click("Paint");
            Click("Voice");
            if (handsFree) Click("Steer");
            std::set<int> brushes;
            for (int cell = 1, heard = 0; heard < 10; ++cell, ++heard) {
                if (!CanClick("Strip." + std::to_string(cell))) {
                    Click("Strip.Forward");
                    cell = 1;
                }
                const std::string key = "Strip." + std::to_string(cell);
                Listen(home / "silence.raw");
                Click(key);
                const int number = App().GetToolManager()->GetTool()->GetToolNumber();
                SCOPED_TRACE(number);
                brushes.insert(number);
                LayPaper();
                const int moves = Stroke(!handsFree);
                const int quiet = PaintedPixels();

                Listen(home / "song.raw");
                if (handsFree) {
                    Click(cell == 1 ? "Strip.2" : "Strip.1");
                    Click(key);
                }
                LayPaper();
                Stroke(!handsFree, moves);
                const int sung = PaintedPixels();
                EXPECT_GT(sung, quiet + 100) << "in silence " << quiet;
                if (handsFree) {
                    EXPECT_EQ(quiet, 0);
                }
            }
            EXPECT_EQ(std::ssize(brushes), 10);
        }
    });
}

// The microphone can be gone by the next press, or another recorder can hold it. The brush that heard a voice in the
// stroke before then paints nothing, as with no microphone at all.
TEST_F(Microphone, ABrushWithoutTheMicrophoneKeepsNothingOfTheStrokeBefore) {
    const std::filesystem::path home = Home();
    Run([&home] {
        Click("Paint");
        Click("Voice");
        Click("Strip.5");
        ASSERT_EQ(App().GetToolManager()->GetTool()->GetToolNumber(), 49);
        Listen(home / "song.raw");
        LayPaper();
        Stroke(true);
        EXPECT_GT(PaintedPixels(), 100);

        RSoundInputSampler recorder;
        ASSERT_EQ(recorder.Start(), kNoError);
        LayPaper();
        Stroke(true);
        EXPECT_EQ(PaintedPixels(), 0);
        recorder.Stop();
    });
}

}  // namespace
}  // namespace test
