#include <gtest/gtest.h>

#include "Tintora/Sources/Interface/widgets/InterfaceSound.h"
#include "Tintora/Sources/Utility/ResourceLoading.h"
#include "Tintora/Sources/vDriver/images/ImageBlocks.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "tests/scenario/objects/ObjectSteps.h"
#include "tests/scenario/text/TextSteps.h"
#include "tests/support/scenario/Scenario.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using namespace Tintora;

// What the window shows and what is waiting to be shown.
struct ScreenState {
    Bytes frame;
    std::vector<Rect> damage;
    bool operator==(const ScreenState&) const = default;
};

ScreenState LookAtScreen() {
    const Rect all = gDriver->screenRect;
    const OwnedHandle shot = CapturePortRectToBitmap(gDriver->screenPort, &all, Rect::OfSize(all.GetSize()));
    const ByteSpan bytes = memBytes(shot);
    return {Bytes(bytes.begin(), bytes.end()), gDriver->pendingDirty};
}

// A painting with a sticker, a text and a sound, saved as "Busy" and then as "Again", which stays on the easel.
void MakeBusyPicture() {
    DrawMark();
    DrawMark(200);
    StartText("Hello there");
    Click("Draw");
    Place(250, 150, 10);
    Do([] {
        const Bytes data = LoadResourceHandle(kSoundObject, static_cast<int>(InterfaceSound::kFlattened));
        FindEaselCanvas()->InsertObject(*Item(kSoundObject, data));
    });
    ShowFrames();
    SaveAs("Busy");
    SaveAs("Again");
}

TEST_F(Scenario, APageIsSavedWithoutDrawingOnTheScreen) {
    Run([] {
        MakeBusyPicture();
        for (const std::string screen : {"Paint", "Show"}) {
            SCOPED_TRACE(screen);
            Click(screen);
            Do([&] {
                RPage page(tFilePath(PicturesOf() / "Busy.crn"));
                ASSERT_EQ(page.GetData().LoadAll(), kNoError);
                page.GetData().SetModified(true);
                const ScreenState before = LookAtScreen();
                EXPECT_EQ(page.Save(tFilePath(PicturesOf() / (screen + ".crn")), false, false), kNoError);
                EXPECT_TRUE(LookAtScreen() == before);
            });
        }
    });
}

// The easel hands its page the painting that the child sees; a page away from the easel takes its own from its file.
TEST_F(Scenario, APictureSavedOnTheEaselAndAwayFromItIsTheSameFile) {
    Run([] {
        MakeBusyPicture();
        Click("Show");
        Do([] {
            RPage page(tFilePath(PicturesOf() / "Busy.crn"));
            ASSERT_EQ(page.GetData().LoadAll(), kNoError);
            page.GetData().SetModified(true);
            EXPECT_EQ(page.Save(tFilePath(PicturesOf() / "Away.crn"), false, false), kNoError);
        });
        const Bytes onEasel = ReadFile(PicturesOf() / "Busy.crn");
        EXPECT_EQ(ReadFile(PicturesOf() / "Again.crn"), onEasel);
        EXPECT_EQ(ReadFile(PicturesOf() / "Away.crn"), onEasel);
    });
}

}  // namespace
}  // namespace test
