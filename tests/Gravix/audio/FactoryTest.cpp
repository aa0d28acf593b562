#include <gmock/gmock.h>

#include "Gravix/audio/audio.h"
#include "Gravix/audio/audioSpatial.h"
#include "Gravix/audio/graphs/GXPlayerRoot.h"
#include "Gravix/audio/players/GXGraphFactory.h"
#include "Gravix/audio/players/GXPlayerFactory.h"
#include "Gravix/audio/players/GXSoundPlayer.h"
#include "Gravix/audio/sources/GXSource.h"
#include "Gravix/audio/waves/waveObj.h"
#include "platform/audio/StereoMixer.h"
#include "platform/system/Clock.h"
#include "tests/support/Sounds.h"

namespace {

using Player = GXPlayerFactory::Player;

class GraphFactory : public testing::Test {
protected:
    void SetUp() override {
        platform::UseTestClock();
        ASSERT_EQ(audioInit(), kNoError);
    }
    void TearDown() override { audioTerminate(); }

    static GXGraphFactory<GXPlayerRoot>& Factory() { return GXGraphFactory<GXPlayerRoot>::GetInstance(); }
    static std::vector<Player> GetPlayers(int count, std::uint16_t firstID = 0) {
        std::vector<Player> players;
        for (int i = 0; i < count; ++i)
            players.push_back(GXPlayerFactory::GetPlayer(kAudioPlain, firstID == 0 ? 0 : firstID + i));
        return players;
    }
};

TEST_F(GraphFactory, FillsTheNewestRootOnlyAndKeepsTheLastRootWhenItEmpties) {
    std::vector<Player> players = GetPlayers(platform::StereoMixer::kBusCount);
    AUComplexGraphBase* first = players.front()->GetRoot();
    EXPECT_TRUE(std::ranges::all_of(players, [&](const Player& player) { return player->GetRoot() == first; }));
    players.push_back(GXPlayerFactory::GetPlayer(kAudioPlain, 0));
    AUComplexGraphBase* second = players.back()->GetRoot();
    EXPECT_NE(second, first);
    EXPECT_EQ(Factory().GetLastGraph(), second);
    // An older root with room again is not offered.
    players.front().reset();
    players.push_back(GXPlayerFactory::GetPlayer(kAudioPlain, 0));
    EXPECT_EQ(players.back()->GetRoot(), second);

    // Of two roots, the one that empties goes; the only one left stays.
    players.pop_back();
    players.pop_back();
    EXPECT_EQ(Factory().GetLastGraph(), first);
    players.clear();
    EXPECT_EQ(Factory().GetLastGraph(), first);
    EXPECT_FALSE(first->HasChildren());
}

TEST_F(GraphFactory, ParksPlayersByIdentifierAndKeepsNoMoreThan32) {
    // audioInit parked one player, which the first request takes again: 33 exist then.
    std::vector<Player> players = GetPlayers(33, 1);
    GXSoundPlayer* kept = players[1].get();
    players[0].reset();
    players[1].reset();
    EXPECT_EQ(Factory().TakeFreeChildByID(1), nullptr);

    // Asked for again under its identifier, a parked player comes back attached; a request under another identifier
    // takes an anonymous one first, else the one parked under the smallest identifier, which then carries the new one.
    Player again = GXPlayerFactory::GetPlayer(kAudioPlain, 2);
    EXPECT_EQ(again.get(), kept);
    EXPECT_EQ(again->mID, 2);
    EXPECT_NE(again->GetRoot(), nullptr);
    GXSoundPlayer* anonymous = players[2].get();
    players[2]->mID = 0;
    players[2].reset();
    again.reset();
    Player other = GXPlayerFactory::GetPlayer(kAudioPlain, 7);
    EXPECT_EQ(other.get(), anonymous);
    EXPECT_EQ(other->mID, 7);
    Player any = GXPlayerFactory::GetPlayer(kAudioPlain, 0);
    EXPECT_EQ(any.get(), kept);
    EXPECT_EQ(any->mID, 0);
    EXPECT_EQ(Factory().TakeFreeChildByID(2), nullptr);
}

TEST_F(GraphFactory, PlacesSpatialPlayersBelowStereoRootsInPseudoSpatialMode) {
    const Player spatial = GXPlayerFactory::GetPlayer(kAudioFollowsPointer, 0);
    EXPECT_EQ(spatial->GetSpatialType(), kAudioFollowsPointer);
    EXPECT_TRUE(spatial->mPseudoMode);
    EXPECT_NE(dynamic_cast<GXPlayerRoot*>(spatial->GetRoot()), nullptr);
    (void)audioSetSpatialEnabled(false);
    const Player plain = GXPlayerFactory::GetPlayer(kAudioStaysInPlace, 0);
    EXPECT_EQ(plain->GetSpatialType(), kAudioPlain);
    (void)audioSetSpatialEnabled(true);
    GXPlayerFactory::ReleasePlayer(nullptr);
}

class Recorder : public AUGraphDelegate {
public:
    int started = 0;
    int stopped = 0;

    void GraphStarted(AUGraphWrapperBase& /*graph*/) override { ++started; }
    void GraphStopped(AUGraphWrapperBase& /*graph*/, bool /*stoppedEarly*/) override { ++stopped; }
};

TEST_F(GraphFactory, APlayerIsBusyFromItsStartAndItsDetachAppliesItsPendingStopAtOnce) {
    const OwnedHandle sound = memMakeHandle(test::SteadySound(44100).Build());
    const std::unique_ptr<waveObj> wave = waveObjCreate(sound.get(), {}, nullptr, 0);
    const Player player = GXPlayerFactory::GetPlayer(kAudioPlain, 0);
    player->SetSource(AUSourceCreatorInfo{&MakeWaveSource, wave.get()});
    Recorder recorder;
    player->SetGraphDelegate(&recorder);
    EXPECT_FALSE(GXPlayerFactory::IsBusy());
    player->Start();
    EXPECT_TRUE(GXPlayerFactory::IsBusy());
    EXPECT_EQ(recorder.started, 0);
    test::Listen(1);
    EXPECT_EQ(recorder.started, 1);
    // The stop is done once the render thread has faded the sound out.
    player->Stop();
    EXPECT_TRUE(GXPlayerFactory::IsBusy());
    test::Listen(1);
    EXPECT_FALSE(GXPlayerFactory::IsBusy());
    EXPECT_EQ(recorder.stopped, 0);
    // As when no slice comes while the output device is gone.
    Factory().DetachChild(player.get());
    EXPECT_EQ(recorder.stopped, 1);
    Factory().AttachChild(player.get());
    test::Listen(1);
    EXPECT_EQ(recorder.stopped, 1);

    // A player detached while it plays is stopped and disconnected at once, and plays on once attached again.
    player->Start();
    test::Listen(1);
    Factory().DetachChild(player.get());
    EXPECT_EQ(recorder.stopped, 2);
    EXPECT_FALSE(GXPlayerFactory::IsBusy());
    Factory().AttachChild(player.get());
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_GT(test::Listen(2).left.back(), 0.2F);
    EXPECT_EQ(recorder.started, 3);
    player->SetGraphDelegate(nullptr);
    player->SetSource(std::filesystem::path());
}

}  // namespace
