#include "Gravix/flash/player/player.h"

#include <gtest/gtest.h>

#include "Gravix/flash/rendering/swfRenderingContext.h"
#include "Gravix/flash/sound/i_host.h"
#include "Gravix/flash/tags/buttonTags.h"
#include "Gravix/flash/tags/tagDefineSound.h"
#include "Gravix/flash/writer/movieWriter.h"
#include "tests/Gravix/flash/Movies.h"

namespace swf::fixtures {
namespace {

const action kStop{actionCode::kStop, {}};

class FlashPlayer : public testing::Test, public i_host {
protected:
    struct Output : i_waveplay {
        explicit Output(FlashPlayer& test) : host(test) { ++host.sounding; }
        ~Output() override { --host.sounding; }
        Status play(std::uint32_t offsetMs, int) override {
            host.lastOffset = offsetMs;
            return kNoError;
        }
        void stop() override {}
        bool isFinished() const override { return false; }
        FlashPlayer& host;
    };

    FlashPlayer() { setHost(this); }
    ~FlashPlayer() override { setHost(nullptr); }
    std::unique_ptr<i_waveplay> createWavePlayer(i_wavedata&) override { return std::make_unique<Output>(*this); }

    void start(std::unique_ptr<movieData> data, player::callback notify = {}) {
        showing.reset();
        movie = std::move(data);
        showing.emplace(*movie, std::move(notify));
        showing->start(now);
    }

    // The frame shown after each of so many ticks.
    std::vector<int> run(int ticks) {
        const platform::Image pixels({4, 4});
        const auto context = createQuartzRenderingContext();
        EXPECT_TRUE(context->attachGWorld(pixels.View()) == kNoError && context->beginDraw(movie->frameRect));
        std::vector<int> frames;
        for (; ticks > 0; --ticks) {
            showing->render(*context, now += 83);
            frames.push_back(showing->getCurrentFrame());
        }
        return frames;
    }

    static std::unique_ptr<tagDefineSound> second() {
        auto sound = std::make_unique<tagDefineSound>();
        sound->format.sampleCount = 22050;
        sound->soundData.resize(2 * 22050);
        return sound;
    }
    static auto startSound(unsigned flags, int loops = 0) {
        return std::make_unique<tagStartSound>(soundReference{.soundId = 9, .flags = flags, .loopCount = loops});
    }

    int sounding = 0;
    std::uint32_t lastOffset = 0;
    std::uint32_t now = 0;
    std::unique_ptr<movieData> movie;
    std::optional<player> showing;
};

using Frames = std::vector<int>;

TEST_F(FlashPlayer, LoopsJumpsAndStopsAsItsActionsSay) {
    start(Movie().show(3).end());
    EXPECT_EQ(run(5), (Frames{1, 2, 3, 1, 2}));
    start(Movie().show().act({action::gotoFrame(5), kStop}).show(7).end());
    EXPECT_EQ(run(3), (Frames{1, 6, 6}));
    start(Movie().show(2).act({action::gotoFrame(0)}).show(2).end());
    EXPECT_EQ(run(4), (Frames{1, 2, 1, 2}));
}

TEST_F(FlashPlayer, PlacementsKeepOrResetWhatTheyDoNotCarry) {
    const matrix moved{.tx = 100, .ty = 60};
    const auto placeAgain = [](int depth, bool move, std::optional<int> id) {
        auto placed = std::make_unique<tagPlaceObject>();
        placed->depth = depth;
        placed->move = move;
        placed->characterId = id;
        return placed;
    };
    auto removal = std::make_unique<tagRemoveObject>();
    removal->depth = 7;
    Movie movie;
    movie.square(1, kRed).place(1, 1, moved).place(1, 2, moved).show();
    movie.add(placeAgain(1, true, {}))
        .add(placeAgain(2, false, 1))
        .add(placeAgain(3, false, 9))
        .add(std::move(removal));
    start(movie.show().end());
    ASSERT_EQ(showing->nextFrame(), kNoError);
    ASSERT_EQ(showing->nextFrame(), kNoError);

    const auto& shown = showing->getDisplayList().root().children;
    ASSERT_EQ(shown.size(), 2U) << "an undefined character and an empty depth leave no entry";
    EXPECT_EQ(shown.at(1)->matrix, moved) << "a move alone keeps the matrix";
    EXPECT_NE(shown.at(1)->object, nullptr) << "and the character";
    EXPECT_EQ(shown.at(2)->matrix, matrix()) << "a new placement without a matrix has none";
}

TEST_F(FlashPlayer, OnlyTheRootTimelineSetsTheBackground) {
    Movie inner;
    inner.add(std::make_unique<tagSetBackgroundColor>(kBlue)).show();
    start(Movie().sprite(1, inner).place(1, 1).show().end());
    run(3);
    EXPECT_EQ(showing->getDisplayList().background, (color{0, 0, 0, 0}));

    start(Movie().add(std::make_unique<tagSetBackgroundColor>(kBlue)).show().end());
    run(1);
    EXPECT_EQ(showing->getDisplayList().background, kBlue);
}

TEST_F(FlashPlayer, ARootWithASpriteHoldsItsLastFrameWhileTheSpritePlays) {
    Movie inner;
    inner.show(3);
    start(Movie().sprite(1, inner).place(1, 1).show().end());
    EXPECT_EQ(run(5), (Frames{1, 1, 1, 1, 1}));
    EXPECT_EQ(showing->sprites().at(0)->getCurrentFrame(), 1);
    EXPECT_EQ(showing->getFramesStepped(), 5) << "held frames are steps too";
    EXPECT_EQ(movie->longestTimeline(), 3);

    // So does a sprite of one frame, which else would place its sprite anew at every frame.
    Movie wrapped;
    wrapped.show(3);
    Movie wrapper;
    wrapper.place(1, 1).show();
    start(Movie().sprite(1, wrapped).sprite(2, wrapper).place(2, 1).show().end());
    run(5);
    ASSERT_EQ(showing->sprites().size(), 2U);
    EXPECT_EQ(showing->sprites()[1]->getCurrentFrame(), 3);
}

TEST_F(FlashPlayer, AStillBuildsTheFirstFramesOfItsSpritesWithoutMovingOn) {
    Movie inner;
    inner.place(3, 1).add(startSound(0)).show(4);
    Movie outer;
    outer.place(1, 1).show();
    start(Movie().define(9, second()).square(3, kRed).sprite(1, inner).sprite(2, outer).place(2, 1).show(2).end());
    showing->stop();
    ASSERT_EQ(showing->nextFrame(), kNoError);
    ASSERT_EQ(showing->sprites().size(), 1U);
    EXPECT_EQ(showing->sprites()[0]->getCurrentFrame(), 0) << "placed, yet to show";

    ASSERT_EQ(showing->showFirstFrames(), kNoError);
    EXPECT_EQ(showing->getCurrentFrame(), 1);
    ASSERT_EQ(showing->sprites().size(), 2U);
    for (const auto* sprite : showing->sprites()) EXPECT_EQ(sprite->getCurrentFrame(), 1);
    EXPECT_EQ(sounding, 0) << "a still is silent";
    ASSERT_EQ(showing->showFirstFrames(), kNoError);
    EXPECT_EQ(showing->sprites()[1]->getCurrentFrame(), 1) << "a sprite that shows a frame is left alone";
    showing->start(now);
    EXPECT_EQ(sounding, 1);

    // A sprite whose first frame takes it away.
    Movie leaving;
    leaving.act({action::setTarget("/outer"), action::gotoFrame(1)}).show();
    auto removal = std::make_unique<tagRemoveObject>();
    removal->depth = 1;
    Movie holder;
    holder.place(1, 1).show().add(std::move(removal)).show();
    start(Movie().sprite(1, leaving).sprite(2, holder).place(2, 1, {}, "outer").show().end());
    ASSERT_EQ(showing->nextFrame(), kNoError);
    EXPECT_EQ(showing->showFirstFrames(), kNoError);
    ASSERT_EQ(showing->sprites().size(), 1U);
    EXPECT_EQ(showing->sprites()[0]->getCurrentFrame(), 2);
}

TEST_F(FlashPlayer, ASyncedMovieShowsItsFramesInStep) {
    movieWriter writer({0, 0, 400, 400});
    writer.embedSyncedMovie(Movie().square(1, kRed).place(1, 1).show(5).end(), {}, 1);
    auto read = std::make_unique<movieData>();
    ASSERT_EQ(parse(fileOf(writer), *read), kNoError);
    start(std::move(read));
    for (int frame = 1; frame <= 5; ++frame) {
        run(1);
        EXPECT_EQ(showing->sprites().at(0)->getCurrentFrame(), frame);
    }
}

TEST_F(FlashPlayer, AButtonShowsItsUpStateAndHoldsTheLastFrameUntilItGoes) {
    auto button = std::make_unique<tagDefineButton>(tagCode::kDefineButton2);
    button->records = {{buttonRecord::kUp, 1, 3}, {buttonRecord::kOver | buttonRecord::kHitTest, 2, 4}};
    auto removal = std::make_unique<tagRemoveObject>();
    removal->depth = 5;
    start(Movie().square(1, kRed).square(2, kBlue).define(3, std::move(button)).place(3, 5).show(2).end());
    EXPECT_EQ(run(4), (Frames{1, 2, 2, 2}));
    ASSERT_EQ(showing->buttons().size(), 1U);
    const displayEntry& face = *showing->buttons().front().entry;
    ASSERT_EQ(face.children.size(), 1U);
    EXPECT_EQ(face.children.begin()->second->object->id, 1) << "only the up state shows";

    auto again = std::make_unique<tagDefineButton>(tagCode::kDefineButton2);
    again->records = {{buttonRecord::kUp | buttonRecord::kHitTest, 1, 3}};
    start(Movie().square(1, kRed).define(3, std::move(again)).place(3, 5).show().add(std::move(removal)).show().end());
    EXPECT_EQ(run(4), (Frames{1, 2, 1, 2})) << "without its button the movie loops";
    EXPECT_TRUE(showing->buttons().empty());
    run(1);
    EXPECT_EQ(showing->buttons().size(), 1U);
}

// Red when up and blue when the pointer is over it, on the right half of the top row.
std::unique_ptr<tagDefineButton> Button(std::vector<conditionActions> actions) {
    auto button = std::make_unique<tagDefineButton>(tagCode::kDefineButton2);
    button->records = {
        {buttonRecord::kUp, 1, 3}, {buttonRecord::kOver | buttonRecord::kDown, 2, 3}, {buttonRecord::kHitTest, 1, 4}};
    button->actions = std::move(actions);
    return button;
}

TEST_F(FlashPlayer, AButtonLightsUpUnderThePointerAndActsOnItsPressAndRelease) {
    using enum player::pointerEvent;
    start(Movie()
              .square(1, kRed)
              .square(2, kBlue)
              .define(3, Button({{conditionActions::kPressed, {kStop}},
                                 {conditionActions::kReleasedInside, {action::gotoFrame(2)}}}))
              .place(3, 5, {.tx = 200})
              .show(4)
              .end());
    run(1);
    const auto face = [&] { return showing->buttons().front().entry->children.begin()->second->object->id; };
    EXPECT_FALSE(showing->trackPointer(kMoved, point{100, 100}));
    EXPECT_EQ(face(), 1);
    EXPECT_FALSE(showing->trackPointer(kMoved, point{300, 100}));
    EXPECT_EQ(face(), 2) << "over";
    EXPECT_FALSE(showing->trackPointer(kMoved, point{300, 300})) << "below its hit area";
    EXPECT_EQ(face(), 1);

    EXPECT_FALSE(showing->trackPointer(kPressed, point{100, 100}));
    EXPECT_FALSE(showing->trackPointer(kMoved, point{300, 100})) << "a press from elsewhere drags over it";
    EXPECT_FALSE(showing->trackPointer(kReleased, point{300, 100}));
    EXPECT_TRUE(showing->isPlaying());

    EXPECT_TRUE(showing->trackPointer(kPressed, point{300, 100}));
    EXPECT_FALSE(showing->isPlaying()) << "its press stops the movie";
    EXPECT_TRUE(showing->trackPointer(kMoved, std::nullopt));
    EXPECT_TRUE(showing->trackPointer(kReleased, std::nullopt));
    EXPECT_EQ(showing->getCurrentFrame(), 1) << "released away from it";
    EXPECT_EQ(face(), 1);

    EXPECT_TRUE(showing->trackPointer(kPressed, point{390, 10}));
    EXPECT_TRUE(showing->trackPointer(kReleased, point{390, 10}));
    EXPECT_EQ(showing->getCurrentFrame(), 3);
}

TEST_F(FlashPlayer, AButtonThatTakesItselfAwayIsForgotten) {
    using enum player::pointerEvent;
    auto removal = std::make_unique<tagRemoveObject>();
    removal->depth = 5;
    start(Movie()
              .square(1, kRed)
              .square(2, kBlue)
              .define(3, Button({{conditionActions::kReleasedInside, {action::gotoFrame(1), kStop}}}))
              .place(3, 5, {.a = 2 * kFixedOne, .d = 2 * kFixedOne})
              .show()
              .add(std::move(removal))
              .show()
              .end());
    run(1);
    EXPECT_TRUE(showing->trackPointer(kPressed, point{350, 350})) << "it is drawn twice its size";
    EXPECT_TRUE(showing->trackPointer(kReleased, point{350, 350}));
    EXPECT_EQ(showing->getCurrentFrame(), 2);
    EXPECT_TRUE(showing->buttons().empty());
    EXPECT_EQ(showing->currentButton, nullptr);
    EXPECT_FALSE(showing->trackPointer(kMoved, point{10, 10}));
    EXPECT_FALSE(showing->trackPointer(kPressed, point{10, 10}));
}

TEST_F(FlashPlayer, MoviesThatWouldRunForEverEnd) {
    start(Movie().end());
    EXPECT_EQ(run(2), (Frames{0, 0}));

    auto boastful = Movie().show(2).end();
    boastful->frameCount = 50;
    start(std::move(boastful));
    EXPECT_EQ(showing->gotoFrame(40), kNoError);
    EXPECT_EQ(showing->getCurrentFrame(), 2);
    EXPECT_EQ(showing->gotoFrame(51), kNotFound);

    auto still = Movie().show(2).end();
    still->frameRate = 0;
    start(std::move(still));
    EXPECT_FALSE(showing->isPlaying());
}

TEST_F(FlashPlayer, CharactersThatPlaceThemselvesEndWithBadData) {
    auto button = std::make_unique<tagDefineButton>(tagCode::kDefineButton2);
    button->records = {{buttonRecord::kUp | buttonRecord::kHitTest, 1, 1}};
    start(Movie().define(1, std::move(button)).place(1, 1).show().end());
    EXPECT_EQ(showing->nextFrame(), kBadData);

    Movie twins;
    twins.place(1, 1).place(1, 2).show(100);
    start(Movie().sprite(1, twins).place(1, 1).show().end());
    run(16);
    EXPECT_EQ(showing->getStatus(), kBadData);
}

TEST_F(FlashPlayer, AFrameThatCannotBeBuiltIsNotDrawn) {
    auto button = std::make_unique<tagDefineButton>(tagCode::kDefineButton2);
    button->records = {{buttonRecord::kUp | buttonRecord::kHitTest, 1, 1}};
    // The second frame places a square, then a button that places itself.
    start(Movie().define(1, std::move(button)).square(2, kRed).show().place(2, 1).place(1, 2).show().end());
    const platform::Image pixels({4, 4});
    const auto context = createQuartzRenderingContext();
    ASSERT_TRUE(context->attachGWorld(pixels.View()) == kNoError && context->beginDraw(movie->frameRect));
    showing->render(*context, now += 83);

    EXPECT_FALSE(showing->render(*context, now += 83));
    EXPECT_EQ(showing->getStatus(), kBadData);
    EXPECT_EQ(pixels.View().At(0, 0), Pixel{0});
    showing->forceDraw();
    EXPECT_TRUE(showing->render(*context, now));
}

TEST_F(FlashPlayer, ASpriteMayRemoveItselfWhileItsSoundPlaysOn) {
    Movie inner;
    inner.add(startSound(0)).act({action::setTarget("/outer"), action::gotoFrame(0), kStop}).act({kStop}).show();
    Movie outer;
    outer.show().place(1, 1).show(9);
    start(Movie().define(9, second()).sprite(1, inner).sprite(2, outer).place(2, 1, {}, "outer").show().end());
    run(5);
    ASSERT_EQ(showing->sprites().size(), 1u);
    EXPECT_FALSE(showing->sprites()[0]->isPlaying());
    EXPECT_EQ(sounding, 1);
}

TEST_F(FlashPlayer, SoundsObeyTheirFlagsAndResumeWhereTheMovieStands) {
    constexpr unsigned kOnce = soundReference::kNoMultiple;
    start(Movie()
              .define(9, second())
              .add(startSound(kOnce, 2))
              .add(startSound(kOnce))
              .show(35)
              .add(startSound(soundReference::kStop))
              .show()
              .end());
    run(30);
    EXPECT_EQ(sounding, 1);
    showing->stop();
    EXPECT_EQ(sounding, 0);
    showing->start(now);
    EXPECT_EQ(lastOffset, 502u);
    run(6);
    EXPECT_EQ(sounding, 0);

    // A silent player plays the frames of its sounds without beginning one, then or when it starts again.
    start(Movie().define(9, second()).add(startSound(0, 2)).show(3).end());
    showing->setOptions(player::kSilent);
    EXPECT_EQ(run(2), (Frames{1, 2}));
    EXPECT_EQ(sounding, 0);
    showing->stop();
    showing->start(now);
    EXPECT_EQ(sounding, 0);
}

TEST_F(FlashPlayer, OnlyLinksToItsOwnWindowReachTheApplication) {
    std::string links;
    start(Movie().act({action::getUrl("a", "_SELF"), action::getUrl("b", "_blank")}).show().end(),
          [&](const player::notice& notice) { links += notice.url; });
    run(1);
    EXPECT_EQ(links, "a");
}

}  // namespace
}  // namespace swf::fixtures
