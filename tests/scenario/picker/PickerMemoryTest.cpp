#include <gtest/gtest.h>

#include <string>

#include "Tintora/Sources/Interface/widgets/strips/RBMOBitmapScroller.h"
#include "Tintora/picker/RPicker.h"
#include "Tintora/slideshow/RSlideShowModule.h"
#include "platform/audio/Speaker.h"
#include "platform/graphics/PictureCodecs.h"
#include "platform/system/Memory.h"
#include "tests/scenario/picker/PickerSteps.h"
#include "tests/support/HeapGrowth.h"
#include "tests/support/Pictures.h"
#include "tests/support/Programs.h"

namespace test {
namespace {

using namespace Tintora;

std::ptrdiff_t Held() {
    return static_cast<std::ptrdiff_t>(platform::HeapBytesInUse());
}

// After a rest, with the sound the program made let go of.
void Rest() {
    Wait(1s);
    platform::TakeHeardSound();
}

RBMOBitmapScroller& Strip() {
    return *App().GetCurrentModuleAs<RPicker>()->GetSlideStrip();
}

void SelectSlot(int number) {
    Do([number] {
        Strip().MakeItemVisible(number - 1);
        Strip().SelectItem(number - 1, true);
    });
}

// A slide made of a photo or of a movie is a new picture, saved beside the child's others; the open project then
// holds it as it holds a slide read from its file, which is its thumbnail in the slot (27 KB) and a few KB. Before,
// each kept all it had been made of while the project stayed open: a photo of 800 x 600 0.6 to 1.1 MB, by how well
// it compresses, and a movie of 320 x 240 the page's painting and the movie's reader, 3.6 MB, so that 40 movies in a
// show held 144 MB.
TEST_F(Scenario, ASlideMadeOfAPhotoOrAMovieHoldsWhatASlideReadFromItsFileHolds) {
    if (const char* const why = test::WhyTheHeapIsNotCounted()) GTEST_SKIP() << why;
    if (!test::CountsExactlyWhatIsHeld()) return;
    const std::string photo = (Home() / "beach.png").string();
    const std::string movie = (Home() / "film.mp4").string();
    WriteFile(photo, platform::EncodePicture({NoisePicture({800, 600}).View()}, platform::PictureFormat::kPng));
    ASSERT_EQ(RunProgram("ffmpeg", {"-loglevel", "error", "-f", "lavfi", "-i", "testsrc=s=320x240:d=2:r=10", "-c:v",
                                    "libx264", "-pix_fmt", "yuv420p", movie})
                  .exitStatus,
              0);
    struct Kind {
        const char* what;
        std::function<void()> choose;
        std::string file;
    };
    const Kind kinds[] = {
        {"a photo", [] { Click("Photo"); }, photo},
        {"a movie", [] { Menu("Add a Movie…"); }, movie},
    };
    Run([&] {
        Click("Show");
        for (const Kind& kind : kinds) {
            Click("New");
            if (!AlertText().empty()) Answer("Don't Save");
            const Pixel empty = PixelAt(Middle("Slot.1"));
            int number = 0;
            const auto addSlide = [&] {
                SelectSlot(++number);
                kind.choose();
                ChooseFile(kind.file);
                EXPECT_EQ(AlertText(), "") << kind.what;
                Rest();
            };
            for (int first = 0; first < 3; ++first) addSlide();
            const HeapGrowth grown = MeasureHeapGrowth(12, addSlide);
            EXPECT_LT(grown.Middle(), 32 * 1024) << "bytes held by the middle slide of " << kind.what;
            EXPECT_LT(grown.Mean(), 64 * 1024) << grown.Total() << " bytes held by 12 slides of " << kind.what;
            EXPECT_EQ(Slots(), std::string(15, kind.file == photo ? 'b' : 'f')) << kind.what;

            // Each shows in its slot, and the first in the show, as a slide read from its file does.
            Do([] { Strip().SetFirstVisible(0); });
            EXPECT_NE(PixelAt(Middle("Slot.1")), empty) << kind.what;
            Click("Play");
            WaitUntil([] { return App().GetCurrentModuleAs<RSlideShowModule>()->GetShownPage() != nullptr; });
            EXPECT_NE(PixelAt(OnCanvas(300, 226)), kPaperWhite) << kind.what;
            PressKey(platform::Key::kEscape);
        }
    });
}

// The empty slots of a show all show the same picture, and most of them the same transition's: each slot had a copy
// of its own, 36 KB, 3.4 MB for the 96 slots of a show while the picker was open.
TEST_F(Scenario, TheEmptySlotsOfAShowShareTheirPictures) {
    if (const char* const why = test::WhyTheHeapIsNotCounted()) GTEST_SKIP() << why;
    if (!test::CountsExactlyWhatIsHeld()) return;
    Run([] {
        Click("Show");
        ASSERT_GT(App().GetCurrentModuleAs<RPicker>()->GetSlotCount(), 40);
        EXPECT_EQ(PixelAt(Middle("Slot.2")), PixelAt(Middle("Slot.3")));
        Rest();
        const std::ptrdiff_t shown = Held();
        Do([] {
            Strip().SetThumbnails(std::vector<Bytes>(App().GetCurrentModuleAs<RPicker>()->GetSlotCount()));
            Strip().SetTransitionPictures({});
        });
        Rest();
        EXPECT_LT(shown - Held(), 64 * 1024) << "bytes that the pictures of the empty slots held";
    });
}

}  // namespace
}  // namespace test
