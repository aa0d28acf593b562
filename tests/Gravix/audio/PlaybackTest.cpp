/*
 * Plays sounds through the public audio calls and compares what is heard, sample by sample, with
 * what should be. Two fixtures divide the work. With the test clock, Listen renders a number of
 * 512-frame slices when asked, so fades, positions, mixing and parked players can be checked at
 * exact frames. The device fixture runs SDL's drivers in real time, and its tests skip themselves
 * unless they get a process of their own. Many tests depend on the steps of letting a sound go:
 * disposing asks for a fade-out, rendering completes it, and RemoveReadyObjects then deletes the
 * sound.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <future>
#include <semaphore>
#include <thread>
#include <vector>

#include "Gravix/Sources/OS/files/fileAPI.h"
#include "Gravix/Sources/OS/sysServices.h"
#include "Gravix/additions/CAAutoRemovableObject.h"
#include "Gravix/additions/CANotificationCenter.h"
#include "Gravix/audio/audio.h"
#include "Gravix/audio/audioDevices.h"
#include "Gravix/audio/audioObj.h"
#include "Gravix/audio/foundation/AUDeviceMonitor.h"
#include "Gravix/audio/graphs/GXPlayerRoot.h"
#include "Gravix/audio/players/AUSoundPlayer.h"
#include "Gravix/audio/players/GXGraphFactory.h"
#include "Gravix/audio/players/GXPlayerFactory.h"
#include "Gravix/audio/players/GXSoundPlayer.h"
#include "Gravix/audio/sources/GXSource.h"
#include "Gravix/audio/units/AudioPlugIns.h"
#include "Gravix/audio/units/BufferUnit.h"
#include "Gravix/audio/units/QNDStereoPanUnit.h"
#include "Gravix/audio/waves/waveObj.h"
#include "Gravix/flash/sound/waveplay.h"
#include "Gravix/resources/archives/resources.h"
#include "platform/audio/Microphone.h"
#include "platform/audio/Speaker.h"
#include "platform/audio/StereoMixer.h"
#include "platform/events/Timer.h"
#include "platform/system/Memory.h"
#include "tests/support/Folders.h"
#include "tests/support/HeapGrowth.h"
#include "tests/support/Sounds.h"

namespace {

using namespace test;
using Code = audioNotice::Code;
using testing::ElementsAre;

class AudioFixture : public testing::Test {
protected:
    // Runs before the members are destroyed, so the module has let go of its sounds while their
    // data in mData still exists.
    void TearDown() override { audioTerminate(); }

    audioHandle Create(const Bytes& sound, int type = kAudioPlain, std::optional<Point> position = {}) {
        // The sound is made from a handle that the caller owns, so the handle is stored in the
        // fixture and outlives the call.
        return audioNewFromHandle(mData.emplace_back(memMakeHandle(sound)).get(), type, position);
    }
    // Opens and starts a sound and collects its notices. Codes go to mNotices in order, and the
    // names of cues are strung together in mCues.
    audioHandle Play(audioHandle sound) {
        EXPECT_EQ(audioOpen(sound), kNoError);
        EXPECT_EQ(audioPlay(sound,
                            [this](audioHandle, const audioNotice& notice) {
                                mNotices.push_back(notice.code);
                                mCues += notice.cueName;
                            }),
                  kNoError);
        return sound;
    }
    audioHandle Play(const SoundRecipe& recipe, int type = kAudioPlain, std::optional<Point> position = {}) {
        return Play(Create(recipe.Build(), type, position));
    }

    std::vector<OwnedHandle> mData;
    std::vector<Code> mNotices;
    std::string mCues;
    TemporaryFolder mFolder;
};

class AudioPlayback : public AudioFixture {
protected:
    void SetUp() override {
        // The clock has to be in place before the module starts, since everything timed afterwards
        // counts on it.
        platform::UseTestClock();
        ASSERT_EQ(audioInit(), kNoError);
    }

    // The level of each channel at the very last frame of the slices rendered, by which time a
    // fade-in of 256 frames is over.
    static std::pair<float, float> Levels(int slices = 4) {
        const platform::HeardSound heard = Listen(slices);
        return {heard.left.at(heard.left.size() - 1), heard.right.back()};
    }
    // The largest distance between the left channel and a pure tone at the output rate. The offset
    // is the frame of the sound that was heard at index 0, so a test can say where in the sound it
    // expects to be.
    static double ToneError(const platform::HeardSound& heard, int from, int to, int offset = 0) {
        double worst = 0;
        for (int i = from; i < to; ++i) worst = std::max(worst, std::abs(heard.left.at(i) - ToneAt(i + offset, 44100)));
        return worst;
    }
};

TEST_F(AudioPlayback, ASoundFadesInPlaysExactlyFadesOutAndReportsItsEnd) {
    const audioHandle sound = Play(SteadySound(1600));
    EXPECT_TRUE(audioIsBusy());
    const platform::HeardSound heard = Listen(5);
    // Both fades last 256 frames: halfway in, at frame 128, the level is half of 0.25, and the
    // fade-out runs from frame 1344 to the end at 1600.
    for (const auto& [frame, level] :
         {std::pair{0, 0.0F}, {128, 0.125F}, {256, 0.25F}, {1300, 0.25F}, {1599, 0.0F}, {1600, 0.0F}})
        EXPECT_EQ(heard.right.at(frame), level) << frame;
    EXPECT_THAT(mNotices, ElementsAre(Code::kStarted, Code::kEnded));
    // At its end a sound stays open and returns to its start, which is why a second play is heard
    // exactly like the first.
    EXPECT_EQ(audioGetStatus(sound), kAudioIsOpen);
    EXPECT_FALSE(audioIsBusy());
    (void)audioPlay(sound);
    EXPECT_EQ(Listen(5).left, heard.left);
}

TEST_F(AudioPlayback, AResourceSoundIsReadFromItsArchiveAndItsParkedPlayerPlaysItAgain) {
    const tFilePath archivePath(mFolder / "Sounds.gvx");
    ASSERT_EQ(resCreateArchiveFile(archivePath), kNoError);
    const resArchive archive = resOpenArchive(archivePath, false);
    ASSERT_NE(archive, nullptr);
    const resObject text = resAddResource("TEXT"_cc, 3);
    ASSERT_EQ(resWriteData(text, AsBytes(std::string_view("not a sound"))), kNoError);
    const resObject tone = resAddResource("WAVE"_cc, 7);
    ASSERT_EQ(resWriteData(tone, Tone(4410, 22050).Build()), kNoError);

    // A resource of another type makes no sound, and the reason is left in the last error.
    EXPECT_EQ(audioNewFromResource(text), nullptr);
    EXPECT_EQ(audioGetLastError(), kAudioNotASound);
    std::vector<float> first;
    for (int round = 0; round < 2; ++round) {
        // The second round gets the player parked under the resource's id, which lets go of the first wave.
        const audioHandle sound = audioNewFromResource(tone);
        ASSERT_NE(sound, nullptr);
        // 4410 frames at 22050 Hz are 200 ms, or 8820 frames at the output rate; the comparison
        // below keeps clear of the fades at both ends.
        EXPECT_EQ(audioGetDuration(sound), 200);
        Play(sound);
        const std::vector<float> heard = Listen(20).left;
        EXPECT_LT(ToneError({heard, heard}, 300, 8000), 0.03) << round;
        if (round == 0) first = heard;
        EXPECT_EQ(heard, first);
        audioDispose(sound);
        // Finishes the disposal, so that the player is parked before the next round asks for one.
        CAAutoRemovableObject::RemoveReadyObjects();
    }
    EXPECT_EQ(resCloseArchive(archive, false, true), kNoError);
}

// Long sounds of the screens, played together and let go, would otherwise leave a parked player each, with up to 15 s
// of frames in its buffer, for good.
TEST_F(AudioPlayback, TheParkedPlayersOfResourceSoundsKeepABoundedNumberOfFrames) {
    using Factory = GXGraphFactory<GXPlayerRoot>;
    const tFilePath archivePath(mFolder / "Sounds.gvx");
    ASSERT_EQ(resCreateArchiveFile(archivePath), kNoError);
    const resArchive archive = resOpenArchive(archivePath, false);
    ASSERT_NE(archive, nullptr);
    const auto add = [](int id, int seconds) {
        const resObject tone = resAddResource("WAVE"_cc, id);
        EXPECT_EQ(resWriteData(tone, Tone(seconds * 22050, 22050).Build()), kNoError);
        return tone;
    };
    // Plays the given sounds at once, disposes them in the middle, renders on so that the
    // fade-outs can finish, and answers how many buffer frames stay parked after the cleanup.
    const auto playTogether = [&](const std::vector<resObject>& tones) {
        std::vector<audioHandle> playing;
        for (const resObject& tone : tones) playing.push_back(Play(audioNewFromResource(tone)));
        Listen(20);
        for (const audioHandle sound : playing) audioDispose(sound);
        Listen(20);
        CAAutoRemovableObject::RemoveReadyObjects();
        CAAutoRemovableObject::RemoveReadyObjects();
        return Factory::GetInstance().GetParkedBufferFrames();
    };
    // Three sounds of 2 s, as long as the longest of a tool: one stays parked, to play again at once.
    const std::uint64_t parked = playTogether({add(11, 2), add(12, 2), add(13, 2)});
    EXPECT_LE(parked, Factory::kMostParkedBufferFrames);
    // Together with the check above this gives the bound from both sides: one buffer of two
    // seconds stays, and three of them do not.
    EXPECT_GE(parked, 2 * std::uint64_t{platform::kOutputSampleRate});
    // A sound whose buffer alone holds more, though it takes the parked player, leaves none of it.
    EXPECT_EQ(playTogether({add(14, 3)}), 0U);
    EXPECT_EQ(playTogether({add(15, 10)}), 0U);
    EXPECT_EQ(resCloseArchive(archive, false, true), kNoError);
}

// A child who paints on keeps the parked players; one who stops for a while has them given back, buffers and all, and
// the next sound, from a new player, is the same to the sample.
TEST_F(AudioPlayback, TheParkedPlayersGoAfterAQuietWhileAndTheirSoundsAreTheSameFromNewOnes) {
    // The test compares heap sizes, which means nothing where the heap is not counted or not
    // counted exactly.
    if (const char* const why = test::WhyTheHeapIsNotCounted()) GTEST_SKIP() << why;
    if (!test::CountsExactlyWhatIsHeld()) return;
    using Factory = GXGraphFactory<GXPlayerRoot>;
    std::vector<OwnedHandle> sounds;
    // Three equal tones in separate handles, so any of them can be compared with the first one
    // heard.
    for (int i = 0; i < 3; ++i) sounds.push_back(memMakeHandle(Tone(22050, 22050).Build()));
    // What is heard meanwhile is not kept.
    const auto wait = [](platform::Duration duration) {
        // The order matters: the clock moves first, so that the timers due by then fire, and what
        // they release is removed after that.
        platform::AdvanceTestClock(duration);
        platform::Timer::FireDue();
        CAAutoRemovableObject::RemoveReadyObjects();
        platform::TakeHeardSound();
    };
    const auto play = [&](const std::vector<int>& which) {
        std::vector<audioHandle> playing;
        for (const int i : which) playing.push_back(Play(audioNewFromHandle(sounds[i].get())));
        // 100 slices are 51200 frames, longer than the one second of sound, so each sound has
        // ended before it is disposed.
        const std::vector<float> heard = Listen(100).left;
        for (const audioHandle sound : playing) audioDispose(sound);
        wait(std::chrono::milliseconds(100));
        return heard;
    };
    const std::vector<float> first = play({0});
    // One sound is played and given back before the heap is measured, so that what the first sound
    // allocates for good is part of the baseline.
    wait(Factory::kParkedKeptIdle);
    EXPECT_EQ(Factory::GetInstance().GetParkedBufferFrames(), 0U);
    const std::size_t atRest = platform::HeapBytesInUse();

    // Two sounds of 1 s together, then one of them again before the quiet while is over, from a parked player.
    play({1, 2});
    const std::uint64_t parkedFrames = Factory::GetInstance().GetParkedBufferFrames();
    EXPECT_GE(parkedFrames, 2 * std::uint64_t{platform::kOutputSampleRate});
    // Signed, because less memory than at rest is possible and must not wrap around to a huge
    // number.
    const auto heldAbove = [atRest] {
        return static_cast<std::ptrdiff_t>(platform::HeapBytesInUse()) - static_cast<std::ptrdiff_t>(atRest);
    };
    const std::ptrdiff_t parked = heldAbove();
    // Each buffered frame holds two floats, one per channel, so the parked frames give a lower
    // limit for the memory held.
    EXPECT_GE(parked, static_cast<std::ptrdiff_t>(parkedFrames * 2 * sizeof(float)));
    // Each pause is one second short of the limit but the two together are well over it. The sound
    // played in between starts the count again, so the players are still there.
    wait(Factory::kParkedKeptIdle - std::chrono::seconds(1));
    EXPECT_EQ(play({1}), first);
    wait(Factory::kParkedKeptIdle - std::chrono::seconds(1));
    EXPECT_EQ(Factory::GetInstance().GetParkedBufferFrames(), parkedFrames);

    // Now the quiet time since the last sound passes the limit and the timer gives the buffers
    // back.
    wait(std::chrono::seconds(2));
    EXPECT_EQ(Factory::GetInstance().GetParkedBufferFrames(), 0U);
    EXPECT_LT(heldAbove(), 8192) << "of " << parked << " bytes held by the parked players";
    EXPECT_EQ(play({2}), first);
}

TEST_F(AudioPlayback, ASoundReadsItsWholeBufferAheadWhenItIsMade) {
    const Bytes tone = Tone(3 * 44100, 44100).Build();
    const audioHandle sound = Create(tone);
    // What was read ahead is heard as it was, whatever the memory holds afterwards.
    const MutableByteSpan data = memBytes(mData.back());
    // The sound has been made but not yet played. Everything behind the first 40 bytes is wiped,
    // so a tone can only come from what was read on creation.
    std::fill(data.begin() + 40, data.end(), 0);
    Play(sound);
    // 170 slices are 87040 frames, nearly two of the three seconds.
    EXPECT_LT(ToneError(Listen(170), 300, 86000), 0.03);
}

TEST_F(AudioPlayback, NoSoundEndsWithAJumpWhereverInASliceItEnds) {
    // The lengths put the 256-frame fade-out in different places: for 1040 it runs across a slice
    // border, from 784 to 1040, for 1296 it lies within one slice, and for 1024 it ends right on a
    // border.
    for (const int frames : {1024, 1040, 1136, 1296, 1520}) {
        const audioHandle sound = Play(SteadySound(frames));
        // A fade changes a level of 0.25 by about 0.001 per frame, so a limit of 0.002 lets the
        // fades pass and catches any sudden step.
        const std::vector<float> heard = Listen(5).left;
        for (std::size_t i = 1; i < heard.size(); ++i)
            ASSERT_LT(std::abs(heard[i] - heard[i - 1]), 0.002) << frames << " at " << i;
        audioDispose(sound);
    }
}

TEST_F(AudioPlayback, EveryRatePlaysInTuneAndWithoutSeams) {
    for (const int rate : {8000, 11025, 22050, 22254, 44100, 48000}) {
        const audioHandle sound = Play(Tone(rate, rate));
        // As many frames as the rate has per second, so each sound lasts one second whatever its
        // rate.
        EXPECT_EQ(audioGetDuration(sound), 1000);
        // 88 slices are 45056 frames, the whole second at the output rate. The comparison begins
        // behind the fade-in and ends before the fade-out.
        EXPECT_LT(ToneError(Listen(88), 300, 43000), 0.03) << rate;
        EXPECT_EQ(audioGetStatus(sound), kAudioIsOpen);
    }
}

TEST_F(AudioPlayback, AResampledLoopHasNoSeam) {
    SoundRecipe recipe = MonoSound(1000, 22050, [](int) { return 0.5; });
    // A count of 0xFFFF loops without end. At half the output rate one round of 1000 frames
    // becomes 2000, so the 20 slices listened to below hold about five joins.
    recipe.loopCount = 0xFFFF;
    recipe.loopEnd = 1000;
    Play(recipe, kAudioFollowsPointer, Point{400, 0});
    // Skips the fade-in, after which the level should never leave 0.5.
    Listen(4);
    const std::vector<float> heard = Listen(20).left;
    EXPECT_NEAR(std::ranges::min(heard), 0.5, 0.01);
    EXPECT_NEAR(std::ranges::max(heard), 0.5, 0.01);
}

TEST_F(AudioPlayback, SoundsAreMixedAndAReusedBusForgetsItsSettings) {
    const audioHandle loud = Play(SteadySound(44100));
    (void)audioSetVolume(loud, 2 * kAudioUnityGain);
    (void)audioSetPlayerPan(audioGetPlayer(loud), 0.25F);
    // The byte 0x90 is 16 above the middle of 128, a level of 16 / 128 = 0.125. The first sound
    // gives 0.25 x 2 = 0.5 on the left and half of that on the right, so the sums are 0.625 and
    // 0.375.
    Play({.data = Bytes(44100, 0x90), .frames = 44100, .bits = 8});
    EXPECT_EQ(Levels(), std::pair(0.625F, 0.375F));
    audioDispose(loud);
    // The data may go right after the dispose call, without waiting for a slice to be rendered.
    mData.front().reset();
    Play(SteadySound(44100, -0.5));
    // -0.5 + 0.125 on both sides. Had the doubled volume stayed on the bus, the left would be at
    // -0.875.
    EXPECT_EQ(Levels(), std::pair(-0.375F, -0.375F));
}

TEST_F(AudioPlayback, AMixedPlayerSetsItsBusOnlyWhenASettingChangesAndStartsAfreshOnEachAttachment) {
    const GXPlayerFactory::Player player = GXPlayerFactory::GetPlayer(kAudioPlain, 0);
    AUComplexGraphBase* root = player->GetRoot();
    ASSERT_TRUE(root);
    // Gives the input back and takes a new one. The player has to be detached before its input is
    // released, and it needs the new child info before it is attached.
    const auto reattach = [&] {
        player->DetachFromRoot();
        root->ReleaseInput(player.get());
        player->SetChildInfo(root->AllocateInput());
        player->AttachToRoot();
    };
    reattach();
    // An input is allocated just to get at the mixer behind it; the cast to a reference throws if
    // that unit is no stereo mixer.
    auto& mixer = dynamic_cast<platform::StereoMixer&>(*root->AllocateInput().mixerUnit);
    // The only player has the first bus.
    const auto bus = [&](platform::AudioUnitParameterID id) {
        float value = -1;
        EXPECT_EQ(mixer.GetParameter(id, platform::kAudioUnitScopeInput, 0, value), kNoError);
        return value;
    };
    constexpr auto kVolume = platform::StereoMixer::kStereoMixerParam_Volume;
    constexpr auto kPan = platform::StereoMixer::kStereoMixerParam_Pan;
    player->SetVolume(0.5F);
    EXPECT_EQ(bus(kVolume), 0.5F);
    EXPECT_EQ(player->GetVolume(), 0.5F);
    // Changes the bus behind the player's back. The player compares with the value it set last,
    // finds 0.5 unchanged and sends nothing, so the bus stays at 0.25.
    ASSERT_EQ(mixer.SetParameter(kVolume, platform::kAudioUnitScopeInput, 0, 0.25F), kNoError);
    player->SetVolume(0.5F);
    EXPECT_EQ(bus(kVolume), 0.25F);
    // With the pan unit in the chain, the unit takes the pan and the bus keeps its own.
    player->SetPanEnabled(true);
    player->SetPan(0.9F);
    EXPECT_EQ(bus(kPan), 0.5F);
    EXPECT_EQ(player->GetPan(), 0.9F);
    player->SetPanEnabled(false);
    // Without the pan unit the answer comes from the bus again, which was never moved from the
    // middle.
    EXPECT_EQ(player->GetPan(), 0.5F);
    player->SetPan(0.8F);
    EXPECT_EQ(bus(kPan), 0.8F);
    reattach();
    // A new attachment resets both settings, so volume 1 and the middle replace the 0.5 and 0.8
    // set before.
    EXPECT_EQ(player->GetVolume(), 1.0F);
    EXPECT_EQ(bus(kVolume), 1.0F);
    EXPECT_EQ(bus(kPan), 0.5F);
}

TEST_F(AudioPlayback, APlayingSoundIsStoppedBeforeItsGraphIsUninitialized) {
    const audioHandle sound = Play(SteadySound(44100));
    Listen(1);
    GXSoundPlayer* player = audioGetPlayer(sound);
    // Called without a stop, as a caller may do; the player stops itself first, so that no render
    // pass meets an uninitialized unit.
    player->UninitializeGraph();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(player->IsGraphInitialized());
    EXPECT_EQ(Levels().first, 0);
}

TEST_F(AudioPlayback, MoreSoundsThanOneMixerHasBusesAreAllHeard) {
    std::vector<audioHandle> sounds;
    for (int i = 0; i < 70; ++i) sounds.push_back(Play(SteadySound(8000, 1.0 / 128)));
    // Each level is a power of two, so the sum of 70 is exact in a float and one missing sound
    // would show.
    EXPECT_EQ(Levels().first, 70.0F / 128);
    for (const audioHandle sound : sounds) audioDispose(sound);
    EXPECT_EQ(Levels().first, 0);
}

TEST_F(AudioPlayback, PausingAndDeactivatingFadeOutAndKeepThePosition) {
    const audioHandle sound = Play(Tone(44100, 44100));
    Listen(2);
    // The slice being rendered plays on and fades out over its last 256 frames, and the position stays after it.
    (void)audioPause(sound);
    const platform::HeardSound tail = Listen(2);
    // Two slices were heard before, so the tail goes on at frame 1024. Its first 256 frames are
    // untouched and the next 256 fade, which ends the slice.
    EXPECT_LT(ToneError(tail, 0, 256, 1024), 0.001);
    EXPECT_GT(Peak(std::span(tail.left).subspan(256, 128)), Peak(std::span(tail.left).subspan(384, 128)));
    EXPECT_EQ(Peak(std::span(tail.left).subspan(512)), 0);
    (void)audioResume(sound);
    // The sound continues at 1536, after the whole slice in which it faded out. The frames before
    // 256 are left out because of the new fade-in.
    EXPECT_LT(ToneError(Listen(2), 256, 1024, 1536), 0.001);
    (void)audioSetActive(false);
    EXPECT_EQ(Levels().first, 0);
    EXPECT_EQ(audioPause(sound), kAudioDisabled);
    (void)audioSetActive(true);
    // 1536 plus the two slices heard since is 2560, and the slice that faded out on deactivation
    // adds 512: 3072.
    EXPECT_LT(ToneError(Listen(2), 256, 1024, 3072), 0.001);
    audioDispose(sound);
    Listen(100);
    // Switching the module off and on is not told to the sound's owner; the notices come from
    // pause, resume and dispose.
    EXPECT_THAT(mNotices, ElementsAre(Code::kStarted, Code::kPaused, Code::kResumed, Code::kStopped));
}

TEST_F(AudioPlayback, ASoundDisposedWhilePlayingFadesOutWholeFromACopyAndIsSilentAfterwards) {
    // The sound plays unbuffered, so that the fade-out reads the caller's memory on the render thread; its cue lies in
    // the slice that fades out.
    SoundRecipe recipe = Tone(8192, 44100);
    recipe.loopCount = 0xFFFF;
    recipe.loopEnd = 8192;
    // The chunk holds 8 bytes: a count of 1, the position 4 x 256 + 100 = 1124, and the name "!"
    // with its length. Frame 1124 lies in the slice from 1024 to 1535.
    recipe.chunks = {'C', 'u', 'e', '#', 0, 0, 0, 8, 0, 1, 0, 0, 4, 100, 1, '!'};
    const audioHandle sound = Play(recipe, kAudioFollowsPointer);
    Listen(2);
    audioDispose(sound);
    // Read after this, the freed memory would be heard as noise, and is caught by the address checks.
    mData.clear();
    // The sound is still listed, since its fade-out has not been rendered yet.
    EXPECT_EQ(audioGetModuleState()->objects, sound);
    const platform::HeardSound tail = Listen(2);
    EXPECT_LT(ToneError(tail, 0, 256, 1024), 0.001);
    EXPECT_GT(Peak(std::span(tail.left).subspan(256, 128)), Peak(std::span(tail.left).subspan(384, 128)));
    EXPECT_EQ(Peak(std::span(tail.left).subspan(512)), 0);
    // A cue would have added a notice of its own. None came, so a sound that is being disposed
    // passes over its cues in silence.
    EXPECT_THAT(mNotices, ElementsAre(Code::kStarted, Code::kStopped));
    CAAutoRemovableObject::RemoveReadyObjects();
    EXPECT_EQ(audioGetModuleState()->objects, nullptr);
}

TEST_F(AudioPlayback, AWaitingDeletionIsDoneOnceAfterTheFadeOutOrByTheEnd) {
    const auto stopAndDelete = [](audioHandle sound) {
        (void)audioStop(sound);
        (void)audioClose(sound);
        EXPECT_EQ(audioDelete(sound), kNoError);
        // Asking twice is allowed and answers without an error; the deletion still happens once.
        EXPECT_EQ(audioDelete(sound), kNoError);
    };
    const audioHandle sound = Play(Tone(44100, 44100));
    Listen(2);
    stopAndDelete(sound);
    // Not yet rendered: neither the first round nor a later one deletes it.
    CAAutoRemovableObject::RemoveReadyObjects();
    CAAutoRemovableObject::RemoveReadyObjects();
    EXPECT_EQ(audioGetModuleState()->objects, sound);
    // Renders the fade-out, which makes the sound ready to be removed. The removal itself waits
    // for the next round.
    Listen(2);
    // Its deleter is the only one, also once the player has stopped.
    EXPECT_EQ(audioDelete(sound), kNoError);
    EXPECT_EQ(audioGetModuleState()->objects, sound);
    CAAutoRemovableObject::RemoveReadyObjects();
    EXPECT_EQ(audioGetModuleState()->objects, nullptr);

    const audioHandle waiting = Play(Tone(44100, 44100));
    Listen(2);
    stopAndDelete(waiting);
    // Terminating does not wait for a slice: a sound whose fade-out was never rendered is deleted
    // here too.
    audioTerminate();
    EXPECT_EQ(audioGetModuleState()->objects, nullptr);
}

TEST_F(AudioPlayback, AStopIsTakenBackByAStartBeforeTheRenderThreadAndCompletedAtOnceByANewPosition) {
    const audioHandle sound = Play(Tone(44100, 44100));
    Listen(2);
    GXSoundPlayer* player = audioGetPlayer(sound);
    // Asked for, the stop waits for the render thread; a start before that leaves the sound as it was.
    (void)audioPause(sound);
    // While the stop is pending the player no longer counts as playing, but the module is still
    // busy with the sound.
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(audioIsBusy());
    (void)audioResume(sound);
    // Compared from frame 0 on, because a stop that was taken back leaves neither a fade nor a
    // gap.
    EXPECT_LT(ToneError(Listen(2), 0, 1024, 1024), 0.001);
    // A new position does not wait: the stop is done with a fade of its own, and the sound goes on from there.
    (void)audioStop(sound);
    ASSERT_EQ(audioSetPosition(sound, 500), kNoError);
    const platform::HeardSound tail = Listen(2);
    // The separate fade starts at once, so only its first two frames are still close to the full
    // tone. After 256 frames there is silence.
    EXPECT_LT(ToneError(tail, 0, 2, 2048), 0.01);
    EXPECT_EQ(Peak(std::span(tail.left).subspan(256)), 0);
    (void)audioPlay(sound);
    // Times are kept in steps of 16 frames.
    EXPECT_LT(ToneError(Listen(2), 256, 1024, 22048), 0.001);
}

// As a tool does at every click: stop, back to the start, play. No render pass can confirm the stop while the start
// is under way, so a start that waited for one would always wait in vain.
TEST_F(AudioPlayback, ASoundRestartedAtEveryClickStartsAfreshAtOnceWithoutAJumpOrASecondVoice) {
    std::vector<std::chrono::steady_clock::duration> restarts;
    // Measures the three calls together, since a wait could hide in any one of them.
    const auto restart = [&restarts](audioHandle sound) {
        const auto clicked = std::chrono::steady_clock::now();
        (void)audioStop(sound);
        EXPECT_EQ(audioSetPosition(sound, 0), kNoError);
        EXPECT_EQ(audioPlay(sound), kNoError);
        restarts.push_back(std::chrono::steady_clock::now() - clicked);
    };
    // The old sound fades out while the new one fades in, so the level never leaves that of one voice.
    const audioHandle steady = Play(SteadySound(44100));
    for (int click = 0; click < 20; ++click) {
        Listen(2);
        restart(steady);
        const std::vector<float> heard = Listen(2).left;
        for (std::size_t i = 1; i < heard.size(); ++i) {
            ASSERT_LT(std::abs(heard[i] - heard[i - 1]), 0.002) << click << " at " << i;
            // The fades out and in add up to one steady 0.25, so a higher level would mean two
            // voices at once. The small allowance is for rounding.
            ASSERT_LE(heard[i], 0.25F + 1e-5F) << click << " at " << i;
        }
        EXPECT_EQ(heard.back(), 0.25F) << click;
    }
    audioDispose(steady);
    // Once the old sound's fade is over, the new one is heard from its start.
    const audioHandle tone = Play(Tone(44100, 44100));
    for (int click = 0; click < 20; ++click) {
        Listen(2);
        restart(tone);
        EXPECT_LT(ToneError(Listen(2), 256, 1024), 0.001) << click;
    }
    // A start that waited would wait its whole bound at every click; a loaded machine now and then holds up a single
    // restart that does not wait, so the typical restart is measured.
    std::ranges::nth_element(restarts, restarts.begin() + restarts.size() / 2);
    EXPECT_LT(restarts[restarts.size() / 2], std::chrono::milliseconds(10));
}

TEST_F(AudioPlayback, ATimeDelegateHearsTheEventsItAsksForAndThoseOfTheEnd) {
    // Records the events of each call as a bit mask and lets the test choose which events it asks
    // for.
    struct Delegate : AUTimeDelegate {
        std::uint32_t interval = AUTimeEvent::kPastEnd;
        std::vector<unsigned> events;
        Status TimeNotify(const AUTimeEvent& event) override {
            events.push_back(event.events);
            return kNoError;
        }
        std::uint32_t GetNotifyInterval() const override { return interval; }
    };
    for (const std::uint32_t interval : {AUTimeEvent::kPastEnd, AUTimeEvent::kRendered}) {
        const audioHandle sound = Play(SteadySound(1600));
        Delegate delegate;
        delegate.interval = interval;
        audioGetPlayer(sound)->SetTimeDelegate(&delegate);
        // A new position is told as well.
        audioGetPlayer(sound)->SetPosition(256);
        // From frame 256, 1344 frames remain: two full slices, a third that reaches the end and a
        // fourth behind it. A delegate asking for kPastEnd is not told of the first two, while one
        // asking for kRendered hears each slice.
        Listen(5);
        if (interval == AUTimeEvent::kPastEnd)
            EXPECT_THAT(delegate.events,
                        ElementsAre(AUTimeEvent::kTimeSet, AUTimeEvent::kRendered | AUTimeEvent::kReachedEnd,
                                    AUTimeEvent::kRendered | AUTimeEvent::kPastEnd));
        else
            EXPECT_GE(delegate.events.size(), 4U);
        // Disposed within the round, while the delegate that the player points to still exists.
        audioDispose(sound);
    }
}

TEST_F(AudioPlayback, ASourceThatCannotBePlayedLeavesThePreviousOneInPlace) {
    const OwnedHandle data = memMakeHandle(SteadySound(1600).Build());
    const std::unique_ptr<waveObj> wave = waveObjCreate(data.get(), {}, nullptr, 0);
    const GXPlayerFactory::Player player = GXPlayerFactory::GetPlayer(kAudioPlain, 0);
    player->SetSource(AUSourceCreatorInfo{&MakeWaveSource, wave.get()});
    // CatchStatus turns the exception into its status. The file does not exist, and the wave set
    // before has to survive the failed change, with its length and end.
    EXPECT_NE(CatchStatus([&] { player->SetSource(mFolder / "missing.aiff"); }), kNoError);
    EXPECT_EQ(player->GetSourceLength(), 1600);
    EXPECT_EQ(player->GetEndPosition(), 1600);
    player->Start();
    // Frame 700 lies behind the fade-in and before the fade-out, so it has the full level.
    EXPECT_EQ(Listen(2).left.at(700), 0.25F);
    player->Stop();
    Listen(1);
    // Puts an empty path in place of the wave, before the wave and its data are destroyed at the
    // end of the test.
    player->SetSource(std::filesystem::path());
}

TEST_F(AudioPlayback, APropertyDelegateHearsOfTheChainsNewStreamFormats) {
    struct Player final : AUSoundPlayer {
        // The graph is closed while the object is still a Player; the base class would be too late
        // for overrides of this type.
        ~Player() override { CloseGraph(); }
        using AUGraphWrapperBase::GetNodeUnit;
    };
    struct Delegate final : AUPropertyDelegate {
        std::vector<std::pair<platform::AudioUnitPropertyID, platform::AudioUnitScope>> heard;
        void PropertyChanged(AUPlayerBase& /*player*/, platform::AUBase& /*unit*/, platform::AudioUnitPropertyID id,
                             platform::AudioUnitScope scope, platform::AudioUnitElement /*element*/) override {
            heard.emplace_back(id, scope);
        }
    };
    Player player;
    Delegate delegate;
    player.InitializeGraph();
    // Set after the graph is initialized, so the formats agreed on during setup are not in the
    // list.
    player.SetPropertyDelegate(&delegate);
    platform::AUBase& timeManager = player.GetNodeUnit(0);
    platform::AudioFormat format;
    ASSERT_EQ(
        timeManager.GetProperty(platform::kAudioUnitProperty_StreamFormat, platform::kAudioUnitScopeOutput, 0, &format),
        kNoError);
    format.sampleRate = 22050;
    ASSERT_EQ(timeManager.SetProperty(platform::kAudioUnitProperty_StreamFormat, platform::kAudioUnitScopeOutput, 0,
                                      &format, sizeof format),
              kNoError);
    // One change gives one notice, for the unit's output scope; the delegate hears no echo from
    // the rest of the chain.
    EXPECT_THAT(delegate.heard,
                ElementsAre(std::pair(platform::kAudioUnitProperty_StreamFormat, platform::kAudioUnitScopeOutput)));
}

// The cheapest conversion is for the many sounds heard at once; a sound rendered into a file keeps the best.
TEST_F(AudioPlayback, APlayerThatIsNotHeardLiveConvertsItsSourceAtTheBestQuality) {
    struct Player final : AUSoundPlayer {
        ~Player() override { CloseGraph(); }
        std::uint32_t InputQuality() {
            std::uint32_t quality = 0;
            EXPECT_EQ(GetNodeUnit(kInputNode)
                          .GetProperty(platform::kAudioUnitProperty_RenderQuality, platform::kAudioUnitScopeGlobal, 0,
                                       &quality),
                      kNoError);
            return quality;
        }
    };
    Player player;
    player.InitializeGraph();
    // No root is attached, so the sound is not for live listening, and the input unit keeps the
    // highest quality.
    EXPECT_EQ(player.InputQuality(), kHighestRenderQuality);
}

TEST_F(AudioPlayback, ABufferMovesOnlyForAJumpBeyondWhatItHoldsAndARetainedOneKeepsItThroughAReset) {
    struct Player final : AUSoundPlayer {
        ~Player() override { CloseGraph(); }
        using AUGraphWrapperBase::GetNodeUnit;
    };
    // Two seconds of a plain tone, written by the ffmpeg program, which has to be installed for
    // this test.
    const std::string encode = "ffmpeg -nostdin -v error -f lavfi -i 'aevalsrc=0.5*sin(2*PI*440*t):s=44100:d=2' '" +
                               (mFolder / "tone.wav").string() + "'";
    ASSERT_EQ(std::system(encode.c_str()), 0);
    Player player;
    player.SetBuffered(true);
    player.SetSource(mFolder / "tone.wav");
    // Reads the frames held as a first and a past-the-last position. Two equal numbers therefore
    // mean an empty buffer, and the starting -1 would show a property that was not answered.
    const auto held = [&] {
        std::int64_t range[2] = {-1, -1};
        EXPECT_EQ(
            player.GetNodeUnit(2).GetProperty(kBufferProperty_HeldRange, platform::kAudioUnitScopeGlobal, 0, range),
            kNoError);
        return std::pair(range[0], range[1]);
    };
    // A sound shorter than the buffer is held whole; the ring has a block more than it holds, in whole blocks.
    constexpr std::uint32_t kBlock = 512;
    // Two seconds are 88200 frames, a little more than 172 blocks, so 173 are needed and one is
    // added for the ring.
    EXPECT_EQ(player.GetBufferFrames(), 173 * kBlock + kBlock);
    player.PrefetchBuffer(0, 8192);
    const auto [first, last] = held();
    ASSERT_EQ(first, 0);
    ASSERT_GE(last, 8192);

    // Within the frames held, the buffer stays; beyond them it starts again from the new position.
    player.SetPosition(4096);
    // Frame 4096 is among those prefetched, so the jump throws nothing away.
    EXPECT_EQ(held(), std::pair(first, last));
    player.SetPosition(60000);
    // Frame 60000 is not held, so the buffer is emptied and set to begin there.
    EXPECT_EQ(held(), std::pair(std::int64_t{60000}, std::int64_t{60000}));

    // A retained buffer keeps its frames when the units are reset; one that is not retained forgets them.
    player.PrefetchBuffer(player.GetPosition(), 4096);
    const auto before = held();
    ASSERT_GT(before.second, before.first);
    // Set before the reset, which is the moment the setting is looked at. Without it the reset
    // also moves the range back to 0.
    player.SetBufferRetained(true);
    player.ResetUnits();
    EXPECT_EQ(held(), before);
    player.SetBufferRetained(false);
    player.ResetUnits();
    EXPECT_EQ(held(), std::pair(std::int64_t{0}, std::int64_t{0}));

    // A longer sound is held for fifteen seconds, rounded up to whole slices.
    const std::string longer = "ffmpeg -nostdin -v error -f lavfi -i 'aevalsrc=0.5*sin(2*PI*440*t):s=44100:d=20' '" +
                               (mFolder / "long.wav").string() + "'";
    ASSERT_EQ(std::system(longer.c_str()), 0);
    player.SetSource(mFolder / "long.wav");
    // 15 seconds are 661500 frames; 4 more make 661504, which is 1292 blocks of 512. The ring then
    // gets its one extra block.
    EXPECT_EQ(player.GetBufferFrames(), (15 * 44100 + 4) + kBlock);

    player.SetBuffered(false);
    EXPECT_EQ(player.GetBufferFrames(), 0U);
}

TEST_F(AudioPlayback, APanUnitSwitchedOffBeforeTheGraphOpensIsLeftOutOfTheChain) {
    struct Player final : AUSoundPlayer {
        ~Player() override { CloseGraph(); }
    };
    const std::string encode = "ffmpeg -nostdin -v error -f lavfi -i 'aevalsrc=0.5*sin(2*PI*440*t):s=44100:d=1' '" +
                               (mFolder / "tone.wav").string() + "'";
    ASSERT_EQ(std::system(encode.c_str()), 0);
    for (const bool panned : {true, false}) {
        Player player;
        // Called before anything has opened the graph, so it decides whether the unit becomes part
        // of the chain at all.
        player.SetPanEnabled(panned);
        player.SetSource(mFolder / "tone.wav");
        // All the way to the left, which only the pan unit hears.
        player.SetPan(0);
        player.Start();
        const platform::HeardSound heard = Listen(8);
        float right = 0;
        // Looks at the second half of the slices only, where the fade-in and the ramp of the pan
        // are over.
        for (std::size_t i = heard.right.size() / 2; i < heard.right.size(); ++i)
            right = std::max(right, std::abs(heard.right[i]));
        if (panned)
            EXPECT_LT(right, 0.01F);
        else
            EXPECT_GT(right, 0.4F);
    }
}

TEST_F(AudioPlayback, CallsOutOfOrderGiveTheirCodes) {
    const audioHandle sound = Create(SteadySound(8000).Build());
    // Lambdas without captures, because the table holds plain function pointers of one argument
    // and these two calls take more.
    const auto play = [](audioHandle one) { return audioPlay(one); };
    const auto open = [](audioHandle one) { return audioOpen(one); };
    // Walks one sound through its states: not open, open, playing, paused, stopped, closed and
    // deleted. Each refused call leaves the state as it was, so the next step counts on it. The
    // same code means the same state: 10757 for a playing sound, whether it is played again or
    // closed, and 10756 for a paused one.
    const std::pair<Status (*)(audioHandle), Status> steps[] = {
        {play, 10755},    {audioStop, 10755},  {open, 0},           {open, 10758},        {audioPause, 10754},
        {play, 0},        {play, 10757},       {audioClose, 10757}, {audioResume, 10753}, {audioPause, 0},
        {play, 10756},    {audioClose, 10756}, {audioStop, 0},      {audioDelete, 10758}, {audioClose, 0},
        {audioDelete, 0}, {open, 10751}};
    for (const auto& step : steps) {
        EXPECT_EQ(step.first(sound), step.second) << "step " << &step - steps;
        // The last error follows each call, also the successful ones, which set it back to 0.
        EXPECT_EQ(audioGetLastError(), step.second);
    }
}

TEST_F(AudioPlayback, LiveSoundsAreListedNewestFirstUntilDeletedOrTerminated) {
    const audioModuleState& module = *audioGetModuleState();
    EXPECT_EQ(std::pair(module.defaultWaveDevice, module.defaultMidiDevice),
              std::pair(kAudioDefaultDevice, kAudioDefaultDevice));
    const audioHandle first = Create(SteadySound(100).Build());
    const audioHandle second = Create(SteadySound(100).Build());
    // Two bytes are no sound. The failed creation must leave nothing in the list, so third is
    // linked directly to second below.
    EXPECT_EQ(Create({'G', 'R'}), nullptr);
    const audioHandle third = Create(SteadySound(100).Build());
    ASSERT_EQ(module.objects, third);
    EXPECT_EQ(std::tuple(third->mPrev, third->mNext, second->mNext, first->mPrev, first->mNext),
              std::tuple(nullptr, second, first, second, nullptr));

    EXPECT_EQ(audioDelete(second), kNoError);
    // Taking out the middle one joins its neighbours in both directions.
    EXPECT_EQ(std::pair(third->mNext, first->mPrev), std::pair(first, third));
    // Its memory is gone, and is not read to find that out.
    EXPECT_EQ(audioGetStatus(second), kAudioNoStatus);
    EXPECT_EQ(audioGetLastError(), kAudioInvalidObject);
    EXPECT_EQ(audioDelete(third), kNoError);
    // Deleting the newest moves the head of the list and clears the back link of the one behind
    // it.
    EXPECT_EQ(std::pair(module.objects, first->mPrev), std::pair(first, static_cast<audioObj*>(nullptr)));

    // One sound is left playing on purpose, so terminating has to stop it as well as delete it.
    Play(first);
    audioTerminate();
    EXPECT_EQ(module.objects, nullptr);
    EXPECT_FALSE(module.initialized);
}

TEST_F(AudioPlayback, AnEndlessLoopPlaysUntilReleasedAndReportsItsCues) {
    SoundRecipe recipe = SteadySound(2048);
    recipe.loopCount = 0xFFFF;
    recipe.loopEnd = 1024;
    // Two cues in 16 bytes: "go" at frame 10, with a zero after it to make its length even, and
    // "!" at 6 x 256 = 1536, behind the loop's end at 1024.
    recipe.chunks = {'C', 'u', 'e', '#', 0, 0, 0, 16, 0, 2, 0, 0, 0, 10, 2, 'g', 'o', 0, 0, 0, 6, 0, 1, '!'};
    const audioHandle sound = Play(recipe);
    // Six slices are 3072 frames, exactly three rounds of the loop.
    EXPECT_EQ(Levels(6).first, 0.25F);
    (void)audioReleaseLoop(sound);
    Listen(5);
    // Three rounds gave three times "go". The release lets the fourth round begin, give its "go"
    // and run on past frame 1024, where "!" follows.
    EXPECT_EQ(mCues, "gogogogo!");
    EXPECT_EQ(audioGetStatus(sound), kAudioIsOpen | kAudioIsLooping | kAudioLoopIsReleased);
    (void)audioSetPositionToCue(sound, "!");
    (void)audioPlay(sound);
    // From the cue at 1536 just 512 frames remain, one slice, so the second slice is silent.
    EXPECT_EQ(Levels(2).first, 0);
}

TEST_F(AudioPlayback, ASoundMovesToTheCueOfItsNameInAnyCaseAndStaysForAnyOtherName) {
    SoundRecipe recipe = Tone(8000, 44100);
    // "Hello" at frame 4000.
    recipe.chunks = {'C', 'u', 'e', '#', 0, 0, 0, 12, 0, 1, 0, 0, 0x0F, 0xA0, 5, 'H', 'e', 'l', 'l', 'o'};
    const audioHandle sound = Create(recipe.Build());
    // A shorter name, a longer one, an unknown one and none at all: each answers without an error
    // and moves nothing, so the sound starts from frame 0 below.
    for (const std::string_view other : {"Hell", "Hello!", "Bye", ""})
        EXPECT_EQ(audioSetPositionToCue(sound, other), kNoError) << other;
    Play(sound);
    EXPECT_LT(ToneError(Listen(4), 300, 1500), 0.001);
    (void)audioStop(sound);
    // Renders the fade-out of the stop before the position is changed.
    Listen(2);
    EXPECT_EQ(audioSetPositionToCue(sound, "hELLO"), kNoError);
    (void)audioPlay(sound);
    // The offset of 4000 frames shows that the position of the cue was reached to the frame.
    EXPECT_LT(ToneError(Listen(4), 300, 1500, 4000), 0.001);
}

TEST_F(AudioPlayback, DamagedSoundsGiveTheirCodes) {
    Bytes midi = SteadySound(4).Build();
    // Overwrites the type that follows the first 8 bytes of the file.
    std::memcpy(&midi[8], "MIDI", 4);
    Bytes cutOff = SteadySound(4).Build();
    cutOff.resize(30);
    // Three kinds of damage with a code each: data that is no sound of a known type (10704), data
    // or chunk lengths that reach beyond the end (-39), and a format that cannot be played
    // (10705). The chunk lengths near the top of 32 bits would wrap around in a careless sum.
    const std::pair<Bytes, Status> cases[] = {
        {{'G', 'R'}, 10704},
        {midi, 10704},
        {cutOff, -39},
        {SoundRecipe{.chunks = {'T', 'e', 'x', 't', 0xFF, 0xFF, 0xFF, 0xF8}}.Build(), -39},
        {SoundRecipe{.chunks = {'C', 'u', 'e', '#', 0xFF, 0xFF, 0xFF, 0xFC}}.Build(), -39},
        {SoundRecipe{.rate = 0}.Build(), 10705},
        {SoundRecipe{.bits = 0}.Build(), 10705},
        {SoundRecipe{.channels = 3}.Build(), 10705},
        {SoundRecipe{.encoding = 7}.Build(), 10705},
        {SoundRecipe{.bits = 8, .encoding = 1}.Build(), 10705}};
    for (const auto& one : cases) {
        EXPECT_EQ(Create(one.first), nullptr);
        EXPECT_EQ(audioGetLastError(), one.second) << "case " << &one - cases;
    }
}

TEST_F(AudioPlayback, ASoundThatLacksItsDataIsSilentThereAndEnds) {
    for (const int rate : {22050, 44100}) {
        // 100 bytes for 4000 frames: at 22050 Hz they last 200 output frames, at 44100 Hz 100, so
        // from frame 300 on there is nothing but silence.
        const audioHandle sound = Play({.data = Bytes(100, 0xC0), .frames = 4000, .rate = rate, .bits = 8});
        const platform::HeardSound heard = Listen(20);
        EXPECT_GT(Peak(heard.left), 0.1);
        EXPECT_EQ(Peak(std::span(heard.left).subspan(300)), 0);
        // The sound runs for its stated length and ends in the normal way, though most of its data
        // is lacking.
        EXPECT_EQ(audioGetStatus(sound), kAudioIsOpen);
    }
    // What lies behind the sample data is not heard either.
    Bytes followed = SoundRecipe{.data = Bytes(100, 0xC0), .frames = 4000, .bits = 8}.Build();
    // A text chunk of 0x0FA0 = 4000 bytes, filled with 0xFF. Read as samples it would be heard at
    // nearly full level.
    const Bytes text{'T', 'e', 'x', 't', 0, 0, 0x0F, 0xA0};
    followed.insert(followed.end(), text.begin(), text.end());
    followed.resize(followed.size() + 4000, 0xFF);
    Play(Create(followed));
    const platform::HeardSound heard = Listen(20);
    EXPECT_GT(Peak(heard.left), 0.1);
    EXPECT_EQ(Peak(std::span(heard.left).subspan(300)), 0);
}

TEST_F(AudioPlayback, SoundsAreHeardFromWhereTheyArePlaced) {
    const Rect space{0, 0, 800, 600};
    (void)audioSetSpatialSpace(&space);
    const audioHandle placed = Play(SteadySound(10240), kAudioStaysInPlace, Point{-50, 0});
    // A place beyond the left edge leaves the left channel whole and brings the right down to a
    // quarter, 0.25 / 4 = 0.0625.
    EXPECT_EQ(Levels(2), std::pair(0.25F, 0.0625F));
    (void)audioSetSpatialSecondPosition(audioGetPlayer(placed), Point{1600, 0});
    const auto [left, right] = Levels(16);
    EXPECT_LT(left, right);
    // Without a player the call answers with a code of its own instead of reaching into null.
    EXPECT_EQ(audioSetSpatialType(nullptr, kAudioPlain), 5);
    // The stopped sound keeps its player, so the next one gets a new player, placed as a parked one would be.
    (void)audioStop(placed);

    (void)sysSetPositionProvider([] { return Point{800, 0}; });
    Play(SteadySound(44100), kAudioFollowsPointer);
    // The bus and the pan unit both follow it.
    EXPECT_EQ(Levels(8), std::pair(0.0625F, 0.25F));
    (void)sysSetPositionProvider({});
}

TEST_F(AudioPlayback, TheOutputRestsTwoSecondsAfterTheLastSound) {
    Play(SteadySound(512));
    int running = 0;
    for (int step = 0; step < 40; ++step) {
        // Counts the steps in which the output still rendered something; a resting output gives no
        // samples at all.
        running += !Listen(9).left.empty();
        platform::Timer::FireDue();
    }
    // Nine slices are 4608 frames, about 0.1 s at the output rate, so 20 running steps make the
    // two seconds.
    EXPECT_NEAR(running, 20, 2);
}

TEST_F(AudioPlayback, FilesOfEveryKindPlayFromAnyPosition) {
    WriteFile(mFolder / "tone.snd", Tone(22050, 22050).Build());
    // Not through RunProgram: the thread sanitizer loses sight of all locks once Qt has started a process.
    const std::string encode =
        "cd '" + mFolder.Path().string() + "' && ffmpeg -nostdin -v error -f lavfi -i " +
        "'aevalsrc=0.5*sin(2*PI*440*t):s=22050:d=1' tone.aiff tone.wav tone.flac -b:a 128k tone.mp3";
    // One run writes four files. In ffmpeg an option counts for the next output named, so the bit
    // rate is for the mp3 alone.
    ASSERT_EQ(std::system(encode.c_str()), 0);
    for (const char* name : {"tone.snd", "tone.aiff", "tone.wav", "tone.flac", "tone.mp3"}) {
        const std::string path = mFolder / name;
        const audioHandle sound = audioNewFromFile(tFilePath(path));
        // The wide tolerance is for compressed formats such as mp3, whose coding can add some
        // frames at the ends.
        EXPECT_NEAR(audioGetDuration(sound), 1000, 100) << name;
        (void)audioSetPosition(sound, 640);
        // The position was set on a sound that was not open yet, and opening it keeps that
        // position.
        Play(sound);
        // 640 ms are 28224 frames at the output rate, a multiple of 16, so the time is not
        // rounded.
        EXPECT_LT(ToneError(Listen(10), 1000, 5000, 28224), 0.05) << name;
        Listen(40);
        // 15876 frames remained and 50 slices hold 25600, so the end has been reached by now.
        EXPECT_EQ(mNotices.back(), Code::kEnded) << name;
    }
    WriteFile(mFolder / "words.mp3", "No sound at all.");
    EXPECT_EQ(audioNewFromFile(tFilePath(mFolder / "words.mp3")), nullptr);
    EXPECT_EQ(audioGetLastError(), kAudioUnsupportedFormat);
    EXPECT_EQ(audioNewFromFile(tFilePath(mFolder / "missing.aif")), nullptr);
    EXPECT_EQ(audioGetLastError(), kFileNotFound);
}

TEST_F(AudioPlayback, AMoviesSoundPlaysFromItsOffsetToItsEnd) {
    struct Ramp : swf::i_wavedata {
        swf::waveFormat getFormat() const override { return {.rate = 44100, .sampleCount = 8000}; }
        void read(std::size_t frame, std::span<std::int16_t> samples) override {
            // Each sample is the number of its own frame, so a level heard tells the exact
            // position.
            for (std::int16_t& sample : samples) sample = static_cast<std::int16_t>(frame++);
        }
    } source;
    const auto player = swf::getAudioHost().createWavePlayer(source);
    ASSERT_EQ(player->play(160, 0), kNoError);
    // 160 ms are 7056 frames, and the last frame of the first slice is 511 further on. Multiplying
    // by 32768 turns the level back into the frame number.
    EXPECT_EQ(Levels(1).first * 32768, 7056 + 511);
    // Of the 8000 frames 432 are left after one slice, so the end falls into the next.
    EXPECT_FALSE(player->isFinished());
    Listen(2);
    EXPECT_TRUE(player->isFinished());
}

TEST_F(AudioPlayback, OnlyABrokenPlugInFailsTheRegistration) {
    // Writes just the description of a bundle; the executable may be a library elsewhere or one
    // that does not exist.
    const auto plugIn = [&](const std::string& name, const std::string& executable) {
        WriteFile(mFolder / (name + ".component/Info.plist"),
                  "<plist><dict><key>CFBundleExecutable</key><string>" + executable +
                      "</string><key>AudioComponentEntry</key><string>NoSuchEntry</string></dict></plist>");
    };
    // A folder that does not exist is taken as one without plug-ins.
    EXPECT_EQ(RegisterFolder(mFolder / "missing", 0, {}), kNoError);
    // The name does not end in .component, so its empty description is not looked at and fails
    // nothing.
    WriteFile(mFolder / "Other.bundle/Info.plist", "");
    EXPECT_EQ(RegisterFolder(mFolder.Path(), 0, {}), kNoError);
    // Code that loads but lacks the entry function that the bundle names.
    plugIn("Quiet", (BuildFolder() / "lib/libGravix.so").string());
    EXPECT_EQ(RegisterFolder(mFolder.Path(), 0, {}), kNoError);
    plugIn("Echo", "missing.so");
    EXPECT_EQ(RegisterFolder(mFolder.Path(), 0, {}), -114);
    std::filesystem::remove_all(mFolder / "Echo.component");
    // A description without any content counts as broken, just as a missing executable does.
    WriteFile(mFolder / "Echo.component/Info.plist", "");
    EXPECT_EQ(RegisterFolder(mFolder.Path(), 0, {}), -114);
    // Taking the plug-ins out again goes through the same bundles, so a broken one fails this too.
    EXPECT_EQ(UnregisterFolder(mFolder.Path()), -114);
    std::filesystem::remove_all(mFolder / "Echo.component");
    EXPECT_EQ(UnregisterFolder(mFolder.Path()), kNoError);
}

// A bundle's entry function is only kept, not called, until a unit is made; any exported function stands in for it.
TEST_F(AudioPlayback, APlugInRegistersTheUnitsOfTheSecondVersionAndOnlyWhenItsEntryIsTheOneAsked) {
    constexpr platform::ComponentDescription kFirstVersion{"aunt"_cc, "efct"_cc, "Test"_cc};
    constexpr platform::ComponentDescription kSecondVersion{"aufx"_cc, "Test"_cc, "Test"_cc};
    WriteFile(mFolder / "Both.component/Info.plist",
              "<plist><dict><key>CFBundleExecutable</key><string>" +
                  (BuildFolder() / "lib/libCrayoniaSounds.so").string() +
                  "</string><key>AudioComponentEntry</key><string>CrayoniaOpenSoundFile</string>"
                  "<key>AudioComponents</key><array>"
                  "<dict><key>type</key><string>aunt</string><key>subtype</key><string>efct</string>"
                  "<key>manufacturer</key><string>Test</string></dict>"
                  "<dict><key>type</key><string>aufx</string><key>subtype</key><string>Test</string>"
                  "<key>manufacturer</key><string>Test</string></dict></array></dict></plist>");
    const struct {
        std::uint32_t flags;
        const char* entryName;
        bool first;
        bool second;
    } cases[] = {{0, "", false, true},
                 {0x1, "", true, false},
                 {0xFFFFFFFF, "", true, true},
                 {0, "CrayoniaOpenSoundFile", false, true},
                 {0, "SomeOtherEntry", false, false}};
    for (const auto& each : cases) {
        // Only a bundle that does not fit the flags or the entry asked for is passed over, and
        // that is no failure: the call succeeds even when nothing gets registered.
        ASSERT_EQ(RegisterFolder(mFolder.Path(), each.flags, each.entryName), kNoError);
        // Unregistering answers whether the unit was there. It checks this case and at the same
        // time clears the registry for the next one.
        EXPECT_EQ(platform::UnregisterAudioComponent(kFirstVersion), each.first) << each.flags << each.entryName;
        EXPECT_EQ(platform::UnregisterAudioComponent(kSecondVersion), each.second) << each.flags << each.entryName;
    }
}

TEST_F(AudioPlayback, AUnitRegisteredAgainReplacesTheEarlierOne) {
    constexpr platform::ComponentDescription kTwice{"aufx"_cc, "twce"_cc, "test"_cc};
    // Without a function to make the unit nothing is registered, and opening finds nothing.
    EXPECT_FALSE(RegisterComponentAsDefault(kTwice, nullptr));
    EXPECT_EQ(platform::OpenAudioComponent(kTwice), nullptr);
    EXPECT_TRUE(RegisterComponentAsDefault(kTwice, platform::MakeAudioUnit<QNDStereoPanUnit>));
    EXPECT_TRUE(RegisterComponentAsDefault(kTwice, platform::MakeAudioUnit<BufferUnit>));
    // The same description was registered twice, and the cast shows that the later unit is the one
    // made.
    EXPECT_NE(dynamic_cast<BufferUnit*>(platform::OpenAudioComponent(kTwice).get()), nullptr);
    UnregisterMatching(kTwice);
    EXPECT_EQ(platform::OpenAudioComponent(kTwice), nullptr);
}

// These run in real time, with the render thread. SDL picks its driver once in a process.
class AudioDevice : public AudioFixture {
protected:
    void Start(const char* driver) {
        // The exchange marks the process as used, so a second device test in it is skipped. The
        // skip returns from this helper only, which is why each test asks IsSkipped right after
        // it.
        if (platform::IsTestClockInUse() || std::exchange(sStarted, true)) GTEST_SKIP() << "needs a process of its own";
        // Both variables have to be set before audioInit, where SDL may read them. With the disk
        // driver, the file takes the place of the sound card.
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", (mFolder / "heard.raw").c_str(), 1);
        ASSERT_EQ(audioInit(), kNoError);
    }
    // Blocks until the sound reports its end. The callback refers to a promise on this stack,
    // which stays valid because nothing returns before the notice has come.
    void PlayToTheEnd(const SoundRecipe& recipe) {
        std::promise<void> ended;
        const audioHandle sound = Create(recipe.Build());
        (void)audioOpen(sound);
        (void)audioPlay(sound, [&](audioHandle, const audioNotice& notice) {
            if (notice.code == Code::kEnded) ended.set_value();
        });
        ended.get_future().wait();
        audioDispose(sound);
    }

    // Shared by the tests of one process, since the choice of driver is too.
    static inline bool sStarted = false;
};

// The device is opened at the first sound, off the caller's thread. Held back here until the sound has been started: a
// microphone opened first still listens, the sound's start does not wait for the device, and the sound is heard from
// its start, whole.
TEST_F(AudioDevice, ASoundStartedBeforeTheDeviceOpensIsHeardWholeOnceItDoes) {
    const std::vector<float> voice(8192, 0.5F);
    // The raw bytes of the floats, which the disk driver hands out as if a microphone had recorded
    // them.
    WriteFile(mFolder / "voice.raw",
              {reinterpret_cast<const std::uint8_t*>(voice.data()), voice.size() * sizeof(float)});
    setenv("SDL_DISKAUDIOFILEIN", (mFolder / "voice.raw").c_str(), 1);
    // Starts at zero, so the thread that opens the speaker stops in the hook until the test
    // releases it.
    std::binary_semaphore mayOpen(0);
    std::atomic<bool> opening = false;
    platform::HoldSpeakerOpening([&] {
        opening = true;
        mayOpen.acquire();
    });
    // Declared after the semaphore and the flag, so it is destroyed first and the hook is gone
    // before what it refers to.
    const ScopeExit stopHolding([] { platform::HoldSpeakerOpening({}); });
    Start("disk");
    if (IsSkipped()) return;
    std::atomic<std::size_t> voiceHeard = 0;
    const platform::Microphone microphone(
        [&](std::span<const float> samples) { voiceHeard += std::ranges::count(samples, 0.5F); });
    EXPECT_TRUE(microphone.IsListening());

    std::promise<void> ended;
    const audioHandle sound = Create(SteadySound(4096).Build());
    const auto asked = std::chrono::steady_clock::now();
    ASSERT_EQ(audioOpen(sound), kNoError);
    ASSERT_EQ(audioPlay(sound,
                        [&](audioHandle, const audioNotice& notice) {
                            if (notice.code == Code::kEnded) ended.set_value();
                        }),
              kNoError);
    const auto took = std::chrono::steady_clock::now() - asked;
    // A start that waited for a slice to confirm it would give up only after 50 ms.
    EXPECT_LT(took, std::chrono::milliseconds(40));
    // The sound woke the output, which now waits to open its device.
    for (int wait = 0; wait < 100 && !opening; ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(opening);
    // The disk driver makes this file on opening, so its absence shows that the device is still
    // closed.
    EXPECT_FALSE(std::filesystem::exists(mFolder / "heard.raw"));
    mayOpen.release();
    ended.get_future().wait();
    audioDispose(sound);
    for (int wait = 0; wait < 200 && voiceHeard == 0; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_GT(voiceHeard, 0U);
    // Closes the device before the file is read, so that everything heard has been written.
    audioTerminate();
    const Bytes file = ReadFile(mFolder / "heard.raw");
    std::vector<float> samples(file.size() / sizeof(float));
    std::memcpy(samples.data(), file.data(), samples.size() * sizeof(float));
    // Of 4096 frames, 256 at each end belong to a fade and differ from 0.25. The other 3584 are
    // there on two channels, 7168 samples in all, so not one frame was lost while the device was
    // held back.
    EXPECT_EQ(std::ranges::count(samples, 0.25F), 2 * (4096 - 2 * 256));
}

// Quitting before any sound was played opens no device and does not wait for the output's thread.
TEST_F(AudioDevice, ClosingBeforeTheDeviceOpenedOpensNone) {
    std::atomic<bool> opened = false;
    // This hook does not hold anything up, it just notes that an opening was tried.
    platform::HoldSpeakerOpening([&] { opened = true; });
    const ScopeExit stopHolding([] { platform::HoldSpeakerOpening({}); });
    Start("disk");
    if (IsSkipped()) return;
    const auto asked = std::chrono::steady_clock::now();
    audioTerminate();
    // Far more than a clean end takes, but short enough to notice a wait for a thread that has
    // nothing to do.
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(500));
    EXPECT_FALSE(opened);
    EXPECT_FALSE(std::filesystem::exists(mFolder / "heard.raw"));
}

TEST_F(AudioDevice, WithoutASoundCardSoundsStillEnd) {
    // The output is taken to be there until the device is tried, which is told.
    std::counting_semaphore<> announced(0);
    CANotificationCenter& center = CANotificationCenter::GetDefaultCenter();
    center.AddObserver(
        this, [&](const CANotification&) { announced.release(); }, center.EveryName, kAUAudioOutputDeviceObject);
    // The observer's closure refers to the semaphore, so it is removed before the semaphore is
    // destroyed, also when the test is skipped or fails early.
    const ScopeExit stopObserving([&] { center.RemoveObserver(this); });
    Start("none");
    if (IsSkipped()) return;
    // A sound that woke the output to find no card ends all the same.
    PlayToTheEnd(SteadySound(2048));
    // The failed opening is announced from elsewhere, so the state is asked for only after the
    // notice has arrived.
    announced.acquire();
    EXPECT_FALSE(audioIsOutputDeviceAlive());
    EXPECT_FALSE(platform::Microphone([](std::span<const float>) {}).IsListening());
    // The program still goes to the background and comes back, so that sounds are heard once a card is plugged in.
    EXPECT_EQ(audioSetActive(false), kNoError);
    // In the background a sound can be created but not opened.
    EXPECT_EQ(audioOpen(Create(SteadySound(16).Build())), kAudioDisabled);
    EXPECT_EQ(audioSetActive(true), kNoError);
    PlayToTheEnd(SteadySound(2048));
}

TEST_F(AudioDevice, ASoundCardThatGoesAndComesBackIsUsedAgain) {
    std::counting_semaphore<> announced(0);
    CANotificationCenter& center = CANotificationCenter::GetDefaultCenter();
    center.AddObserver(
        this, [&](const CANotification&) { announced.release(); }, center.EveryName, kAUAudioOutputDeviceObject);
    const ScopeExit stopObserving([&] { center.RemoveObserver(this); });
    // On Linux, writing to /dev/full fails as if the disk were full, so to SDL this card breaks as
    // soon as it is written to.
    std::filesystem::create_symlink("/dev/full", mFolder / "heard.raw");
    Start("disk");
    if (IsSkipped()) return;
    announced.acquire();
    // The sound reaches its end although its samples could not be written.
    PlayToTheEnd(SteadySound(1024));
    // Removes the link, not what it points to. The next opening can then create a real file, as if
    // the card had been plugged in again.
    std::filesystem::remove(mFolder / "heard.raw");
    // Several notices may come before the device works, so each one only prompts another look at
    // both conditions.
    do announced.acquire();
    while (!audioIsOutputDeviceAlive() || !std::filesystem::exists(mFolder / "heard.raw"));
    PlayToTheEnd(SteadySound(1024));
    audioTerminate();
    // Any byte above zero shows that sound was written to the new file.
    EXPECT_GT(std::ranges::max(ReadFile(mFolder / "heard.raw")), 0);
}

TEST_F(AudioDevice, SoundsMayBeRestartedAndFreedWhileTheyAreRendered) {
    // Without a delay the disk driver takes slices as fast as they are made, which keeps the
    // render thread busy all the time.
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    Start("disk");
    if (IsSkipped()) return;
    const Bytes tone = Tone(30000, 22050).Build();
    for (int round = 0; round < 100; ++round) {
        // A counter on the heap that lives for one round. A notice arriving after the dispose
        // would write to freed memory, which an address checker reports.
        const auto alive = std::make_unique<int>(0);
        // The remainder goes through the three kinds of placement in turn.
        const audioHandle sound = Create(tone, round % 3, Point{round, 0});
        (void)audioOpen(sound);
        for (int i = 0; i < 10; ++i) {
            ASSERT_EQ(audioSetPosition(sound, i * 150), kNoError);
            ASSERT_EQ(audioPlay(sound, [count = alive.get()](audioHandle, const audioNotice&) { ++*count; }), kNoError);
            (void)audioSetVolume(sound, i * 1000);
            (void)audioSetSpatialSecondPosition(audioGetPlayer(sound), Point{i, 0});
            // Gives the render thread a chance to get in between the start and the stop.
            std::this_thread::yield();
            (void)audioStop(sound);
        }
        audioDispose(sound);
        // The data is freed at once, while the render thread may still be fading the sound out.
        mData.clear();
    }
    EXPECT_FALSE(audioIsBusy());
}

TEST_F(AudioDevice, ASoundRestartedAtEveryClickNeverWaitsForTheRenderThread) {
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    Start("disk");
    if (IsSkipped()) return;
    const audioHandle sound = Play(Tone(44100, 44100));
    std::vector<std::chrono::steady_clock::duration> restarts;
    // An odd number of clicks, so the median is one of the times measured.
    for (int click = 0; click < 21; ++click) {
        // Lets some slices be rendered between two clicks, so that each restart meets a sound in
        // full swing.
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        const auto clicked = std::chrono::steady_clock::now();
        (void)audioStop(sound);
        ASSERT_EQ(audioSetPosition(sound, 0), kNoError);
        ASSERT_EQ(audioPlay(sound), kNoError);
        restarts.push_back(std::chrono::steady_clock::now() - clicked);
    }
    // A restart that waits for the render thread takes its whole 50 ms bound, every time. One that does not is far
    // quicker, though a loaded machine now and then holds a single restart up for longer than that: so the typical
    // restart is measured, not the slowest.
    std::ranges::nth_element(restarts, restarts.begin() + restarts.size() / 2);
    EXPECT_LT(restarts[restarts.size() / 2], std::chrono::milliseconds(25));
    EXPECT_TRUE(audioGetPlayer(sound)->IsPlaying());
}

}  // namespace
