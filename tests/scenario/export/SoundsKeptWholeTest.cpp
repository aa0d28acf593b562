#include <gtest/gtest.h>

#include "Tintora/document/dialogs/ExportFormats.h"
#include "Tintora/document/objects/ImportFile.h"
#include "Tintora/document/objects/PageObjectTypes.h"
#include "Tintora/document/pages/PageScreen.h"
#include "Tintora/document/pages/RPage.h"
#include "platform/base/BigEndian.h"
#include "platform/base/Value.h"
#include "platform/dialogs/FileDialog.h"
#include "tests/scenario/easel/EaselSteps.h"
#include "tests/support/Folders.h"
#include "tests/support/Programs.h"
#include "tests/support/SoundFiles.h"
#include "tests/support/scenario/EngineSounds.h"
#include "tests/support/scenario/Scenario.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using namespace Tintora;

constexpr int kFlashItem = 7;
constexpr int kMovieItem = 8;

Bytes PageSound() {
    const auto sounds = Page().GetData().GetExistingObjects(kSoundObject);
    if (sounds.size() != 1) return {};
    const OwnedHandle data = sounds.front()->CopyData();
    const ByteSpan bytes = data ? memBytes(data) : ByteSpan();
    return {bytes.begin(), bytes.end()};
}

void Export(int item, const fs::path& file) {
    Menu("Export…");
    Do([item] { platform::FileDialog::Front()->Operate(kExportFormatItem, item); });
    ChooseFile(file);
}

// The sample counts of the sounds that a Flash movie defines, read from its tags.
std::vector<std::uint32_t> FlashSoundSamples(const fs::path& movie) {
    const Bytes file = ReadFile(movie);
    std::vector<std::uint32_t> counts;
    if (file.size() < 21 || file[0] != 'F') return counts;
    // After the signature, version, length, frame rectangle (of 5 + 4 x n bits), rate and count.
    const std::size_t bits = file[8] >> 3;
    std::size_t at = 8 + (5 + 4 * bits + 7) / 8 + 4;
    while (at + 2 <= file.size()) {
        const std::uint32_t head = file[at] | file[at + 1] << 8;
        std::size_t length = head & 0x3F;
        at += 2;
        if (length == 0x3F && at + 4 <= file.size()) {
            length = file[at] | file[at + 1] << 8 | file[at + 2] << 16 | static_cast<std::uint32_t>(file[at + 3]) << 24;
            at += 4;
        }
        // DefineSound: id, format, then the count of samples.
        if (head >> 6 == 14 && at + 7 <= file.size())
            counts.push_back(file[at + 3] | file[at + 4] << 8 | file[at + 5] << 16 |
                             static_cast<std::uint32_t>(file[at + 6]) << 24);
        at += length;
    }
    return counts;
}

// Every sound a child adds to a page keeps all its frames: stored on the page, saved and opened again, in the page's
// Flash movie and in its movie.
TEST_F(Scenario, EveryFrameOfASoundAddedToAPageIsKeptInThePageItsFileAndItsMovies) {
    Run([&] {
        for (const SoundFileShape& shape : SoundFileShapes()) {
            SCOPED_TRACE(Describe(shape));
            const std::string name = std::to_string(shape.frames) + "-" + std::to_string(shape.channels) + "-" +
                                     std::to_string(shape.bits) + "-" + std::to_string(shape.rate) +
                                     (shape.looped ? "-looped" : "");
            const fs::path source = Home() / (name + "." + shape.container);
            MakeSoundFile(source, shape);
            const std::vector<float> heard = ReadSounds({source}).at(0).samples;
            // The engine keeps 11025, 22050 or 44100 Hz; a sound at twice the highest is kept at half its frames.
            const bool resampled = shape.rate > 44100;
            const auto frames = static_cast<std::uint32_t>(resampled ? shape.frames / 2 : shape.frames);
            const std::uint32_t rate = std::min(shape.rate, 44100);
            const platform::Value options(
                platform::Value::Dictionary{{"kIsSoundLoopedKey", platform::Value(shape.looped)}});

            Click("New");
            Do([&] {
                EXPECT_EQ(ImportFile(tFilePath(source.string()), shape.container[0] == 'w' ? "WAVE"_cc : "AIFF"_cc,
                                     false, nullptr, PictureLayout::kCenter, false, &options),
                          kNoError);
            });
            const Bytes stored = PageSound();
            ASSERT_GT(stored.size(), 48U);
            // The layout of the engine's sound, with C channels and F frames.
            platform::BigEndianReader read(stored);
            const auto c = static_cast<std::uint32_t>(shape.channels);
            const std::uint32_t a = shape.looped ? 8 * c + 12 : 4 * c + 8;
            const std::uint32_t e = c == 1 ? (frames + 1) / 2 : frames;
            read.Seek(4);
            EXPECT_EQ(read.U32(), 2 * a + e + 68) << "T";
            read.Seek(16);
            EXPECT_EQ(read.U32(), a) << "A";
            read.Seek(24 + a);
            EXPECT_EQ(read.U32(), a + 20 + e) << "D";
            EXPECT_EQ(read.U16(), rate);
            EXPECT_EQ(read.U32(), frames) << "F";
            read.Seek(38 + a);
            EXPECT_EQ(read.U16(), shape.looped ? 0xFFFF : 0);
            read.Seek(44 + a);
            EXPECT_EQ(read.U32(), shape.looped ? frames - 1 : 0) << "loop end";
            EXPECT_EQ(stored.size(), 2 * a + e + 68);
            // As the engine plays it: every frame, each near the source's once the encoder has found its step.
            const DecodedEngineSound played = DecodeEngineSound(stored);
            ASSERT_TRUE(played.samples);
            ASSERT_EQ(played.samples->samples.size(), std::size_t{frames} * c);
            if (!resampled) {
                double worst = 0;
                for (std::size_t i = 64 * c; i < heard.size(); ++i)
                    worst = std::max(worst, static_cast<double>(std::abs(played.samples->samples[i] - heard[i])));
                EXPECT_LE(worst, 0.05);
            }

            Menu("Save As…");
            ChooseFile(Home() / name);
            Click("New");
            Menu(name + ".crn");
            EXPECT_EQ(PageSound(), stored) << "as it was saved";

            Export(kFlashItem, Home() / name);
            EXPECT_EQ(AlertText(), "");
            EXPECT_EQ(FlashSoundSamples(Home() / (name + ".swf")), std::vector<std::uint32_t>{frames});

            Export(kMovieItem, Home() / name);
            EXPECT_EQ(AlertText(), "");
            // The movie lasts as long as the sound, in whole frames (a still page when the sound is shorter than a
            // millisecond), and its sound track as long as its pictures.
            const std::string probed =
                RunProgram("ffprobe", {"-v", "error", "-show_entries", "stream=codec_type,duration", "-of", "csv=p=0",
                                       (Home() / (name + ".mov")).string()})
                    .output;
            const auto video = probed.find("video,"), audio = probed.find("audio,");
            ASSERT_NE(video, std::string::npos) << probed;
            ASSERT_NE(audio, std::string::npos) << probed;
            const double pictures = std::stod(probed.substr(video + 6)), sound = std::stod(probed.substr(audio + 6));
            EXPECT_EQ(sound, pictures);
            EXPECT_GE(pictures, static_cast<double>(frames) / rate - 0.001);
        }
    });
}

}  // namespace
}  // namespace test
