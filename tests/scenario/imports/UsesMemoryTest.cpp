#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QWidget>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

#include "Gravix/audio/audio.h"
#include "Gravix/audio/graphs/GXPlayerRoot.h"
#include "Gravix/audio/players/GXGraphFactory.h"
#include "Tintora/application/AppMessage.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/application/portfolio/Users.h"
#include "Tintora/application/settings/Settings.h"
#include "platform/audio/Speaker.h"
#include "platform/base/ScopeExit.h"
#include "tests/scenario/easel/EaselSteps.h"
#include "tests/support/HeapGrowth.h"
#include "tests/support/Programs.h"
#include "tests/support/scenario/Scenario.h"

namespace test {
namespace {

namespace fs = std::filesystem;

QWidget& Panel() {
    return *QApplication::activeModalWidget();
}

void Press(const QString& title) {
    for (QAbstractButton* button : Panel().findChildren<QAbstractButton*>())
        if (button->text() == title && button->isVisible() && button->isEnabled()) {
            button->click();
            Wait();
            return;
        }
    ADD_FAILURE() << "No button " << title.toStdString();
}

void EnterName(const std::string& name) {
    Type(std::string(20, '\b') + name);
    Click("OK");
}

// The red crayon undoes and redoes by turns: the object goes, comes back and goes again.
void UndoRedoUndo() {
    for (int click = 0; click < 3; ++click) Click("Undo");
}

// A count taken a second after a use found the sound players of its clicks still at work and the players parked for the
// next sound in flux, and the frames in their buffers, up to 2.5 s of sound, moved the heap by up to 700 KB from one
// use to the next. The root that mixes them stops some two seconds after its last player, and the parked ones are left
// alone for their quiet while after that: then they are the same players after every use, and nothing plays.
void RestAfterUse() {
    Wait(2s + GXGraphFactory<GXPlayerRoot>::kParkedKeptIdle + 1s);
    WaitUntil([] { return !audioIsBusy(); });
}

void AnswerReplace() {
    if (AlertText().find("already") != std::string::npos) Answer("Replace");
}

struct Use {
    const char* what;
    std::ptrdiff_t middleLimit;
    std::function<void()> use;
};

// What a child does again and again over an afternoon, after the first few times, leaves next to nothing behind: each
// use is followed by a rest, until its sounds have ended and the sound players are as they were after the use before,
// so that what the program does after it (the players of a sound, the readers of a movie, the file dialog's look at
// the folder) has ended when the heap is counted. Saving under a new name is allowed more, since the file dialog's
// model of the folder keeps some 1.5 KB of records for each file it has listed, and the folder has one more each time.
// The coach is kept away, since a tip shown after a quiet while loads its animation and sound.
TEST_F(Scenario, EachLogInSaveOpeningAndImportKeepsAlmostNothing) {
    if (const char* const why = test::WhyTheHeapIsNotCounted()) GTEST_SKIP() << why;
    if (!test::CountsExactlyWhatIsHeld()) return;
    const fs::path things = Home() / "Things";
    fs::create_directories(things);
    const std::string picture = (things / "beach.png").string();
    const std::string sound = (things / "hum.wav").string();
    const std::string movie = (things / "film.mp4").string();
    ASSERT_EQ(RunProgram("convert", {"-size", "64x48", "gradient:yellow-blue", picture}).exitStatus, 0);
    ASSERT_EQ(RunProgram("sox", {"-n", "-r", "22050", sound, "synth", "1", "sine", "300"}).exitStatus, 0);
    ASSERT_EQ(RunProgram("ffmpeg", {"-loglevel", "error", "-f", "lavfi", "-i", "testsrc=s=160x120:d=1:r=10", "-c:v",
                                    "libx264", "-pix_fmt", "yuv420p", movie})
                  .exitStatus,
              0);
    fs::create_directories(Home() / "Pictures");
    ASSERT_EQ(
        RunProgram("convert", {"-size", "64x48", "xc:#0000FF", (Home() / "Pictures" / "sea.png").string()}).exitStatus,
        0);

    static int names = 0;
    const auto next = [](const char* prefix) { return prefix + std::to_string(++names); };
    const Use uses[] = {
        // Each new name is a painter with settings of their own; the painter before goes, so that only what the log-in
        // itself keeps is counted.
        {"a log-in under a new name", 1024,
         [&] {
             const std::string before = "Painter" + std::to_string(names);
             Menu("Switch Painter…");
             EnterName(next("Painter"));
             Do([&] { Tintora::DeleteUser(before); });
         }},
        {"a log-in as a known painter", 1024,
         [] {
             Menu("Switch Painter…");
             Click("Users.1");
             Click("OK");
         }},
        {"the preferences, each tab looked at and cancelled", 512,
         [] {
             Menu("Preferences…");
             for (const char* tab : {"Painting", "Slide Show", "Help", "Updates", "General"}) Press(tab);
             Press("Cancel");
         }},
        {"the preferences, taken with OK", 512,
         [] {
             Menu("Preferences…");
             Press("OK");
         }},
        {"a new page saved under a new name", 8192,
         [&] {
             Menu("New");
             DrawMark();
             Menu("Save");
             ChooseFile(next("Page"));
         }},
        {"a page saved again", 512,
         [] {
             DrawMark();
             Menu("Save");
         }},
        {"a page saved under another name", 8192, [&] { SaveAs(next("Copy")); }},
        {"a page opened from the file dialog", 512,
         [] {
             Menu("Open…");
             ChooseFile("Sun.crn");
         }},
        {"a page opened from the recent pages", 512,
         [] {
             Menu("New");
             Menu("Sun.crn");
         }},
        {"a picture added, undone and redone", 1024,
         [&] {
             Menu("Add a Picture…");
             ChooseFile(picture);
             UndoRedoUndo();
         }},
        {"a sound added, undone and redone", 1024,
         [&] {
             Menu("Add a Sound…");
             ChooseFile(sound);
             UndoRedoUndo();
         }},
        {"a movie added, undone and redone", 1024,
         [&] {
             Menu("Add a Movie…");
             ChooseFile(movie);
             UndoRedoUndo();
         }},
        {"a photo added, undone and redone", 1024,
         [] {
             Menu("Add a Photo…");
             Panel().findChild<QPushButton*>("BUTN:0")->click();
             Wait();
             UndoRedoUndo();
         }},
        {"the slide shows and back", 512,
         [] {
             Click("Show");
             Click("Paint");
         }},
        {"a slide show saved again", 512,
         [] {
             Click("Show");
             Menu("Save");
             Click("Paint");
         }},
        {"a new page in place of a changed one", 512,
         [] {
             DrawMark();
             Menu("New");
             Answer("Don't Save");
         }},
    };
    for (const Use& use : uses) {
        Run([&] {
            Do([] {
                Tintora::SetUserSetting(0, Tintora::kProvideCoachingKey);
                Tintora::App().Receive({Tintora::AppMessage::kCoachOff});
            });
            SaveAs("Sun");
            AnswerReplace();
            Click("Show");
            Menu("Save As…");
            ChooseFile("Trip");
            AnswerReplace();
            Click("Paint");
            SaveAs("Sun");
            AnswerReplace();
            // Nobody listens to what the speaker plays here, and its record would be counted as the program's.
            platform::KeepHeardSound(false);
            const platform::ScopeExit listenAgain([] { platform::KeepHeardSound(true); });
            ExpectEachUseKeepsLittle(use.what, use.middleLimit, [&] {
                use.use();
                EXPECT_EQ(AlertText(), "") << use.what;
                RestAfterUse();
            });
        });
    }
}

}  // namespace
}  // namespace test
