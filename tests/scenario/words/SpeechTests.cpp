/*
 * Has texts spoken and judges the sound that was played by its energy, length, onset or pitch,
 * since two readings need not match sample for sample. Other tests look at the text prepared for
 * speaking, in which the user's own pronunciations are put in place of words. The speech handler
 * is shared and played sound gathers until it is taken, so a test discards the old sound before
 * the reading it measures. Pronunciations belong to a user and outlast a Run.
 */
#include <numeric>

#include "Gravix/Sources/OS/files/tFilePath.h"
#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Text/speech/RPronounceDlg.h"
#include "Tintora/Sources/Text/speech/RSpeechHandler.h"
#include "Tintora/Sources/Text/speech/RUserDict.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/application/settings/Settings.h"
#include "platform/audio/Speaker.h"
#include "platform/speech/Speech.h"
#include "tests/support/scenario/Scenario.h"

namespace Tintora {
namespace {

using namespace test;
using Speech = Scenario;

std::vector<float> HearToTheEnd() {
    WaitUntil([] { return !GetSharedSpeechHandler().IsBusy(); });
    return platform::TakeHeardSound().left;
}

// The pause and the discarded take clear away what an earlier reading left, so the result holds
// this text alone.
std::vector<float> Hear(std::string_view text, SpeakOptions options = {}) {
    Wait(3s);
    platform::TakeHeardSound();
    GetSharedSpeechHandler().Speak(text, options);
    return HearToTheEnd();
}

double Energy(const std::vector<float>& sound) {
    // The sum of the squared samples: 0.5 and -0.5 give 0.5. Starting from 0.0 keeps the sum in
    // double.
    return std::inner_product(sound.begin(), sound.end(), sound.begin(), 0.0);
}

// The period at which the sound is most like itself.
double PitchInHertz(const platform::SpokenSound& sound) {
    int bestLag = 1;
    double best = 0;
    // The lags cover pitches from about 70 to 400 Hz. At a rate of 44100 they run from 110 to 629
    // samples, and a best lag of 200 would give 220.5 Hz. The sound must be at least as long as
    // the longest lag, or the start iterator would pass the end.
    for (int lag = sound.rate / 400; lag < sound.rate / 70; ++lag) {
        const double match =
            std::inner_product(sound.samples.begin() + lag, sound.samples.end(), sound.samples.begin(), 0.0);
        if (match > best) std::tie(best, bestLag) = std::pair(match, lag);
    }
    return static_cast<double>(sound.rate) / bestLag;
}

TEST(Synthesis, TuningSetsPitchAndRate) {
    const platform::Voice& voice = platform::SpeechVoices().front();
    const auto high = platform::Synthesize("Hello moon", voice, {{57, 148, 0}});
    // Twelve steps lower, from 57 to 45, halves the pitch from 220 to 110 Hz. Half the rate, 74
    // for 148, doubles the length.
    const auto lowAndSlow = platform::Synthesize("Hello moon", voice, {{45, 74, 0}});
    EXPECT_NEAR(PitchInHertz(high), 220, 8);
    EXPECT_NEAR(PitchInHertz(lowAndSlow), 110, 8);
    EXPECT_NEAR(1.0 * lowAndSlow.samples.size() / high.samples.size(), 2, 0.2);
    // Accents are dropped and the curly apostrophe becomes a straight one. The return and the
    // snowman turn into a blank each, hence two at the end.
    EXPECT_EQ(platform::ToSpeakableText("Zoë’s café\r☃"), "Zoe's cafe  ");
}

TEST_F(Speech, EachVoiceIsHeardAndSoundsDifferent) {
    Run([] {
        RSpeechHandler& speech = GetSharedSpeechHandler();
        ASSERT_EQ(speech.GetVoiceCount(), 4);
        // GetCurrentVoice answers with these numbers, not with the index given to SetVoice: voice
        // 0 is 6 and voice 3 is 4.
        const int rows[] = {6, 7, 3, 4};
        std::set<double> energies;
        for (int voice = 0; voice < 4; ++voice) {
            EXPECT_TRUE(speech.SetVoice(voice));
            EXPECT_EQ(speech.GetCurrentVoice(), rows[voice]);
            energies.insert(Energy(Hear("A red hen")));
        }
        // The set drops equal values, so four entries mean four different sounds. Its first entry
        // is the smallest, so the next check holds for the quietest voice.
        EXPECT_EQ(energies.size(), 4u);
        EXPECT_GT(*energies.begin(), 10);
        // Index 4 is one past the last voice and must change nothing. The 4 expected next is the
        // number of voice 3, still current from the loop.
        speech.SetVoice(4);
        EXPECT_EQ(speech.GetCurrentVoice(), 4);
    });
}

// The index of the first sample that is heard.
std::ptrdiff_t Onset(const std::vector<float>& sound) {
    // For a silent sound nothing is found, and the result is the number of samples.
    return std::ranges::find_if(sound, [](float sample) { return std::abs(sample) > 0.01F; }) - sound.begin();
}

// A reading after a quiet while, in which the synthesiser was given back, starts as soon and is heard as whole.
TEST_F(Speech, AReadingAfterTheVoicesWereGivenBackIsHeardAsBefore) {
    Run([] {
        const std::vector<float> first = Hear("A red hen");
        EXPECT_TRUE(platform::SpeechLoaded());
        Wait(platform::kSpeechKeptIdle);
        // The synthesiser was seen loaded above, so this wait ends on a real unloading, and the
        // next reading has to load it anew.
        WaitUntil([] { return !platform::SpeechLoaded(); });
        const std::vector<float> again = Hear("A red hen");
        EXPECT_GT(Energy(first), 10);
        EXPECT_NEAR(Energy(again) / Energy(first), 1, 0.1);
        // The noise through which the voice breathes moves its first sound by a few samples.
        EXPECT_NEAR(Onset(again), Onset(first), 441);
        EXPECT_NEAR(1.0 * again.size() / first.size(), 1, 0.05);
    });
}

TEST_F(Speech, AChildPaintsWhileALongTextIsReadAndCanStopIt) {
    Run([] {
        std::string story;
        // 500 sentences of 32 characters make 16000, enough to keep the reading going through the
        // drag and the waits.
        for (int page = 0; page < 500; ++page) story += "The cat sat on the big red mat. ";
        GetSharedSpeechHandler().Speak(story);
        Drag(OnCanvas(50, 50), OnCanvas(200, 50));
        EXPECT_NE(PixelAt(OnCanvas(120, 50)), 0xFFFFFFu);
        Wait(4s);
        platform::TakeHeardSound();
        Wait(2s);
        EXPECT_GT(Energy(platform::TakeHeardSound().left), 10);
        GetSharedSpeechHandler().Stop();
        EXPECT_FALSE(GetSharedSpeechHandler().IsBusy());
        Wait(1s);
        // The limit is above 0 because sound played between the last take and Stop is still
        // counted.
        EXPECT_LT(Energy(platform::TakeHeardSound().left), 1);
    });
}

TEST_F(Speech, PronunciationsReplaceWholeWordsInOneEncoding) {
    Run([] {
        RUserDict().AddEntry("Zoë", "wrong");
        // The same word is added twice: both entries count, and the later one is used.
        RUserDict().AddEntry("Zoë", "Zo ee");
        EXPECT_EQ(RUserDict().ReadCount(), 2);
        const RSpeechHandler& speech = GetSharedSpeechHandler();
        // Only the exact whole word is replaced. The small zoë and the longer Zoës stay, and so do
        // the punctuation and the return.
        EXPECT_EQ(speech.PrepareSpeechText("Zoë, zoë Zoës?\rZoë!", false, true), "Zo ee, zoë Zoës?\rZo ee!");
        // With false as the last argument the text is read as Mac Roman, where 0x91 is ë and 0x8E
        // is é. That happens before the lookup, or the entry for Zoë would not match.
        EXPECT_EQ(speech.PrepareSpeechText("Zo\x91 caf\x8E", false, false), "Zo ee café");
        EXPECT_EQ(speech.PrepareSpeechText("Zoë", true, true), "Zoë");
        EXPECT_EQ(speech.PrepareSpeechText("...", false, true), " ");
        const std::string padding(300, ' ');
        EXPECT_EQ(speech.PrepareSpeechText("café" + padding, false, true), "café" + padding);
    });
}

TEST_F(Speech, AnOlderDictionaryIsCopied) {
    // The old file holds ë as the single byte 0x91, yet the word is found below under its UTF-8
    // spelling, so the import converts it.
    WriteFile(Home() / "old.ini", "[GlobalUser]\nDictionaryCount=2\n[UserDictionary]\nSean=Shawn\nZo\x91=Zo ee\n");
    Run([&] {
        EXPECT_EQ(RUserDict().ImportOldDictionary(tFilePath(Home() / "old.ini")), kNoError);
        EXPECT_EQ(RUserDict().Lookup("Sean"), "Shawn");
        EXPECT_EQ(RUserDict().Lookup("Zoë"), "Zo ee");
        EXPECT_EQ(RUserDict().ReadCount(), 2);
    });
}

struct SpeakingOwner : CListener {
    void HandleMessage(const zfMessage& message, MessageWord) override {
        // Assigning to a string copies the word, so it can still be read once the message is gone.
        if (message.code == PronounceMessage::kSpeakWord) heard = message.param.As<const char*>();
        if (message.code == DialogResult::kCancel) closed = true;
    }
    std::string heard;
    bool closed = false;
};

TEST_F(Speech, AWordTaughtInTheDialogIsSaidThatWayForThatChildOnly) {
    Run([] {
        SpeakingOwner owner;
        RPronounceDlg dialog(&owner);
        ASSERT_EQ(dialog.Init(), kNoError);
        Type(" Mo ");
        // Return with no pronunciation given must not store the word. The blanks around Mo are
        // gone by the time the owner is asked to say it.
        PressKey(platform::Key::kReturn);
        EXPECT_EQ(RUserDict().ReadCount(), 0);
        Click("HearWord");
        EXPECT_EQ(owner.heard, "Mo");
        PressKey(platform::Key::kTab);
        Type("mow mow mow mow");
        Click("AddWord");
        PressKey(platform::Key::kEscape);
        Wait(1s);
        EXPECT_TRUE(owner.closed);
    });
    Run([] {
        // Four syllables in place of one must last more than one and a half times as long. The
        // entry comes from the run before, so it was saved.
        EXPECT_GT(Hear("Mo").size(), Hear("Mo", {.skipDictionary = true}).size() * 3 / 2);
        Do([] { EXPECT_EQ(App().StartUserSession("Leo"), kNoError); });
        EXPECT_EQ(GetSharedSpeechHandler().PrepareSpeechText("Mo", false, true), "Mo");
    });
}

TEST_F(Speech, AlertsAreReadOnlyWhenTheUserAsksAndUntilAnswered) {
    Run([] {
        for (const bool wanted : {false, true}) {
            SetUserSetting(wanted ? 1 : 0, kReadAloudAlertsKey);
            Do([] { ShowAlert("Your picture is on its way to the printer."); });
            EXPECT_EQ(GetSharedSpeechHandler().IsBusy(), wanted);
            // The reading has just begun, so a handler that is idle right after the answer shows
            // that answering cut it short.
            Answer("OK");
            EXPECT_FALSE(GetSharedSpeechHandler().IsBusy());
        }
    });
}

}  // namespace
}  // namespace Tintora
