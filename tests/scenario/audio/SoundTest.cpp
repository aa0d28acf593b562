/*
 * Makes the program sound by painting, clicking, opening dialogs or using the sound calls
 * directly, and checks the samples heard on the left and right. The steps of each test run inside
 * Run. What is heard gathers until TakeHeardSound is called, so a test first waits for quiet or
 * drops what came before, then acts, waits and measures the peak. Calls that may bring up an alert
 * or a dialog go through Do, which lets the test carry on and answer it.
 */
#include "Gravix/Sources/OS/files/tFilePath.h"
#include "Tintora/Sources/Interface/alerts/VDriverDialog.h"
#include "Tintora/Sources/vDriver/sound/RSound.h"
#include "Tintora/Sources/vDriver/sound/vdSound.h"
#include "Tintora/document/dialogs/OpenDialog.h"
#include "Tintora/document/dialogs/OpenDialogPreview.h"
#include "platform/dialogs/FileDialog.h"
#include "platform/events/TestDriver.h"
#include "tests/support/Programs.h"
#include "tests/support/Sounds.h"
#include "tests/support/scenario/Scenario.h"

namespace test {
namespace {

using namespace Tintora;

constexpr int kClick = 31500;
constexpr int kRefusal = 31503;

// Polls until no sound is busy, lets another 100 ms pass and drops what was heard, so that the
// next measurement holds nothing of an earlier action.
void WaitForQuiet() {
    WaitUntil([] { return !audioIsBusy(); });
    Wait(100ms);
    platform::TakeHeardSound();
}

TEST_F(Scenario, PaintingIsHeardOnTheSideOfThePointer) {
    Run([] {
        // The two strokes lie on either side of x = 300, which decides below which side must be
        // louder: at 20 the left peak must exceed 1.5 times the right one, at 580 the reverse.
        for (const int x : {20, 580}) {
            WaitForQuiet();
            PressMouse(OnCanvas(x, 20));
            for (int y = 20; y < 400; y += 10) {
                MoveMouse(OnCanvas(x, y));
                Wait(20ms);
                // Drops the beginning of the stroke, so that the peaks come from the moves from y
                // = 110 to 390.
                if (y == 100) platform::TakeHeardSound();
            }
            const platform::HeardSound heard = platform::TakeHeardSound();
            ReleaseMouse();
            EXPECT_GT(Peak(x < 300 ? heard.left : heard.right), 1.5 * Peak(x < 300 ? heard.right : heard.left)) << x;
        }
    });
}

TEST_F(Scenario, ButtonsAreHeard) {
    Run([] {
        Drag(OnCanvas(50, 50), OnCanvas(90, 90));
        WaitForQuiet();
        Click("Undo");
        Wait(300ms);
        EXPECT_GT(Peak(platform::TakeHeardSound().left), 0.05);
    });
}

// A long play that nobody listens to keeps nothing of what sounds on the test clock, and drops what it had kept.
TEST_F(Scenario, WhatSoundsIsKeptOnlyWhileATestListens) {
    Run([] {
        const auto undoHeard = [] {
            // The stroke gives Undo something to take back; its own sound is gone before the
            // click.
            Drag(OnCanvas(50, 50), OnCanvas(90, 90));
            WaitForQuiet();
            Click("Undo");
            Wait(300ms);
        };
        platform::KeepHeardSound(false);
        undoHeard();
        EXPECT_TRUE(platform::TakeHeardSound().left.empty());
        platform::KeepHeardSound(true);
        undoHeard();
        // Switched off after the sound but before it is taken, so an empty result shows that kept
        // sound is dropped too.
        platform::KeepHeardSound(false);
        EXPECT_TRUE(platform::TakeHeardSound().left.empty());
        platform::KeepHeardSound(true);
        undoHeard();
        EXPECT_GT(Peak(platform::TakeHeardSound().left), 0.05);
    });
}

TEST_F(Scenario, ChannelsRestartASoundAndCutOffTheSameOwnersOnly) {
    Run([] {
        // The first sound is the refusal each time. The same owner cuts it off, and so does
        // another owner who plays the same sound. It plays out, and reports its own number, beside
        // another owner's different sound, beside the same owner's second voice, and when both are
        // message sounds.
        const struct {
            int firstOwner, secondOwner, secondSound, firstOutcome;
        } cases[] = {{7, 7, kClick, kSoundInterrupted},
                     {7, 8, kClick, kRefusal},
                     {7, 8, kRefusal, kSoundInterrupted},
                     {7, 7 | kSecondVoice, kClick, kRefusal},
                     {kMessageSoundOwner, kMessageSoundOwner, kClick, kRefusal}};
        for (const auto& one : cases) {
            int first = -1, second = -1;
            vdPlaySound(kRefusal, {.owner = one.firstOwner, .doneWord = &first});
            // The word goes from -1 to 0 and then to a positive outcome. Without this wait the
            // second sound could come before the first is under way.
            WaitUntil([&] { return first == 0; });
            vdPlaySound(one.secondSound, {.owner = one.secondOwner, .doneWord = &second});
            WaitUntil([&] { return first > 0 && second > 0; });
            EXPECT_EQ(first, one.firstOutcome) << "case " << &one - cases;
            EXPECT_EQ(second, one.secondSound);
        }
        // A number that has no sound still gets an outcome, so that a caller who waits on the word
        // is not left waiting.
        int missing = -1;
        vdPlaySound(32123, {.doneWord = &missing});
        Wait(100ms);
        EXPECT_EQ(missing, kSoundInterrupted);
    });
}

TEST_F(Scenario, ASoundObjectLoopsFadesPansAndPlaysToItsEndWhenAsked) {
    Run([] {
        WaitForQuiet();
        SoundRecipe recipe = SteadySound(2048);
        recipe.loopCount = 0xFFFF;
        recipe.loopEnd = 2048;
        RSound sound;
        ASSERT_EQ(sound.LoadFromSource(memMakeHandle(recipe.Build()).release(), true), kNoError);
        (void)sound.Play();
        sound.SetPan(-1000);
        sound.SetVolume(kAudioUnityGain);
        const platform::HeardSound heard = Listen(20);
        // The last sample is compared exactly, 0.25 x 1.25 = 0.3125, and the right side must be
        // wholly silent, as the pan of -1000 asks.
        EXPECT_EQ(heard.left.back(), 0.25F * 1.25F);
        EXPECT_EQ(Peak(heard.right), 0);

        sound.SetFade(RSound::kFadeOut);
        // Counting starts at 1 because the call that answers false is a step as well: 16 true
        // answers and the last false one make 17.
        int steps = 1;
        while (sound.FadeStep()) ++steps;
        EXPECT_EQ(steps, 17);
        EXPECT_EQ(Peak(Listen(2).left), 0);
        // A sound faded to nothing still loops and has not ended, so it is stopped before it is
        // played again.
        EXPECT_FALSE(sound.IsCompleted());
        sound.Stop();
        (void)sound.Play(true);
        Listen(6);
        EXPECT_TRUE(sound.IsCompleted());
    });
}

TEST_F(Scenario, SoundsWaitWhileTheProgramIsInTheBackground) {
    Run([] {
        RSound sound(kRefusal, RSound::kStreamed);
        (void)sound.Play();
        platform::InjectApplicationFront(false);
        // The same five seconds are waited twice: in the background they leave the sound
        // unfinished, in front they are enough to end it.
        Wait(5s);
        EXPECT_FALSE(sound.IsCompleted());
        platform::InjectApplicationFront(true);
        Wait(5s);
        EXPECT_TRUE(sound.IsCompleted());
    });
}

TEST_F(Scenario, ASoundThatFindsNoOutputAsksToTryAgainOrGoesWithoutIt) {
    Run([] {
        WaitForQuiet();
        // Switched off, the audio opens no sound.
        Do([] {
            (void)audioSetActive(false);
            static_cast<void>(vdPlaySound(kClick, {.owner = 7}));
        });
        EXPECT_THAT(AlertText(), testing::HasSubstr("can't play its sounds"));
        Answer("Try Again");
        // The audio is still off, so the second try fails as well and the alert comes back.
        EXPECT_THAT(AlertText(), testing::HasSubstr("can't play its sounds"));
        // The grown-up mends it while the alert waits.
        Do([] { (void)audioSetActive(true); });
        // Emptied before the retry, so that the peak below can come only from the sound tried
        // again.
        platform::TakeHeardSound();
        Answer("Try Again");
        Wait(300ms);
        EXPECT_EQ(AlertText(), "");
        EXPECT_GT(Peak(platform::TakeHeardSound().left), 0.05);

        // Closing the alert goes on without the sound.
        WaitForQuiet();
        Do([] {
            (void)audioSetActive(false);
            static_cast<void>(vdPlaySound(kRefusal, {.owner = 7}));
        });
        EXPECT_THAT(AlertText(), testing::HasSubstr("can't play its sounds"));
        // As the close box does.
        Do([] { VDriverDialog::GetFront()->RequestClose(); });
        Wait(300ms);
        EXPECT_EQ(AlertText(), "");
        // No channel holds the sound, so closing the alert gave it up and did not leave it
        // waiting.
        EXPECT_EQ(vdFindSoundChannel(kRefusal), -1);
        Do([] { (void)audioSetActive(true); });
    });
}

TEST_F(Scenario, TheImportDialogPlaysTheSelectedSoundUntilItCloses) {
    const std::string file = Home() / "tone.wav";
    // The tone lasts 20 seconds, far longer than the test listens, so that the quiet at the end
    // comes from closing the dialog and not from the end of the file.
    RunProgram("ffmpeg", {"-f", "lavfi", "-i", "sine=d=20", file});
    Run([&] {
        WaitForQuiet();
        Do([] { RunOpenDialog(OpenCommand::kImportSound, DialogKind::kImportSound); });
        platform::FileDialog::Front()->Select(file);
        Wait(200ms);
        EXPECT_GT(Peak(platform::TakeHeardSound().left), 0.1);
        CancelFileDialog();
        EXPECT_FALSE(audioIsBusy());
    });
}

}  // namespace
}  // namespace test
