/*
 * Exports pages as Flash movies and checks the files in three ways: by reading their bytes, by
 * having FFmpeg decode them and by adding them back to a page as animations. ReadFlashHeader finds
 * where the tags begin, and ReadTags lists them from there. The readers are separate from the
 * program's own code, so a mistake in the export is not hidden by the same mistake in reading. The
 * other tests cover an object that cannot be exported and movies nested in movies.
 */
#include "Tintora/document/dialogs/ExportFormats.h"
#include "platform/dialogs/FileDialog.h"
#include "platform/graphics/PictureCodecs.h"
#include "tests/scenario/export/ExportSteps.h"
#include "tests/scenario/objects/ObjectSteps.h"
#include "tests/support/Folders.h"
#include "tests/support/Programs.h"
#include "tests/support/Sounds.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr int kFlashItem = 7;

// The header of a Flash file, read bit by bit as the format lays it out.
struct FlashHeader {
    std::string signature;
    int version = 0;
    // Of the whole file in bytes, header included.
    std::uint32_t length = 0;
    int width = 0, height = 0;  // In twips.
    double frameRate = 0;
    int frameCount = 0;
    // Depends on the file, as the frame rectangle before it has no fixed size.
    std::size_t tagsStart = 0;
};

// A file under 21 bytes gives an empty header, whose signature then fails the test. For a page 600
// wide, 12000 twips need 15 bits with the sign, so the rectangle takes 5 + 4 * 15 = 65 bits or
// nine bytes, and the header is 8 + 9 + 4 = 21 bytes.
FlashHeader ReadFlashHeader(const Bytes& file) {
    FlashHeader header;
    if (file.size() < 21) return header;
    header.signature.assign(file.begin(), file.begin() + 3);
    header.version = file[3];
    // The lowest byte comes first. The top byte is made unsigned before the shift, as it could
    // otherwise reach the sign bit of an int.
    header.length = file[4] | file[5] << 8 | file[6] << 16 | static_cast<std::uint32_t>(file[7]) << 24;
    std::size_t bit = 8 * 8;
    // Takes the highest bit of each byte first and moves the shared position on, so each call
    // continues where the last one stopped.
    const auto bits = [&](int count) {
        std::int64_t value = 0;
        for (int i = 0; i < count; ++i, ++bit) value = value << 1 | (file[bit / 8] >> (7 - bit % 8) & 1);
        return value;
    };
    const int size = static_cast<int>(bits(5));
    // The order of these four is the order in the file. Declarations in one statement are
    // initialized from left to right, so the reads cannot change places.
    const std::int64_t xmin = bits(size), xmax = bits(size), ymin = bits(size), ymax = bits(size);
    header.width = static_cast<int>(xmax - xmin);
    header.height = static_cast<int>(ymax - ymin);
    // The fields after the rectangle start on a whole byte. After 64 + 65 = 129 bits, that is byte
    // 17.
    const std::size_t next = (bit + 7) / 8;
    // Fixed point with the fraction in the first byte: 0 and 12 make 12.0 frames a second.
    header.frameRate = file[next + 1] + file[next] / 256.0;
    header.frameCount = file[next + 2] | file[next + 3] << 8;
    header.tagsStart = next + 4;
    return header;
}

struct FlashTag {
    int code = 0;
    std::size_t start = 0;  // Of the body.
    std::size_t length = 0;
};

// Lists only the outermost tags: a sprite is one entry, and the tags within its body are skipped
// with it. Reading stops after the end tag, code 0, or when there is no room for another tag.
std::vector<FlashTag> ReadTags(const Bytes& file, std::size_t position) {
    std::vector<FlashTag> tags;
    while (position + 2 <= file.size()) {
        // The low six bits are the length and the rest is the code. The bytes 43 02 in hexadecimal
        // give 0x243, which is code 9 with a body of 3 bytes.
        const int word = file[position] | file[position + 1] << 8;
        std::size_t length = word & 0x3F;
        position += 2;
        // This length is a mark that the real one follows in four bytes, so a body of 63 bytes or
        // more needs the long form.
        if (length == 0x3F) {
            length = file[position] | file[position + 1] << 8 | file[position + 2] << 16 |
                     static_cast<std::size_t>(file[position + 3]) << 24;
            position += 4;
        }
        tags.push_back({word >> 6, position, length});
        position += length;
        if (tags.back().code == 0) break;
    }
    return tags;
}

using ExportingFlash = Scenario;

TEST_F(ExportingFlash, APageBecomesAOneFrameMovieWithItsPictureAndItsStickers) {
    Run([&] {
        DrawTwoMarks();
        Place(300, 200);
        Place(100, 300);
        const Bytes sound = Tone(22050, 22050).Build();
        Do([&] { Tintora::FindEaselCanvas()->InsertObject(*Item(Tintora::kSoundObject, sound)); });
        Menu("Export…");
        Do([] { platform::FileDialog::Front()->Operate(Tintora::kExportFormatItem, kFlashItem); });
        ChooseFile(Home() / "Sun");
        EXPECT_EQ(AlertText(), "");

        const fs::path file = Home() / "Sun.swf";
        const Bytes movie = ReadFile(file);
        const FlashHeader header = ReadFlashHeader(movie);
        EXPECT_EQ(header.signature, "FWS");
        EXPECT_EQ(header.version, 3);
        EXPECT_EQ(header.length, movie.size());
        // A twip is a twentieth of a pixel.
        EXPECT_EQ(header.width, 600 * 20);
        EXPECT_EQ(header.height, 452 * 20);
        EXPECT_EQ(header.frameRate, 12);
        EXPECT_EQ(header.frameCount, 1);

        // The background, the picture and two sprites placed over it, in the page's order, then the one frame.
        std::vector<int> codes, depths;
        for (const FlashTag& tag : ReadTags(movie, header.tagsStart)) {
            codes.push_back(tag.code);
            // PlaceObject gives its depth after the character's id.
            if (tag.code == 4) depths.push_back(movie[tag.start + 2] | movie[tag.start + 3] << 8);
        }
        EXPECT_EQ(codes.front(), 9);
        EXPECT_EQ(std::ranges::count(codes, 39), 2) << "sprites";
        EXPECT_EQ(std::ranges::count(codes, 14), 1) << "the sound's definition";
        EXPECT_EQ(std::ranges::count(codes, 15), 1) << "the sound starting with the frame";
        // The picture lies at the bottom and the two stickers above it, in the order in which they
        // were placed.
        EXPECT_THAT(depths, testing::ElementsAre(0, 1, 2));
        // The one frame is shown and the file ends; anything placed after that would never be
        // seen.
        EXPECT_THAT(std::vector(codes.end() - 2, codes.end()), testing::ElementsAre(1, 0));

        // FFmpeg finds the picture: the painting without the stickers, which play on their own.
        const ProgramResult probe = RunProgram("ffprobe", {"-v", "error", "-show_streams", file.string()});
        EXPECT_THAT(probe.output, HasSubstr("width=600\nheight=452"));
        const fs::path frame = Home() / "frame.png";
        EXPECT_EQ(
            RunProgram("ffmpeg", {"-v", "error", "-i", file.string(), "-frames:v", "1", frame.string()}).exitStatus, 0);
        platform::DecodedPicture picture;
        ASSERT_EQ(platform::DecodePicture(ReadFile(frame), picture), 0);
        const auto dark = [&](int x, int y) {
            return RgbOf(picture.image.View().At(x, y)) != 0xFFFFFF && RedOf(picture.image.View().At(x, y)) < 200;
        };
        EXPECT_TRUE(dark(70, 30));
        EXPECT_TRUE(dark(530, 420));
        // The point lies within the first sticker, placed at (300, 200), so a picture with the
        // stickers painted in would be dark here.
        EXPECT_FALSE(dark(350, 250)) << "a sticker is no part of the picture";
    });
}

TEST_F(ExportingFlash, AnObjectThatCannotBeCarriedOverGivesOneAlertAndKeepsTheOldFile) {
    Run([&] {
        DrawTwoMarks();
        const std::string junk = "no sound at all";
        Do([&] {
            Tintora::FindEaselCanvas()->InsertObject(
                *Item(Tintora::kSoundObject, {reinterpret_cast<const std::uint8_t*>(junk.data()), junk.size()}),
                OnCanvas(10, 10));
        });
        // Makes sure that the page did accept the junk. Otherwise the export would have nothing to
        // fail on.
        ASSERT_FALSE(Page().GetData().GetExistingObjects(Tintora::kSoundObject).empty());
        const fs::path file = Home() / "Sun.swf";
        WriteFile(file, "old");
        Menu("Export…");
        Do([] { platform::FileDialog::Front()->Operate(Tintora::kExportFormatItem, kFlashItem); });
        ChooseFile(Home() / "Sun");
        Answer("Replace");
        EXPECT_THAT(AlertText(), HasSubstr("not enough memory for export"));
        // Checked while the alert is still up and again after it is closed: even with Replace
        // chosen, a failed export must not touch the file.
        EXPECT_EQ(AsText(ReadFile(file)), "old");
        Answer("OK");
        EXPECT_EQ(AlertText(), "");
        EXPECT_EQ(AsText(ReadFile(file)), "old");
    });
}

// A page's own export, added back as an animation, shows the toons that play within it as sprites and plays them; so do
// its export in turn, where they sit a sprite deeper, and a movie from elsewhere with its drawing in a sprite.
TEST_F(ExportingFlash, AnAnimationWhoseToonsAreSpritesShowsThemAndPlays) {
    WriteFile(Home() / "Sprite.swf", ToonInASprite());

    const auto animations = [] { return Page().GetData().GetExistingObjects(Tintora::kFlashObject).size(); };
    const auto exportPage = [&](const char* name) {
        Menu("Export…");
        Do([] { platform::FileDialog::Front()->Operate(Tintora::kExportFormatItem, kFlashItem); });
        ChooseFile(Home() / name);
        EXPECT_EQ(AlertText(), "");
    };
    Run([&] {
        Place(100, 100, 10);
        exportPage("Page");
        // Empties the page again, so that what is seen below comes from the added movie and not
        // from the original toon.
        Click("Undo");
        ASSERT_EQ(animations(), 0U);
        // The order matters. Again.swf does not exist at first; it is exported during the first
        // round, from the page that holds Page.swf, which puts the toon one sprite deeper.
        for (const char* name : {"Page.swf", "Again.swf", "Sprite.swf"}) {
            SCOPED_TRACE(name);
            Menu("Add an Animation…");
            ChooseFile((Home() / name).string());
            ASSERT_EQ(AlertText(), "");
            ASSERT_EQ(animations(), 1U);
            // The colors are those of the movie at rest, so any playing that starts when it is
            // added has to be over.
            WaitUntil([] { return !Sticker().IsPlaying(); });
            // The toon at its first frame: blue, with the red quarter in its top left corner.
            EXPECT_EQ(ColorAt(102, 110), kRed);
            EXPECT_EQ(ColorAt(150, 180), kBlue);
            EXPECT_EQ(ColorAt(190, 110), kBlue);
            ASSERT_TRUE(CanClick("Play"));
            Click("Play");
            // The top right corner is blue at rest, so red there shows that the toon within the
            // sprite moves too.
            WaitUntil([] { return ColorAt(190, 110) == kRed; });
            WaitUntil([] { return !Tintora::FindEasel()->IsPlaying(); });
            EXPECT_EQ(ColorAt(102, 110), kRed) << "a pass ends where the toon began";
            EXPECT_TRUE(CanClick("Play"));
            // Has to come before the undo, while the animation is still on the page.
            if (std::string_view(name) == "Page.swf") exportPage("Again");
            Click("Undo");
            ASSERT_EQ(animations(), 0U);
        }
    });
}

}  // namespace
}  // namespace test
