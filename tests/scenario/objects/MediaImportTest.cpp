/*
 * Checks the reading of media files one level below the menus: which kind of object a file type
 * stands for, and what ImportMediaFile gives back as status, media, size and words. ReadMedia
 * gathers these results in a Read, and SecondsOf decodes the sound in it to measure its length.
 * The files are made by other programs or altered by hand, so that type, name and contents can
 * disagree. The protected song goes through ImportFile instead, as its refusal is looked for in an
 * alert.
 */
#include <gmock/gmock.h>

#include <unistd.h>

#include "Tintora/Sources/vDriver/images/ImageBlocks.h"
#include "Tintora/document/files/RFile.h"
#include "Tintora/document/objects/ImportFile.h"
#include "Tintora/document/objects/MediaImport.h"
#include "Tintora/export/movies/MovieComponents.h"
#include "platform/base/Value.h"
#include "tests/scenario/objects/ObjectSteps.h"
#include "tests/support/Folders.h"
#include "tests/support/Programs.h"
#include "tests/support/scenario/EngineSounds.h"
#include "tests/support/scenario/Scenario.h"

namespace test {
namespace {

using namespace Tintora;
using testing::HasSubstr;

// The movable flag matters to pictures alone in this table: a sound and an animation keep their
// kind with the flag set. An unknown type and a type of 0 both give kNotImportable.
TEST(MediaImport, EachFileTypeGivesItsKindAndAPictureCanBeMovable) {
    const std::vector<std::tuple<FourCC, bool, FourCC>> kKinds = {
        {"PNGf"_cc, true, kMovableBitmapObject}, {"TPIC"_cc, false, kBitmapObject}, {"MPG3"_cc, true, kSoundObject},
        {"RMAP"_cc, false, kSoundObject},        {"mpg4"_cc, false, kMovieObject},  {"SWFL"_cc, true, kFlashObject},
        {"TEXT"_cc, false, kNotImportable},      {0, false, kNotImportable},
    };
    for (const auto& [type, movable, kind] : kKinds)
        EXPECT_EQ(GetResourceKindForFileType(type, movable), kind) << type << movable;
}

// What one call of ImportMediaFile leaves behind. No media together with kNoError is a possible
// outcome, so tests look at both.
struct Read {
    Status status = kNoError;
    std::optional<ImportedMedia> media;
    Rect rect;
    std::uint32_t size = 0;
    std::string text;
};

// Reads a file inside Do and returns after the call has filled everything in. A type of 0 means
// that the file has none, and null options leave the sound whole.
Read ReadMedia(const std::filesystem::path& path, FourCC type, const platform::Value* options = nullptr) {
    Read read;
    tString text;
    Do([&] {
        read.status =
            ImportMediaFile(read.media, type, RFile(tFilePath(path.string())), read.rect, read.size, &text, options);
    });
    // Copied into a std::string, as the tString ends with this function.
    read.text = text.cString();
    return read;
}

// A file that gave no media or a sound that does not decode counts as 0 seconds, so a comparison
// with a real length fails instead of reading through nothing.
double SecondsOf(const Read& read) {
    if (!read.media) return 0;
    const DecodedEngineSound sound = DecodeEngineSound(read.media->data);
    return sound.samples ? sound.samples->GetDuration() : 0;
}

// A file without a type is read by the end of its name; the type, when there is one, decides alone.
TEST_F(Scenario, AFileIsReadByItsTypeOrElseByItsNamesEnd) {
    const std::filesystem::path folder = Home() / "Things";
    std::filesystem::create_directories(folder);
    ASSERT_EQ(RunProgram("convert", {"-size", "40x30", "xc:red", "jpg:" + (folder / "RED.JPG").string()}).exitStatus,
              0);
    ASSERT_EQ(
        RunProgram("sox", {"-n", "-r", "22050", (folder / "hum.wav").string(), "synth", "2", "sine", "300"}).exitStatus,
        0);
    // The same bytes under a name that says text: what differs between reading hum.wav and hum.txt
    // can come from the name alone.
    std::filesystem::copy_file(folder / "hum.wav", folder / "hum.txt");
    ASSERT_EQ(RunProgram("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "sine=d=1", "-c:a", "pcm_f32le",
                                    (folder / "float.wav").string()})
                  .exitStatus,
              0);
    WriteFile(folder / "clip.mov", "not looked at");
    // A song of a shop that locks its songs: its sound is marked as protected.
    ASSERT_EQ(RunProgram("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "sine=d=1", (folder / "song.m4a").string()})
                  .exitStatus,
              0);
    Bytes song = ReadFile(folder / "song.m4a");
    // A view into song, so song must keep its size while the view is in use.
    const std::string_view bytes(reinterpret_cast<const char*>(song.data()), song.size());
    // The search starts at stsd, the table that describes the samples, so that an earlier mp4a
    // elsewhere is not taken. If stsd is missing, the search starts at npos and finds nothing,
    // which the next line catches.
    const std::size_t entry = bytes.find("mp4a", bytes.find("stsd"));
    ASSERT_NE(entry, std::string_view::npos);
    // Both words have four letters, so the lengths that the file records stay right and the mark
    // is the one change.
    std::ranges::copy(std::string_view("drms"), song.begin() + static_cast<std::ptrdiff_t>(entry));
    WriteFile(folder / "locked.m4a", song);

    Run([&] {
        const Read picture = ReadMedia(folder / "RED.JPG", 0);
        // The name ends in capital letters and no type is given, so the ending is matched whatever
        // its case.
        ASSERT_TRUE(picture.media && picture.media->bitmap);
        EXPECT_EQ(picture.rect, Rect::OfSize({40, 30}));

        // The engine's converter takes no floating-point samples, and says so by name.
        const Read floating = ReadMedia(folder / "float.wav", 0);
        EXPECT_FALSE(floating.media);
        EXPECT_THAT(floating.text, HasSubstr("“float.wav” can't be added"));

        // No reader takes a movie by its name alone: a notice, and nothing to tell afterwards.
        const Read movie = ReadMedia(folder / "clip.mov", 0);
        EXPECT_NE(AlertText(), "");
        Answer("OK");
        EXPECT_EQ(movie.status, kNoError);
        EXPECT_FALSE(movie.media);

        // Unlike the movie, an ending that stands for nothing importable is passed over without a
        // notice.
        const Read text = ReadMedia(folder / "hum.txt", 0);
        EXPECT_EQ(AlertText(), "");
        EXPECT_FALSE(text.media);

        // The same file as before, now with a type: the sound is read although the name still says
        // text.
        const Read typed = ReadMedia(folder / "hum.txt", "WAVE"_cc);
        EXPECT_NEAR(SecondsOf(typed), 2, 0.05);
        EXPECT_EQ(typed.size, typed.media->data.size());

        // The music panel's options keep only a part of the song.
        const platform::Value half(
            platform::Value::Dictionary{{"kStartTimePercentKey", 0.5}, {"kFadeOutStartPercentKey", 0.9}});
        EXPECT_NEAR(SecondsOf(ReadMedia(folder / "hum.wav", "WAVE"_cc, &half)), 1, 0.05);

        // The status is dropped on purpose, as this check is about the words the child reads.
        Do([&] { static_cast<void>(ImportFile(tFilePath((folder / "locked.m4a").string()), "M4P "_cc, false)); });
        EXPECT_THAT(AlertText(), HasSubstr("password"));
        Answer("OK");

        // Root reads files whatever their permissions, so the check would fail there for no fault
        // of the import. It stands last because hum.wav cannot be read after it.
        if (getuid() != 0) {
            std::filesystem::permissions(folder / "hum.wav", std::filesystem::perms::none);
            EXPECT_THAT(ReadMedia(folder / "hum.wav", 0).text, HasSubstr("locked"));
        }
    });
}

}  // namespace
}  // namespace test
