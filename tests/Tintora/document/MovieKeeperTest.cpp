#include <gtest/gtest.h>

#include <cmath>

#include "Tintora/document/objects/PageObjectTypes.h"
#include "Tintora/document/objects/RMovie.h"
#include "Tintora/document/objects/RMoviePageObject.h"
#include "platform/movies/MovieReader.h"

namespace Tintora {
namespace {

// Three seconds at 15 pictures a second, each picture the grey of its number, so that a step lands where it shows.
class NumberedMovie final : public platform::MovieReader {
public:
    static constexpr double kFrame = 1.0 / 15;

    Size GetSize() const override { return {4, 4}; }
    double GetDuration() const override { return 3; }
    double GetFrameDuration() const override { return kFrame; }
    bool RenderFrame(double seconds, PixelView into) override {
        // Dividing a time by 1/15 can come out a hair below a whole number, which floor would turn
        // into the picture before; the small addition prevents that.
        const auto picture = static_cast<Pixel>(std::floor(seconds / kFrame + 1e-6));
        // The number fills the low bits under a full alpha: picture 44 becomes 0xFF00002C, and the
        // test masks the alpha away.
        into.Fill(0xFF000000 | picture);
        return true;
    }
    bool IsDamaged() const override { return false; }
    std::shared_ptr<const platform::SoundSamples> ReadSound() override { return nullptr; }
    // 3 seconds at 15 a second, numbered 0 to 44.
    std::int64_t CountFrames() override { return 45; }
};

TEST(MovieKeeper, StepsGoRoundAtEitherEndHoweverOftenTheyWentForthAndBack) {
    // The object outlives the keeper, whose records let go of their objects as they go.
    RMoviePageObject object(kMovieObject, 1, 0);
    RMovie keeper(kNoPort, {0, 0, 400, 300});
    MovieObj* record = keeper.CreateMovieObject(std::make_unique<NumberedMovie>(), &object, false);
    ASSERT_NE(record, nullptr);
    const auto shown = [&] { return record->mWorld.View().At(0, 0) & 0xFFFF; };

    EXPECT_EQ(keeper.StepBack(record), kNoError);
    EXPECT_EQ(shown(), 44U) << "from the start to the last picture";
    EXPECT_EQ(keeper.StepForward(record), kNoError);
    EXPECT_EQ(shown(), 0U) << "from the last to the first";

    // Adding 1/15 five times and taking it away again need not give exactly zero. The step back
    // that follows must still treat the position as the start and go round to 44, and not stop on
    // picture 0.
    for (int step = 0; step < 5; ++step) ASSERT_EQ(keeper.StepForward(record), kNoError);
    EXPECT_EQ(shown(), 5U);
    for (int step = 0; step < 5; ++step) ASSERT_EQ(keeper.StepBack(record), kNoError);
    EXPECT_EQ(shown(), 0U);
    ASSERT_EQ(keeper.StepBack(record), kNoError);
    EXPECT_EQ(shown(), 44U) << "the first picture again, after five steps each way";

    EXPECT_EQ(keeper.StepForward(nullptr), RMovie::kNotLoaded);
    EXPECT_EQ(keeper.StepBack(nullptr), RMovie::kNotLoaded);
}

}  // namespace
}  // namespace Tintora
