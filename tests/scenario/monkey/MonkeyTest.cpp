// A child who presses everything. MONKEY_SEED and MONKEY_MOVES choose another or a longer afternoon, and MONKEY_TRACE
// prints each move.

#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "Tintora/Sources/Interface/alerts/VDriverDialog.h"
#include "Tintora/Sources/Interface/widgets/RHotSpotList.h"
#include "platform/dialogs/FileDialog.h"
#include "platform/events/TestDriver.h"
#include "platform/windows/Menu.h"
#include "tests/support/Programs.h"
#include "tests/support/scenario/Scenario.h"

namespace test {
namespace {

using platform::Key;

int Setting(const char* variable, int fallback) {
    const char* const text = std::getenv(variable);
    return text ? std::atoi(text) : fallback;
}

class Monkey {
public:
    explicit Monkey(unsigned seed) : mDice(seed) {}

    // Presses and releases of the mouse and keys, moves of the pointer, menu choices and answers.
    long Events() const { return mEvents; }

    void Move() {
        platform::AnswerNextPopUpMenu({});
        if (!IsScreenClear()) return AnswerWhatIsAsked();
        const int roll = Roll(100);
        if (roll < 40)
            PressSomething();
        else if (roll < 75)
            Scribble();
        else if (roll < 87)
            HitTheKeyboard();
        else if (roll < 94)
            ChooseFromAMenu();
        else
            Wait(std::chrono::milliseconds(Roll(1500)));
    }

private:
    int Roll(std::size_t sides) { return static_cast<int>(mDice() % sides); }

    template <typename Choices>
    auto OneOf(const Choices& choices) {
        return *(std::begin(choices) + Roll(std::size(choices)));
    }

    Point Anywhere() { return {Roll(800), Roll(600)}; }

    platform::Modifiers AnyModifiers() {
        return Roll(4) > 0 ? 0
                           : OneOf(std::array{platform::kShiftKey, platform::kOptionKey, platform::kCommandKey,
                                              platform::kControlKey});
    }

    static void Trace(const std::string& move) {
        if (std::getenv("MONKEY_TRACE")) std::fprintf(stderr, "%s\n", move.c_str());
    }

    static bool IsScreenClear() {
        return IsRunning() && AlertText().empty() && !platform::FileDialog::Front() &&
               !QApplication::activeModalWidget();
    }

    void AnswerWhatIsAsked() {
        Trace("answer " + AlertText());
        if (const Tintora::VDriverDialog* alert = Tintora::VDriverDialog::GetFront()) {
            if (!alert->GetContents().buttons.empty()) Answer(OneOf(alert->GetContents().buttons));
        } else if (platform::FileDialog* dialog = platform::FileDialog::Front()) {
            if (Roll(3) == 0 || !dialog->Choose(OneOf(std::array{"Sun", "Sun.crn", "Moon"}))) dialog->Cancel();
        } else if (QWidget* window = QApplication::activeModalWidget()) {
            window->close();
        }
        ++mEvents;
        Wait();
    }

    void PressSomething() {
        Point where = Anywhere();
        for (int tries = 0; tries < 20 && !Tintora::RHotSpotList::FindAt(where); ++tries) where = Anywhere();
        if (CanClick("Bye") && BoundsOf("Bye").Contains(where)) return;
        Stroke({where}, AnyModifiers());
    }

    // Now and then from a strip onto the page, or off its edge.
    void Scribble() {
        std::vector<Point> path{Roll(4) == 0 ? Point{Roll(800), 510 + Roll(85)}
                                             : Point{112 + Roll(600), 48 + Roll(452)}};
        for (int legs = 1 + Roll(5); legs > 0; --legs)
            path.push_back(Roll(3) == 0 ? Anywhere() : path.back() + Point{Roll(61) - 30, Roll(61) - 30});
        Stroke(path, AnyModifiers());
    }

    void Stroke(const std::vector<Point>& path, platform::Modifiers modifiers) {
        Trace("stroke from " + std::to_string(path.front().x) + "," + std::to_string(path.front().y));
        MoveMouse(path.front(), modifiers);
        ++mEvents;
        if (!IsScreenClear()) return;
        PressMouse(path.front(), modifiers);
        ++mEvents;
        for (const Point point : path) {
            if (IsScreenClear()) {
                MoveMouse(point, modifiers);
                ++mEvents;
            }
            if (IsScreenClear() && Roll(15) == 0) HitTheKeyboard();
        }
        if (IsRunning()) {
            ReleaseMouse(modifiers);
            ++mEvents;
        }
    }

    void HitTheKeyboard() {
        const Key key = OneOf(std::array{Key::kA, Key::kZ, Key::kX, Key::kC, Key::kV, Key::k7, Key::kSpace,
                                         Key::kReturn, Key::kEscape, Key::kBackspace, Key::kDelete, Key::kTab,
                                         Key::kLeft, Key::kUp, Key::kRight, Key::kDown});
        Trace("key " + std::to_string(static_cast<int>(key)));
        PressKey(key, AnyModifiers());
        mEvents += 2;
    }

    // Submenus too, such as the photos and music and the recent pictures.
    static void AddItemsOf(const platform::Menu& menu, std::vector<std::string>& items) {
        for (const platform::MenuItem& item : menu.items) {
            if (!item.enabled || item.IsSeparator() || item.text.starts_with("Quit")) continue;
            if (item.submenuId == 0)
                items.push_back(item.text);
            else if (const platform::Menu* submenu = platform::Menu::Find(item.submenuId))
                AddItemsOf(*submenu, items);
        }
    }

    void ChooseFromAMenu() {
        std::vector<std::string> items;
        for (const platform::Menu* menu : platform::MenuBarMenus()) AddItemsOf(*menu, items);
        if (items.empty()) return;
        const std::string item = OneOf(items);
        Trace("menu " + item);
        platform::InjectMenuChoice(item);
        ++mEvents;
        Wait();
    }

    std::mt19937 mDice;
    long mEvents = 0;
};

class MonkeyPlay : public Scenario, public testing::WithParamInterface<int> {};

TEST_P(MonkeyPlay, TheProgramNeitherCrashesNorHangs) {
    const int seed = Setting("MONKEY_SEED", GetParam());
    // A photo and a song, so that the photo and music panels open instead of saying that there are none.
    std::filesystem::create_directories(Home() / "Pictures" / "Holiday");
    std::filesystem::create_directories(Home() / "Music");
    ASSERT_EQ(RunProgram("convert", {"-size", "64x48", "gradient:yellow-blue",
                                     (Home() / "Pictures" / "Holiday" / "beach.png").string()})
                  .exitStatus,
              0);
    ASSERT_EQ(
        RunProgram("sox", {"-n", "-r", "22050", (Home() / "Music" / "hum.wav").string(), "synth", "2", "sine", "300"})
            .exitStatus,
        0);
    Run([seed] {
        // Mail programs, browsers and printers are out of reach.
        setenv("PATH", "", 1);
        setenv("CUPS_SERVER", "/nonexistent", 1);
        Monkey monkey(seed);
        for (int moves = Setting("MONKEY_MOVES", 250); moves > 0 && IsRunning(); --moves) monkey.Move();
        testing::Test::RecordProperty("events", std::to_string(monkey.Events()));
        std::fprintf(stderr, "The monkey of seed %d made %ld events.\n", seed, monkey.Events());
    });
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyPlay, testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace test
