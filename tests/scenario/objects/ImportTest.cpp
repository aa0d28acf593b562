#include <gtest/gtest.h>

#include <fstream>

#include "Tintora/application/RApplication.h"
#include "Tintora/application/portfolio/RPortfolio.h"
#include "Tintora/document/libraries/RLibrary.h"
#include "Tintora/document/objects/ImportFile.h"
#include "Tintora/document/pages/PageScreen.h"
#include "Tintora/document/pages/RPage.h"
#include "tests/scenario/objects/ObjectSteps.h"
#include "tests/support/Folders.h"
#include "tests/support/Programs.h"
#include "tests/support/scenario/Scenario.h"

namespace test {
namespace {

using namespace Tintora;

std::size_t PageSounds() {
    return Page().GetData().GetExistingObjects(kSoundObject).size();
}

Bytes PageSound() {
    const OwnedHandle data = Page().GetData().GetExistingObjects(kSoundObject).at(0)->CopyData();
    const ByteSpan bytes = data ? memBytes(data) : ByteSpan();
    return {bytes.begin(), bytes.end()};
}

// Sounds made by other programs, in each format that the import dialog lists.
TEST_F(Scenario, SoundsOfEveryListedKindAreAddedToThePage) {
    const std::filesystem::path folder = Home() / "Sounds";
    std::filesystem::create_directories(folder);
    const std::vector<std::pair<std::string, std::vector<std::string>>> kMade = {
        {"sox", {"-n", "-r", "22050", (folder / "hum.aiff").string(), "synth", "1", "sine", "300"}},
        {"sox", {"-n", "-r", "96000", "-c", "2", (folder / "beep.wav").string(), "synth", "1", "square", "500"}},
        {"sox", {"-n", "-r", "8000", (folder / "buzz.au").string(), "synth", "1", "saw", "200"}},
        {"ffmpeg", {"-f", "lavfi", "-i", "sine=d=1", (folder / "tune.mp3").string()}},
        {"ffmpeg", {"-f", "lavfi", "-i", "sine=d=1", (folder / "tune.m4a").string()}},
    };
    for (const auto& [program, arguments] : kMade) ASSERT_EQ(RunProgram(program, arguments).exitStatus, 0);

    Run([&] {
        std::vector<Bytes> heard;
        for (const char* name : {"hum.aiff", "beep.wav", "buzz.au", "tune.mp3", "tune.m4a"}) {
            Menu("Add a Sound…");
            ChooseFile((folder / name).string());
            ASSERT_EQ(PageSounds(), 1U) << "a page has one sound, and a new one takes its place";
            heard.push_back(PageSound());
            if (heard.size() > 1) {
                EXPECT_NE(heard.back(), heard[heard.size() - 2]) << name;
            }
        }
        Click("Undo");
        EXPECT_EQ(PageSound(), heard[3]);
        SaveAs("Noises");
        std::ofstream(Home() / "kept.bin", std::ios::binary)
            .write(reinterpret_cast<const char*>(heard[3].data()), static_cast<std::streamsize>(heard[3].size()));
    });
    Run([&] {
        Menu("Noises.crn");
        ASSERT_EQ(PageSounds(), 1U);
        EXPECT_EQ(PageSound(), ReadFile(Home() / "kept.bin"));
    });
}

TEST_F(Scenario, ADamagedEmptyOrMisnamedSoundIsRefusedWithAnAlertAndThePageStaysAsItWas) {
    const std::filesystem::path folder = Home() / "Sounds";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "empty.wav");
    std::ofstream(folder / "noise.mp3") << std::string(5000, 'x');
    ASSERT_EQ(RunProgram("sox", {"-n", (folder / "cut.wav").string(), "synth", "1", "sine", "300"}).exitStatus, 0);
    std::filesystem::resize_file(folder / "cut.wav", 30);
    ASSERT_EQ(RunProgram("convert", {"-size", "20x20", "xc:red", "png:" + (folder / "red.wav").string()}).exitStatus,
              0);

    Run([&] {
        for (const char* name : {"empty.wav", "noise.mp3", "cut.wav", "red.wav"}) {
            Menu("Add a Sound…");
            ChooseFile((folder / name).string());
            EXPECT_NE(AlertText(), "") << name;
            Answer("OK");
            EXPECT_EQ(PageSounds(), 0U) << name;
        }
        EXPECT_FALSE(Page().GetData().IsModified());
    });
}

TEST_F(Scenario, AnAnimationFileIsAddedFromTheFileMenuAndADamagedOneIsRefused) {
    WriteFile(Home() / "Toons" / "hop.swf", FlashFile(10));
    Bytes cut = FlashFile(10);
    cut.resize(cut.size() / 2);
    WriteFile(Home() / "Toons" / "cut.swf", cut);
    WriteFile(Home() / "Toons" / "empty.swf", "");
    const auto animations = [] { return Page().GetData().GetExistingObjects(kFlashObject).size(); };
    Run([&] {
        for (const char* name : {"cut.swf", "empty.swf"}) {
            Menu("Add an Animation…");
            ChooseFile((Home() / "Toons" / name).string());
            EXPECT_NE(AlertText(), "") << name;
            Answer("OK");
        }
        EXPECT_EQ(animations(), 0U);
        EXPECT_FALSE(Page().GetData().IsModified());

        Menu("Add an Animation…");
        ChooseFile((Home() / "Toons" / "hop.swf").string());
        EXPECT_EQ(AlertText(), "");
        ASSERT_EQ(animations(), 1U);
        EXPECT_TRUE(Sticker().IsPlayable());
        Click("Undo");
        EXPECT_EQ(animations(), 0U);
    });
}

// The import command takes these kinds as pictures, so none of them may come to nothing.
TEST_F(Scenario, APictureOfEachImportedKindWaitsInAFrameAndADamagedOneIsRefused) {
    const std::filesystem::path folder = Home() / "Pictures";
    std::filesystem::create_directories(folder);
    const std::vector<std::pair<std::string, FourCC>> kMade = {
        {"png", "PNGf"_cc}, {"tiff", "TIFF"_cc}, {"psd", "PSD "_cc}, {"sgi", ".SGI"_cc}, {"tga", "TPIC"_cc}};
    for (const auto& [extension, type] : kMade) {
        const std::string file = (folder / ("red." + extension)).string();
        ASSERT_EQ(RunProgram("convert", {"-size", "40x30", "xc:red", extension + ":" + file}).exitStatus, 0);
    }
    std::ofstream(folder / "torn.png") << std::string(300, 'x');

    Run([&] {
        for (const auto& [extension, type] : kMade) {
            Status status = kFileFailed;
            Do([&] { status = ImportFile(tFilePath((folder / ("red." + extension)).string()), type, false); });
            EXPECT_EQ(status, kNoError) << extension;
            EXPECT_TRUE(CanClick("Frame")) << extension;
            PressKey(platform::Key::kDelete);
        }
        Status status = kNoError;
        Do([&] { status = ImportFile(tFilePath((folder / "torn.png").string()), "PNGf"_cc, false); });
        EXPECT_NE(AlertText(), "");
        Answer("OK");
        EXPECT_NE(status, kNoError);
        EXPECT_FALSE(CanClick("Frame"));
        EXPECT_FALSE(Page().GetData().IsModified());

        // A page that is not on the easel takes the picture as its painting.
        const std::unique_ptr<RPage> other = RPage::CreateUntitled(tFilePath(Home().string()));
        ASSERT_TRUE(other);
        Do([&] { status = ImportFile(tFilePath((folder / "red.tga").string()), "TPIC"_cc, false, other.get()); });
        EXPECT_EQ(status, kNoError);
        EXPECT_TRUE(other->IsModified());
        const RPageObject* painting = other->GetData().GetPageBitmap();
        ASSERT_NE(painting, nullptr);
        EXPECT_EQ(painting->GetRect().GetSize(), PageScreen::CanvasRect().GetSize());
        EXPECT_FALSE(Page().GetData().IsModified());
    });
}

}  // namespace
}  // namespace test
