// From a key to its letter in the window, in a text that fills the page, through the whole program.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

#include "Tintora/Sources/Interface/panels/text/RTextPanel.h"
#include "Tintora/application/RApplication.h"
#include "platform/events/TestDriver.h"
#include "tests/support/Folders.h"
#include "tests/support/scenario/Session.h"
#include "tests/support/scenario/Steps.h"

namespace test {
namespace {

constexpr int kRounds = 100;

// Of a letter typed at the offset.
double MedianMilliseconds(Tintora::Editor& editor, int offset) {
    // Set once for all rounds: the Backspace after each letter brings the text and the caret back
    // to where they were.
    Do([&] { editor.SetSelection(offset, offset); });
    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round) {
        // Processor time of the whole process, so time spent asleep does not count. The Backspace
        // falls outside it.
        const std::clock_t start = std::clock();
        Type("a");
        times.push_back(1e3 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
        PressKey(platform::Key::kBackspace);
    }
    std::ranges::sort(times);
    // Of 100 sorted times this is the 51st, which a few slow rounds hardly move.
    return times[times.size() / 2];
}

void FillAndType(benchmark::State& state, const std::string& size) {
    // The answer has to be waiting before the click that opens the menu.
    platform::AnswerNextPopUpMenu(size);
    Click("Size");
    Click(OnCanvas(30, 30));
    Tintora::Editor& editor = *Tintora::FindTextPanel()->GetEditor();
    // Until the page refuses more.
    Do([&] {
        const Rect frame = editor.GetFrameRect();
        editor.SetFrameRect({frame.left, frame.top, Tintora::App().GetLayoutCanvasRect().right - 30, frame.bottom});
        // The exchange gives the length before the last insertion and stores the present one, so
        // the loop ends once an insertion adds nothing. The -1 lets an empty text through: -1
        // against 0, then 0 against 26 after the first phrase, and so on.
        for (int length = -1; std::exchange(length, editor.GetLength()) != editor.GetLength();)
            editor.TextInput(u"the quick brown fox jumps ");
        // Takes the last 20 characters out again, so that the page has room for the letters to be
        // timed.
        editor.SetSelection(editor.GetLength() - 20, editor.GetLength());
        editor.InsertText({});
    });
    state.counters[size + "pt_letters"] = editor.GetLength();
    state.counters[size + "pt_end_ms"] = MedianMilliseconds(editor, editor.GetLength());
    // The same text as for the end, since the rounds before have left it as it was.
    state.counters[size + "pt_start_ms"] = MedianMilliseconds(editor, 0);
    PressKey(platform::Key::kBackspace, platform::kCommandKey);
    Wait(3s);
}

// The program starts once in a process, so this cannot be repeated.
void KeyToPixel(benchmark::State& state) {
    // Home, clock and screen are set up before the session runs the program, and the home,
    // declared first, outlives it.
    const PrivateHome home;
    platform::UseTestClock();
    platform::InjectScreenSize({1920, 1080});
    Session([&state] {
        Do([] {
            if (Tintora::App().StartUserSession("Mia") != kNoError) return;
            Tintora::App().SendTo(&Tintora::App(), Tintora::AppMessage::kLogInFinished, {}, Tintora::kUserLoggedIn);
        });
        Click("Text");
        for ([[maybe_unused]] auto iteration : state)
            for (const char* size : {"36", "12"}) FillAndType(state, size);
    }).Run({});
}
// The time reported takes in the filling and the waits for both sizes; the figures for a key are
// in the counters.
BENCHMARK(KeyToPixel)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace test
