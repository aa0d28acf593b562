/*
 * Plays the sound panel through clicks, typing, menus and alerts, and checks what is heard, what
 * the panel shows, what the sound library holds and what is on the page. The fixture prepares a
 * known tone for the microphone before a test begins, so a recording can be judged by its pitch
 * and length. Scripts run inside Run, and code that looks at the panel object goes inside Do,
 * between the clicks and alert answers. Kept sounds are read back through a library opened afresh
 * from the portfolio, not through the panel's own. Two tests near the end work on the recorder
 * class without the panel.
 */
#include <cmath>
#include <fstream>
#include <numbers>
#include <optional>
#include <thread>

#include <QApplication>
#include <QPushButton>
#include <QTreeWidget>

#include "Tintora/Sources/Interface/panels/libraries/RLibraryChooser.h"
#include "Tintora/Sources/Interface/panels/sounds/RAudioPanel.h"
#include "Tintora/Sources/Interface/panels/sounds/RRecord.h"
#include "Tintora/Sources/Interface/widgets/Cursors.h"
#include "Tintora/Sources/Interface/widgets/RHotSpotList.h"
#include "Tintora/Sources/Interface/widgets/strips/RDblClckBitmapScroller.h"
#include "Tintora/application/portfolio/RPortfolio.h"
#include "Tintora/document/libraries/RLibrary.h"
#include "Tintora/document/objects/ImportFile.h"
#include "platform/audio/Speaker.h"
#include "platform/base/BigEndian.h"
#include "platform/events/TestDriver.h"
#include "platform/files/WriteFault.h"
#include "tests/scenario/easel/EaselSteps.h"
#include "tests/scenario/libraries/LibrarySteps.h"
#include "tests/support/Programs.h"

namespace test {
namespace {

using namespace Tintora;
using namespace std::chrono_literals;

// The microphone is SDL's disk driver, which hears a tone from a file of floats in real time.
class Sounds : public Scenario {
protected:
    void SetUp() override {
        Scenario::SetUp();
        const std::filesystem::path tone = std::filesystem::temp_directory_path() / "crayonia-tone.raw";
        // Four seconds of mono floats, 176,400 samples, which is far more than the longest
        // recording here, 600 ms. At 330 Hz one wave takes about 134 samples, and the peak of 0.4
        // stays well above the loudness limits that the checks use.
        std::vector<float> samples(44100 * 4);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] =
                static_cast<float>(0.4 * std::sin(2 * std::numbers::pi * 330 * static_cast<double>(i) / 44100));
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before SDL can open it.
        std::ofstream(tone, std::ios::binary)
            .write(reinterpret_cast<const char*>(samples.data()),
                   static_cast<std::streamsize>(samples.size() * sizeof(float)));
        // SDL reads these variables when its audio starts and when a device opens, so they must be
        // set before either happens.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        // setenv copies the text, so the local path may go when SetUp returns.
        setenv("SDL_DISKAUDIOFILEIN", tone.c_str(), 1);
        // Playback goes nowhere; otherwise the disk driver would write what is played to a file in
        // the working directory.
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    }
};

// Needs the sound panel to be open, as the pointer is used unchecked. A test in which the panel
// may have closed asks GetOpenPanelAs itself.
RAudioPanel& Panel() {
    return *FindEasel()->GetOpenPanelAs<RAudioPanel>();
}

// From either view: Record in the browse view opens the recorder.
void RecordFor(std::chrono::milliseconds length) {
    if (!CanClick("Record")) Click("ShowRecorder");
    Click("Record");
    Do([] { ASSERT_TRUE(Panel().IsRecording()); });
    // The driver delivers sound in real time, so the length of this sleep decides the length of
    // the recording: 600 ms is about 26,460 frames.
    std::this_thread::sleep_for(length);
    Click("StopSound");
}

// Gives the names in the order of the library's listing, and an empty list when nothing was kept,
// which some tests expect.
std::vector<std::string> KeptSounds() {
    const RLibrary library = App().GetPortfolio().OpenUserLibrary(kSoundObject);
    // An EXPECT rather than an ASSERT, because GoogleTest's ASSERT can be used only in functions
    // that return void.
    EXPECT_EQ(library->ReadHeader(), kNoError);
    std::vector<std::string> names;
    for (const RLibHeader::Entry& item : ListedItems(*library)) names.push_back(library->ReadItemName(item.itemId));
    return names;
}

// The frames of the newest kept sound, read from the library's own resource: the engine's compressed sound.
std::uint32_t FramesOfLastKept() {
    const RLibrary library = App().GetPortfolio().OpenUserLibrary(kSoundObject);
    EXPECT_EQ(library->ReadHeader(), kNoError);
    OwnedHandle data;
    // Needs at least one kept sound, since back() of an empty list is undefined; check KeptSounds
    // first.
    EXPECT_EQ(library->GetFile()->ReadResource(ListedItems(*library).back().itemId, kSoundObject, data), kNoError);
    platform::BigEndianReader in(memBytes(data));
    // The fields are read strictly in order, so each skip must stay where it is. The block of
    // states has its length in front of it: with N bytes of states the rate stands at byte N + 28,
    // the frame count at N + 30 and the format at N + 36.
    in.Skip(12);
    EXPECT_EQ(in.U32(), "ADPC"_cc);
    const std::uint32_t states = in.U32();
    in.Skip(states + 4 + 4);
    const std::uint16_t rate = in.U16();
    EXPECT_EQ(rate, 44100);
    const std::uint32_t frames = in.U32();
    in.Skip(2);
    EXPECT_EQ(in.U16(), 1) << "ADPCM";
    return frames;
}

TEST_F(Sounds, ARecordingIsHeardThenKeptUnderItsNameWithItsPicture) {
    Run([] {
        Click("Sounds");
        EXPECT_FALSE(CanClick("Record"));
        Click("ShowRecorder");
        EXPECT_FALSE(CanClick("KeepSound"));
        EXPECT_FALSE(CanClick("PlaySound"));
        EXPECT_FALSE(CanClick("Strip.0"));
        RecordFor(600ms);
        ASSERT_TRUE(CanClick("KeepSound"));
        Click("PlaySound");
        // Recording and playing exclude each other: Record is off until the playback stops.
        Do([] { EXPECT_FALSE(CanClick("Record")); });
        Click("StopSound");

        Click("KeepSound");
        Type("Moo");
        PressKey(platform::Key::kReturn);
        Wait(1s);
        EXPECT_EQ(KeptSounds(), (std::vector<std::string>{"Moo"}));
        // A quarter of a second, 11,025 frames, is far below the 600 ms asked for, which leaves
        // room for a device that starts late.
        EXPECT_GT(FramesOfLastKept(), 44100 / 4);
        // A successful keep uses up the recording and turns the panel from the recorder to the
        // child's own library, with the new sound chosen.
        EXPECT_FALSE(CanClick("KeepSound"));
        EXPECT_TRUE(CanClick("ShowRecorder"));
        Do([] {
            EXPECT_FALSE(Panel().IsRecorderShown());
            EXPECT_TRUE(Panel().GetLibrary()->IsUserLibrary());
            EXPECT_EQ(Panel().GetItemName(), "Moo");
            EXPECT_FALSE(Panel().GetLibrary()->ReadItemCompanion(1, RLibraryData::Companion::kThumbnail).empty());
        });
    });
}

// The loud part's crossings of zero give the tone's pitch.
double PitchOf(const std::vector<float>& samples) {
    // Silence before and after the tone would stretch the measured time and lower the pitch, so
    // the count runs from the first loud sample to the last.
    const auto loud = [](float sample) { return std::abs(sample) > 0.05F; };
    const auto first = std::ranges::find_if(samples, loud);
    // base() of the reverse iterator points just past the last loud sample, so first and last form
    // an ordinary half-open range.
    const auto last = std::ranges::find_if(samples.rbegin(), samples.rend(), loud).base();
    // Also covers a recording with nothing loud: first is then the end and last the beginning, so
    // the difference is not positive. Zero is far from any pitch that a test expects.
    if (last - first < 44100 / 4) return 0;
    int crossings = 0;
    // Starts at the second sample, because each step looks back at the one before it.
    for (auto sample = first + 1; sample != last; ++sample) crossings += (sample[-1] < 0) != (sample[0] < 0);
    // A wave crosses zero twice. For example, 330 crossings in 22,050 samples make 165 waves in
    // half a second, which is 330 Hz.
    return crossings / 2.0 / (static_cast<double>(last - first) / 44100);
}

TEST_F(Sounds, ARecordingPlayedBackIsTheToneTheMicrophoneHeard) {
    Run([] {
        Click("Sounds");
        Click("ShowRecorder");
        RecordFor(600ms);
        Wait(200ms);
        // Throws away what was heard so far, so that the next take holds the playback without
        // earlier sound.
        platform::TakeHeardSound();
        Click("PlaySound");
        Wait(1s);
        // Over 600 ms one crossing more or less moves the result by less than 1 Hz, so 15 Hz
        // allows for rough edges and still tells the tone from another.
        EXPECT_NEAR(PitchOf(platform::TakeHeardSound().left), 330, 15);
    });
}

// What the easel does next (printing, saving, another panel) begins by silencing the panel.
TEST_F(Sounds, ThePlaybackStopsWhenTheEaselStopsWhatIsGoingOn) {
    Run([] {
        Click("Sounds");
        Click("ShowRecorder");
        RecordFor(600ms);
        Click("PlaySound");
        Wait(100ms);
        Do([] { FindEasel()->StopActivity(); });
        Wait(100ms);
        // Sound that was already on its way when the stop came has had 100 ms to run out and is
        // dropped here.
        platform::TakeHeardSound();
        // The recording lasts 600 ms and about 200 ms have passed, so a playback that had not
        // stopped would still be loud during this wait.
        Wait(400ms);
        const std::vector<float> after = platform::TakeHeardSound().left;
        // Proves that the speaker went on and delivered silence. It must also come before the
        // maximum, which is undefined for an empty range.
        ASSERT_FALSE(after.empty());
        EXPECT_LT(std::ranges::max(after, {}, [](float sample) { return std::abs(sample); }), 0.01F);
        EXPECT_TRUE(CanClick("Record"));
    });
}

TEST_F(Sounds, AFailedKeepSaysSoAndTheRecordingCanStillBeKept) {
    Run([] {
        Click("Sounds");
        RecordFor(400ms);
        {
            // The fault lasts as long as this block. The alert is answered inside it, and the
            // second keep comes after it, when writing works again.
            const platform::WriteFault fault(1, std::errc::no_space_on_device,
                                             platform::WriteFault::Duration::kFromThenOn);
            Click("KeepSound");
            Type("Oink");
            PressKey(platform::Key::kReturn);
            EXPECT_NE(AlertText(), "");
            Answer("OK");
        }
        // A failed keep must leave the recorder as it was: the same recording is kept next,
        // without a new one being made.
        ASSERT_TRUE(CanClick("KeepSound"));
        Do([] { EXPECT_TRUE(Panel().HasUnsavedRecording()); });
        Click("KeepSound");
        Type("Oink");
        PressKey(platform::Key::kReturn);
        Wait(1s);
        EXPECT_EQ(KeptSounds(), (std::vector<std::string>{"Oink"}));
    });
}

// While the microphone listens the page shows a hand; Stop stays offered as long as there is a recording.
TEST_F(Sounds, ThePageShowsAHandWhileTheMicrophoneListens) {
    // False as well when the canvas has no hot spot or an inactive one. It reads the program's hot
    // spots, so it is called inside Do.
    const auto handOnPage = [] {
        const RHotSpotItem* canvas = RHotSpotList::Find("Canvas");
        return canvas && canvas->IsActive() && canvas->GetHoverCursor() == CursorID::kPointingHand;
    };
    Run([&] {
        Click("Sounds");
        Click("ShowRecorder");
        EXPECT_FALSE(CanClick("StopSound"));
        Click("Record");
        Do([&] { EXPECT_TRUE(handOnPage()); });
        std::this_thread::sleep_for(300ms);
        Click("StopSound");
        Do([&] { EXPECT_FALSE(handOnPage()); });
        EXPECT_TRUE(CanClick("StopSound"));

        Click("PlaySound");
        // Record is off while the sound plays, so this click must change nothing.
        Click("Record");
        Do([&] {
            EXPECT_FALSE(Panel().IsRecording()) << "no recording while the last one plays";
            EXPECT_FALSE(handOnPage());
        });
        Click("StopSound");
        EXPECT_TRUE(CanClick("StopSound"));
    });
}

// A library that cannot even be made, here because a file stands where its folder belongs, is reported too.
TEST_F(Sounds, AKeepWhoseLibraryCannotBeMadeSaysSoAndKeepsTheRecording) {
    Run([] {
        const std::filesystem::path folder = App().GetPortfolio().GetLibraryPathForType(kSoundObject).native();
        // The folder has to go first, because a file cannot be opened for writing under the name
        // of an existing folder.
        std::filesystem::remove_all(folder);
        std::ofstream(folder) << "not a folder";
        Click("Sounds");
        RecordFor(300ms);
        Click("KeepSound");
        Type("Quack");
        PressKey(platform::Key::kReturn);
        EXPECT_NE(AlertText(), "");
        Answer("OK");
        Do([] {
            EXPECT_TRUE(Panel().IsRecorderShown());
            EXPECT_TRUE(Panel().HasUnsavedRecording());
        });

        // With the obstacle gone, the recording that survived the failed keep goes in under the
        // same name.
        std::filesystem::remove(folder);
        std::filesystem::create_directories(folder);
        Click("KeepSound");
        Type("Quack");
        PressKey(platform::Key::kReturn);
        Wait(1s);
        EXPECT_EQ(KeptSounds(), (std::vector<std::string>{"Quack"}));
    });
}

// Keeping a recording in a damaged library asks first: Cancel leaves the file and the recording as they were.
TEST_F(Sounds, AKeepIntoADamagedLibraryReplacesItOnlyWithConsent) {
    const std::string damaged = "This is no library, though it is long enough to be one.";
    Run([&] {
        const tFilePath library = App().GetPortfolio().GetUserLibraryFile(kSoundObject);
        (void)App().GetPortfolio().OpenUserLibrary(kSoundObject);
        WriteFile(library.native(), damaged);
        Click("Sounds");
        RecordFor(300ms);
        // Ends with the question still open, so that the caller chooses between Cancel and
        // Continue.
        const auto keep = [] {
            Click("KeepSound");
            Type("Baa");
            PressKey(platform::Key::kReturn);
            EXPECT_NE(AlertText(), "");
        };

        keep();
        Answer("Cancel");
        // Compared byte for byte: asking the question must not have touched the file.
        EXPECT_EQ(ReadFile(library.native()), platform::Bytes(damaged.begin(), damaged.end()));
        Do([] { EXPECT_TRUE(Panel().HasUnsavedRecording()); });

        keep();
        Answer("Continue");
        Wait(1s);
        // The damaged file has been replaced by a new library that lists this one sound.
        EXPECT_EQ(KeptSounds(), (std::vector<std::string>{"Baa"}));
    });
}

// Leaving the recorder, or recording again, asks about a recording that was not kept.
TEST_F(Sounds, ARecordingThatWasNotKeptIsAskedAbout) {
    Run([] {
        Click("Sounds");
        RecordFor(300ms);
        Click("Record");
        EXPECT_NE(AlertText(), "");
        // Giving up the old recording goes straight on to the new one, with no second click on
        // Record.
        Answer("Don't Save");
        Do([] { ASSERT_TRUE(Panel().IsRecording()); });
        std::this_thread::sleep_for(400ms);
        Click("StopSound");
        Do([] { EXPECT_TRUE(Panel().HasUnsavedRecording()); });

        Click("ShowSounds");
        EXPECT_NE(AlertText(), "");
        Answer("Cancel");
        // Cancel leaves the child on the recorder, with the recording still there to play.
        Do([] { EXPECT_TRUE(Panel().IsRecorderShown()); });
        EXPECT_TRUE(CanClick("PlaySound"));

        Click("ShowSounds");
        // Save asks for a name as the Keep button does, and then finishes the step that was
        // waiting, here the return to the browse view.
        Answer("Save");
        Type("Baa");
        PressKey(platform::Key::kReturn);
        Wait(1s);
        EXPECT_EQ(KeptSounds(), (std::vector<std::string>{"Baa"}));
        Do([] {
            EXPECT_FALSE(Panel().IsRecorderShown());
            EXPECT_FALSE(Panel().HasUnsavedRecording());
        });

        Click("ShowRecorder");
        EXPECT_FALSE(CanClick("PlaySound")) << "the kept recording is not the recorder's any more";
        Click("ShowSounds");
        // Nothing is left unsaved, so leaving the recorder this time must not ask.
        EXPECT_EQ(AlertText(), "");
        EXPECT_TRUE(CanClick("ShowRecorder"));
    });
}

// The chooser's menu does not open over a recording that was not kept: the question comes first.
// Another panel, quitting or the picker wait until the recording has been kept or given up.
TEST_F(Sounds, ARecordingNotKeptIsAskedAboutBeforeAnotherPanelOpens) {
    Run([] {
        Click("Sounds");
        RecordFor(300ms);
        Click("Cut");
        EXPECT_NE(AlertText(), "");
        Answer("Cancel");
        Do([] {
            // Asserted before Panel() is used, which needs an open panel. The assertion leaves
            // just this inner function, and so skips the line after it.
            ASSERT_NE(FindEasel()->GetOpenPanelAs<RAudioPanel>(), nullptr);
            EXPECT_TRUE(Panel().HasUnsavedRecording());
        });
        Click("Show");
        EXPECT_NE(AlertText(), "");
        Answer("Cancel");
        // After Cancel the easel must still be there, with the recording waiting on it.
        Do([] { ASSERT_NE(FindEasel(), nullptr); });
        Click("Cut");
        Answer("Don't Save");
        // Once the recording is given up, the same click goes through and the sound panel closes.
        Do([] { EXPECT_EQ(FindEasel()->GetOpenPanelAs<RAudioPanel>(), nullptr); });
    });
}

TEST_F(Sounds, TheChooserAsksAboutTheRecordingBeforeItsMenuOpens) {
    Run([] {
        Click("Sounds");
        RecordFor(300ms);
        // The menu's answer is set before the click, so that it is waiting when the menu opens.
        platform::AnswerNextPopUpMenu("");
        Click("Library");
        EXPECT_NE(AlertText(), "") << "asked before the menu";
        Answer("Cancel");
        Do([] {
            EXPECT_TRUE(Panel().IsRecorderShown());
            EXPECT_TRUE(Panel().HasUnsavedRecording());
        });

        platform::AnswerNextPopUpMenu("");
        Click("Library");
        Answer("Don't Save");
        Wait(1s);
        // Consent is given before the menu opens, and closing the menu does not bring the
        // recording back.
        EXPECT_FALSE(CanClick("KeepSound")) << "the recording was let go, though the menu was closed";

        platform::AnswerNextPopUpMenu("Little Tunes");
        Click("Library");
        Wait(1s);
        Do([] {
            EXPECT_FALSE(Panel().IsRecorderShown());
            EXPECT_EQ(Panel().GetChooser().GetCurrentName(), "Little Tunes");
        });
        // The recording that was let go must not have found its way into the child's library.
        EXPECT_EQ(KeptSounds(), std::vector<std::string>{});
    });
}

// A command that would take the child off the recorder waits for the question about the recording.
TEST_F(Sounds, AddingASoundFromAFileAsksAboutTheRecordingFirst) {
    const std::filesystem::path wave = Home() / "bell.wav";
    // Made outside Run, so that a failing sox ends the test before the easel is touched.
    ASSERT_EQ(RunProgram("sox", {"-n", "-r", "22050", wave.string(), "synth", "0.4", "sine", "660"}).exitStatus, 0);
    Run([&] {
        Click("Sounds");
        RecordFor(300ms);
        Menu("Add a Sound…");
        EXPECT_NE(AlertText(), "");
        Answer("Cancel");
        Do([] {
            EXPECT_TRUE(Panel().IsRecorderShown());
            EXPECT_TRUE(Panel().HasUnsavedRecording());
        });
        // Cancel must stop the command itself, not just the question: no sound has come onto the
        // page.
        EXPECT_FALSE(Page().GetData().FindExistingObject(kSoundObject));

        Menu("Add a Sound…");
        Answer("Don't Save");
        // The file dialog comes after the question has been answered, so the order of these two
        // steps matters.
        ChooseFile(wave.string());
        Wait(1s);
        EXPECT_TRUE(Page().GetData().FindExistingObject(kSoundObject));
        Do([] {
            EXPECT_FALSE(Panel().IsRecorderShown());
            EXPECT_FALSE(Panel().HasUnsavedRecording());
        });
        EXPECT_EQ(KeptSounds(), std::vector<std::string>{});

        // Kept first, then the command goes on.
        Click("RemovePageSound");
        RecordFor(300ms);
        Menu("Add a Sound…");
        Answer("Save");
        Type("Ding");
        PressKey(platform::Key::kReturn);
        ChooseFile(wave.string());
        Wait(1s);
        EXPECT_EQ(KeptSounds(), (std::vector<std::string>{"Ding"}));
        // The first bell was taken off the page before this round, so a sound found here is one
        // that the second command added.
        EXPECT_TRUE(Page().GetData().FindExistingObject(kSoundObject));
    });
}

// The strip and the name below it explain themselves only where they are shown; the chooser speaks of sounds.
TEST_F(Sounds, TheStripAndTheNameHaveHelpOnlyInTheBrowseView) {
    using Help = std::pair<int, int>;
    // A missing hot spot gives -1 for both numbers, so that "nothing there" can be compared like
    // any other help.
    const auto helpOf = [](const RHotSpotItem* spot) {
        return spot ? Help{spot->GetInfo().hintNumber, spot->GetInfo().helpNumber} : Help{-1, -1};
    };
    // Looks up the strip by name and the name below it by position, and returns them in that
    // order, as the two expected values have them.
    const auto shown = [&] {
        const Point belowTheStrip{400, 582};
        return std::pair{helpOf(RHotSpotList::Find("Strip.1")), helpOf(RHotSpotList::FindAt(belowTheStrip))};
    };
    const std::pair browsing{Help{47, 47}, Help{201, 201}};
    const std::pair recording{Help{-1, -1}, Help{-1, -1}};
    Run([&] {
        Click("Sounds");
        Do([&] { EXPECT_EQ(shown(), browsing); });
        Do([&] { EXPECT_EQ(helpOf(RHotSpotList::Find("Library")), Help(41, 41)) << "the chooser's plate"; });
        Click("ShowRecorder");
        Do([&] { EXPECT_EQ(shown(), recording); });
        Click("ShowSounds");
        Do([&] { EXPECT_EQ(shown(), browsing); });
    });
}

// The two buttons beside the strip run the canvas's own imports, in either view, and wait for a recording that
// was not kept.
TEST_F(Sounds, TheAddButtonsBringASoundFromAFileOrASongFromTheMusic) {
    const std::filesystem::path wave = Home() / "bell.wav";
    ASSERT_EQ(RunProgram("sox", {"-n", "-r", "22050", wave.string(), "synth", "0.4", "sine", "660"}).exitStatus, 0);
    const std::filesystem::path band = Home() / "Music" / "Band";
    std::filesystem::create_directories(band);
    // Puts a song into the music folder before the easel starts, so that the music dialog has
    // something to list.
    ASSERT_EQ(
        RunProgram("sox", {"-n", "-r", "22050", (band / "hum.wav").string(), "synth", "3", "sine", "300"}).exitStatus,
        0);
    // Recognised by its tree of songs, so that another modal window, or none, gives false.
    const auto musicIsOpen = [] {
        QWidget* front = QApplication::activeModalWidget();
        return front && front->findChild<QTreeWidget*>("BWSR:0");
    };
    // Needs the music dialog in front, as neither pointer is checked; that is why musicIsOpen is
    // asserted before both calls.
    const auto closeMusic = [] {
        QApplication::activeModalWidget()->findChild<QPushButton*>("BUTN:1")->click();
        Wait();
    };
    Run([&] {
        Click("Sounds");
        Click("AddSoundFile");
        ChooseFile(wave.string());
        Wait(1s);
        EXPECT_TRUE(Page().GetData().FindExistingObject(kSoundObject));
        EXPECT_TRUE(CanClick("RemovePageSound"));
        Click("AddMusic");
        ASSERT_TRUE(musicIsOpen());
        closeMusic();

        Click("ShowRecorder");
        Click("Record");
        Do([] { ASSERT_TRUE(Panel().IsRecording()); });
        // While the microphone listens the add buttons are off; once it stops they can be clicked,
        // and then they ask about the recording.
        EXPECT_FALSE(CanClick("AddSoundFile"));
        EXPECT_FALSE(CanClick("AddMusic"));
        std::this_thread::sleep_for(300ms);
        Click("StopSound");
        Click("AddSoundFile");
        EXPECT_NE(AlertText(), "");
        Answer("Cancel");
        Do([] {
            EXPECT_TRUE(Panel().IsRecorderShown());
            EXPECT_TRUE(Panel().HasUnsavedRecording());
        });
        // No file dialog may have opened behind the question that was cancelled.
        EXPECT_EQ(FrontOpenPanel(), nullptr);

        Click("AddMusic");
        Answer("Don't Save");
        ASSERT_TRUE(musicIsOpen());
        closeMusic();
        Do([] {
            EXPECT_FALSE(Panel().IsRecorderShown());
            EXPECT_FALSE(Panel().HasUnsavedRecording());
        });
    });
}

TEST_F(Sounds, TheWhiteButtonMakesThePageWhite) {
    Run([] {
        Drag(OnCanvas(100, 100), OnCanvas(300, 200));
        Click("Sounds");
        // The stroke from (100, 100) to (300, 200) passes through its middle, (200, 150). Without
        // this check a page that was white all along would pass.
        ASSERT_NE(RgbOf(PixelAt(OnCanvas(200, 150))), 0xFFFFFFu);
        Click("WhitePage");
        Wait();
        EXPECT_EQ(RgbOf(PixelAt(OnCanvas(200, 150))), 0xFFFFFFu);
    });
}

TEST_F(Sounds, BackFromTheRecorderTheChosenSoundIsNamedAgain) {
    Run([] {
        Click("Sounds");
        Click("Strip.2");
        std::string chosen;
        Do([&] { chosen = Panel().GetItemName(); });
        // A sound without a name would make the comparison after the recorder prove nothing.
        ASSERT_NE(chosen, "");
        Click("ShowRecorder");
        Do([] { EXPECT_EQ(Panel().GetItemName(), ""); });
        Click("ShowSounds");
        Do([&] { EXPECT_EQ(Panel().GetItemName(), chosen); });
    });
}

TEST_F(Sounds, ALibrarySoundGoesOnThePageAndComesOffWithUndo) {
    const auto sound = [] { return Page().GetData().FindExistingObject(kSoundObject); };
    Run([&] {
        Click("Sounds");
        EXPECT_FALSE(CanClick("RemovePageSound"));
        Wait(1s);
        Drag(BoundsOf("Strip.2").Center(), OnCanvas(200, 200));
        Wait(1s);
        ASSERT_TRUE(sound());
        Click("RemovePageSound");
        EXPECT_FALSE(sound());
        EXPECT_FALSE(CanClick("RemovePageSound"));
        // Undo must bring back the button for removing the sound as well as the sound itself.
        Click("Undo");
        Wait(1s);
        EXPECT_TRUE(sound());
        EXPECT_TRUE(CanClick("RemovePageSound"));
    });
}

// The whole allowed length is queued before recording starts: 30 seconds are 2,646,000 bytes.
class FailingRecorder : public RRecord {
public:
    explicit FailingRecorder(std::size_t failAt) : mFailAt(failAt) {}
    // Counts the calls, including the refused one, and is public so that a test can read how far
    // the queue got.
    std::size_t mQueued = 0;

private:
    Result GetBuffer(std::uint32_t size) override {
        // Counting begins at 1, so a failAt of 0 refuses nothing, while 100 lets 99 buffers
        // through to the real recorder and refuses the next.
        if (++mQueued == mFailAt) return 1;
        return RRecord::GetBuffer(size);
    }
    std::size_t mFailAt = 0;
};

// A buffer that the device refuses is said once and stops the queue; nothing is kept of it.
TEST_F(Sounds, ARefusedBufferIsReportedOnceAndNotKept) {
    struct Unopened : RRecord {
        using RRecord::GetBuffer;
    };
    Run([] {
        // Optional, so that the recorder is made and destroyed inside Do, yet lives on while the
        // alert is answered outside it.
        std::optional<Unopened> recorder;
        RRecord::Result result = 0;
        Do([&] {
            recorder.emplace();
            result = recorder->GetBuffer(RRecord::kBufferSize);
        });
        EXPECT_TRUE(AlertText().starts_with("waveInAddBuffer FAILED in AddBuffer()")) << AlertText();
        Answer("OK");
        EXPECT_EQ(AlertText(), "");
        Do([&] {
            EXPECT_EQ(result, 1);
            EXPECT_EQ(recorder->GetBufferCount(), 0U);
            recorder.reset();
        });
    });
}

TEST_F(Sounds, TheRecorderQueuesTheWholeLengthOrNothing) {
    Run([] {
        Do([] {
            std::uint32_t rate = 44100;
            std::uint16_t bits = 16;
            FailingRecorder whole(0);
            ASSERT_EQ(whole.Setup(30, rate, bits, 1), 0);
            EXPECT_EQ(whole.GetTotalBytes(), 2'646'000U);
            ASSERT_EQ(whole.StartRecording(), 0);
            // 30 seconds of 44,100 samples of two bytes are 2,646,000 bytes. 2583 buffers of 1024
            // bytes hold 2,644,992 of them, and the last 1008 need one more.
            EXPECT_EQ(whole.GetBufferCount(), 2584U);
            whole.StopRecording();
        });
        Do([] {
            std::uint32_t rate = 44100;
            std::uint16_t bits = 16;
            FailingRecorder failing(100);
            ASSERT_EQ(failing.Setup(30, rate, bits, 1), 0);
            EXPECT_EQ(failing.StartRecording(), 1);
            // Queuing stops at the refusal, and the 99 buffers already accepted are given up too,
            // so neither buffers nor data remain.
            EXPECT_EQ(failing.mQueued, 100U);
            EXPECT_EQ(failing.GetBufferCount(), 0U);
            EXPECT_TRUE(failing.GetRecordedData().empty());
        });
    });
}

// The open panel turns to the child's own sounds and shows the new one, whichever set it showed before.
TEST_F(Sounds, ASoundAddedToTheLibraryFromAFileShowsInTheOpenPanel) {
    const std::filesystem::path wave = Home() / "chirp.wav";
    ASSERT_EQ(RunProgram("sox", {"-n", "-r", "22050", wave.string(), "synth", "0.5", "sine", "900"}).exitStatus, 0);
    Run([&] {
        Click("Sounds");
        Wait(1s);
        // The panel must begin with another set of sounds, or the turn to the child's own could
        // not be seen.
        Do([] { ASSERT_FALSE(Panel().GetLibrary()->IsUserLibrary()); });
        Do([&] { EXPECT_EQ(ImportFile(tFilePath(wave.string()), "WAVE"_cc, true), kNoError); });
        Wait(1s);
        EXPECT_EQ(KeptSounds(), (std::vector<std::string>{"chirp"}));
        Do([] {
            EXPECT_TRUE(Panel().GetLibrary()->IsUserLibrary());
            // The sound takes its name from the file, without the extension.
            EXPECT_EQ(Panel().GetItemName(), "chirp");
        });
    });
}

}  // namespace
}  // namespace test
