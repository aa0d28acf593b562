/*
 * Takes sounds, animations, pictures and a PDF through the import, by the menus and file dialog or
 * by calling ImportFile and InsertObject directly, and looks at what lands on the page. Test files
 * are made in the test's home folder first, many of them by sox, ffmpeg or convert, and the steps
 * inside Run then use them. PageSound and Hear read a stored sound back as bytes and as measured
 * rate, length and pitch, so that a test can tell which sound the page holds. Refusals are checked
 * by the alert, the count of objects and the page's modified flag.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "Tintora/application/RApplication.h"
#include "Tintora/application/portfolio/RPortfolio.h"
#include "Tintora/document/libraries/RLibrary.h"
#include "Tintora/document/objects/ImportFile.h"
#include "Tintora/document/pages/PageScreen.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/easel/RCanvas.h"
#include "Tintora/export/movies/MovieComponents.h"
#include "platform/base/Value.h"
#include "platform/files/Folders.h"
#include "tests/scenario/libraries/LibrarySteps.h"
#include "tests/scenario/objects/ObjectSteps.h"
#include "tests/support/Folders.h"
#include "tests/support/Programs.h"
#include "tests/support/scenario/EngineSounds.h"
#include "tests/support/scenario/Scenario.h"

namespace test {
namespace {

using namespace Tintora;

std::size_t PageSounds() {
    return Page().GetData().GetExistingObjects(kSoundObject).size();
}

// The bytes of the page's first sound, copied out so that they outlast the object. at(0) throws on
// a page without a sound, so callers make sure of one first; a null handle gives no bytes.
Bytes PageSound() {
    const OwnedHandle data = Page().GetData().GetExistingObjects(kSoundObject).at(0)->CopyData();
    const ByteSpan bytes = data ? memBytes(data) : ByteSpan();
    return {bytes.begin(), bytes.end()};
}

// A default one, all zeros, is what Hear gives for a sound it does not accept, so the comparisons
// of rate and length then fail.
struct HeardSound {
    int rate = 0;
    int channels = 0;
    double seconds = 0;
    double pitch = 0;  // From the rises through zero of the first channel.
};

// A stored sound as the engine plays it, which must be its compressed form, whatever the file was.
HeardSound Hear(ByteSpan stored) {
    constexpr std::size_t kAdpcmSizeAt = 16;
    constexpr std::size_t kDataHeadAt = 20;
    constexpr std::size_t kCompressionAt = kDataHeadAt + 16;
    // The two bytes after kCompressionAt are the last that a sound with an empty ADPC part must
    // have, so 38 bytes are the least. This has to come before the reads below, which index
    // without a check.
    if (stored.size() < kCompressionAt + 2 || std::string(stored.begin() + 12, stored.begin() + 16) != "ADPC")
        return {};
    // The high byte comes first. Bytes 0x00 and 0x32 give 50, which puts the compression field at
    // 36 + 50 = 86 and the byte that must be 1 at 87, so the sound needs 88 bytes.
    const std::size_t adpcm = stored[kAdpcmSizeAt + 2] << 8 | stored[kAdpcmSizeAt + 3];
    if (stored.size() < kCompressionAt + adpcm + 2 || stored[kCompressionAt + adpcm + 1] != 1) return {};
    const DecodedEngineSound decoded = DecodeEngineSound(stored);
    if (!decoded.samples) return {};
    const platform::SoundSamples& sound = *decoded.samples;
    // A rise counts when the wave has been under -0.02 and then passes 0.02, so small noise around
    // zero is not taken for extra periods.
    constexpr float kHysteresis = 0.02F;
    // Over the span between the first and last rise, so that an encoder's silent padding does not count.
    int rises = 0;
    std::size_t first = 0;
    std::size_t last = 0;
    bool below = false;
    // Samples of the channels lie side by side, so a step of one frame stays on the first channel.
    for (std::size_t at = 0; at < sound.samples.size(); at += sound.channels) {
        if (sound.samples[at] < -kHysteresis) below = true;
        if (below && sound.samples[at] > kHysteresis) {
            // The first rise marks the start of the span and counts as one, though no period has
            // ended there yet.
            if (rises++ == 0) first = at;
            last = at;
            below = false;
        }
    }
    // Indexes count samples of all channels, hence the division. Rises at 100, 200 and 300 in a
    // stereo sound of 44100 are 100 frames from first to last and hold two periods, which gives
    // 882 a second. With fewer than two rises the span is 0, and the pitch stays 0 instead of
    // being divided by it.
    const double span = static_cast<double>(last - first) / sound.channels / sound.sampleRate;
    return {sound.sampleRate, sound.channels, sound.GetDuration(), span > 0 ? (rises - 1) / span : 0};
}

// Sounds made by other programs, in each format that the import dialog lists.
TEST_F(Scenario, SoundsOfEveryListedKindAreAddedToThePage) {
    const std::filesystem::path folder = Home() / "Sounds";
    std::filesystem::create_directories(folder);
    // The -n of sox stands for no input file, and lavfi is ffmpeg's source of generated sound, so
    // the test needs no recordings. Pitches differ between the first four files, which lets the
    // measured pitch tell them apart.
    const std::vector<std::pair<std::string, std::vector<std::string>>> kMade = {
        {"sox", {"-n", "-r", "22050", (folder / "hum.aiff").string(), "synth", "1", "sine", "300"}},
        {"sox", {"-n", "-r", "96000", "-c", "2", (folder / "beep.wav").string(), "synth", "1", "square", "500"}},
        {"sox", {"-n", "-r", "8000", (folder / "buzz.au").string(), "synth", "1", "saw", "200"}},
        {"ffmpeg", {"-f", "lavfi", "-i", "sine=d=1", (folder / "tune.mp3").string()}},
        {"ffmpeg", {"-f", "lavfi", "-i", "sine=d=1", (folder / "tune.m4a").string()}},
    };
    for (const auto& [program, arguments] : kMade) ASSERT_EQ(RunProgram(program, arguments).exitStatus, 0);

    // Rates that the engine keeps stay; others become the output rate.
    const std::vector<std::pair<const char*, HeardSound>> kExpected = {{"hum.aiff", {22050, 1, 1, 300}},
                                                                       {"beep.wav", {44100, 2, 1, 500}},
                                                                       {"buzz.au", {44100, 1, 1, 200}},
                                                                       {"tune.mp3", {44100, 1, 1, 440}},
                                                                       {"tune.m4a", {44100, 1, 1, 440}}};
    // An ASSERT that fails in here leaves this lambda and not the whole test, so the code after it
    // still runs.
    Run([&] {
        std::vector<Bytes> heard;
        for (const auto& [name, expected] : kExpected) {
            Menu("Add a Sound…");
            ChooseFile((folder / name).string());
            ASSERT_EQ(PageSounds(), 1U) << "a page has one sound, and a new one takes its place";
            // Kept for all files, since the comparison with the sound before and the check of Undo
            // both need earlier ones.
            heard.push_back(PageSound());
            const HeardSound sound = Hear(heard.back());
            EXPECT_EQ(sound.rate, expected.rate) << name;
            EXPECT_EQ(sound.channels, expected.channels) << name;
            // Encoders pad a sound a little at its ends, so the length may be off by 0.06 seconds.
            EXPECT_NEAR(sound.seconds, expected.seconds, 0.06) << name;
            // Two percent of the pitch: 6 either way for 300, and 8.8 for 440.
            EXPECT_NEAR(sound.pitch, expected.pitch, expected.pitch * 0.02) << name;
            // The count of sounds stays 1 whether or not a new one replaced the old, so the bytes
            // must differ from those before. The first file has nothing to be compared with.
            if (heard.size() > 1) {
                EXPECT_NE(heard.back(), heard[heard.size() - 2]) << name;
            }
        }
        // Looked at after all five imports, so that a temporary file left by one kind shows up
        // whichever kind it was.
        for (const auto& item : std::filesystem::directory_iterator(platform::TemporaryItemsFolder()))
            EXPECT_EQ(item.path().filename().string().find("AudioImport"), std::string::npos) << "left behind";
        // Five sounds were added, so one step back takes away tune.m4a, heard[4], and must bring
        // back tune.mp3 byte for byte.
        Click("Undo");
        EXPECT_EQ(PageSound(), heard[3]);
        SaveAs("Noises");
        // The list of sounds ends with this lambda, so the bytes go through a file to the second
        // Run.
        std::ofstream(Home() / "kept.bin", std::ios::binary)
            .write(reinterpret_cast<const char*>(heard[3].data()), static_cast<std::streamsize>(heard[3].size()));
    });
    Run([&] {
        Menu("Noises.crn");
        ASSERT_EQ(PageSounds(), 1U);
        // Byte for byte, so the sound is neither encoded again nor cut by saving and opening.
        EXPECT_EQ(PageSound(), ReadFile(Home() / "kept.bin"));
    });
}

// Four ways to be no sound: nothing in it, no known format, a header without its samples, and a
// picture under a sound's name.
TEST_F(Scenario, ADamagedEmptyOrMisnamedSoundIsRefusedWithAnAlertAndThePageStaysAsItWas) {
    const std::filesystem::path folder = Home() / "Sounds";
    std::filesystem::create_directories(folder);
    // Opening the stream and letting it go at once creates a file of no bytes.
    std::ofstream(folder / "empty.wav");
    std::ofstream(folder / "noise.mp3") << std::string(5000, 'x');
    ASSERT_EQ(RunProgram("sox", {"-n", (folder / "cut.wav").string(), "synth", "1", "sine", "300"}).exitStatus, 0);
    // Thirty bytes end inside the opening chunks of a WAV file, so it still starts like a sound
    // but has no samples.
    std::filesystem::resize_file(folder / "cut.wav", 30);
    // The png: before the path makes convert write a PNG whatever the name's ending says.
    ASSERT_EQ(RunProgram("convert", {"-size", "20x20", "xc:red", "png:" + (folder / "red.wav").string()}).exitStatus,
              0);

    Run([&] {
        for (const char* name : {"empty.wav", "noise.mp3", "cut.wav", "red.wav"}) {
            Menu("Add a Sound…");
            ChooseFile((folder / name).string());
            EXPECT_NE(AlertText(), "") << name;
            Answer("OK");
            // Checked after each file, so that a sound let in by one name is not hidden by the
            // next.
            EXPECT_EQ(PageSounds(), 0U) << name;
        }
        // Being asked to add four files and refusing them must not leave the page looking changed,
        // or the child would be asked to save it.
        EXPECT_FALSE(Page().GetData().IsModified());
    });
}

// A song kept in the child's library is named as the music panel names it, and a damaged library of sounds is only
// made anew when the child agrees; either way the song goes onto the page.
TEST_F(Scenario, AKeptSongTakesItsOwnNameAndADamagedLibraryIsReplacedOnlyWithConsent) {
    // The file's name differs from the song's name in the options below, so the name found in the
    // library at the end shows which of the two was used.
    const std::filesystem::path song = Home() / "01 track.wav";
    ASSERT_EQ(RunProgram("sox", {"-n", "-r", "22050", song.string(), "synth", "1", "sine", "300"}).exitStatus, 0);
    const std::string damaged = "This is no library, though it is long enough to be one.";
    // The name lies one dictionary deeper, under the key for the chosen file's information, and
    // not at the top of the options.
    const platform::Value options(platform::Value::Dictionary{
        {"kSelectedFileInfoKey", platform::Value::Dictionary{{"Name", platform::Value("Happy Tune")}}}});
    Run([&] {
        const tFilePath library = App().GetPortfolio().GetUserLibraryFile(kSoundObject);
        (void)App().GetPortfolio().OpenUserLibrary(kSoundObject);
        // Written after the library was opened once, so that the import meets a file in the
        // library's place that does not read as one.
        WriteFile(library.native(), damaged);
        // Used for both answers, and it expects kNoError for both: a library that is not replaced
        // does not make the import itself fail, since the song still reaches the page.
        const auto import = [&] {
            EXPECT_EQ(
                ImportFile(tFilePath(song.string()), "WAVE"_cc, true, nullptr, PictureLayout::kCenter, true, &options),
                kNoError);
        };

        // First the answer that must change nothing in the library. It has to come before
        // Continue, which replaces the damaged file that this part compares.
        Do(import);
        EXPECT_NE(AlertText(), "");
        Answer("Cancel");
        EXPECT_EQ(PageSounds(), 1U);
        EXPECT_EQ(ReadFile(library.native()), platform::Bytes(damaged.begin(), damaged.end())) << "left as it was";

        // The damaged file is still there after Cancel, so the same question comes again. The page
        // has the song already and still holds one sound afterwards.
        Do(import);
        Answer("Continue");
        EXPECT_EQ(PageSounds(), 1U);
        const RLibrary mine = App().GetPortfolio().OpenUserLibrary(kSoundObject);
        // The header is read first and must be good, as the items are listed from the new library
        // after it.
        ASSERT_EQ(mine->ReadHeader(), kNoError);
        // One item, though the song was imported twice: the cancelled import kept nothing for
        // later.
        ASSERT_EQ(ListedItems(*mine).size(), 1U);
        EXPECT_EQ(mine->ReadItemName(ListedItems(*mine).front().itemId), "Happy Tune");
    });
}

TEST_F(Scenario, AnAnimationFileIsAddedFromTheFileMenuAndADamagedOneIsRefused) {
    WriteFile(Home() / "Toons" / "hop.swf", FlashFile(10));
    // Cut from a good file, so its beginning is right and its second half is missing.
    Bytes cut = FlashFile(10);
    cut.resize(cut.size() / 2);
    WriteFile(Home() / "Toons" / "cut.swf", cut);
    WriteFile(Home() / "Toons" / "empty.swf", "");
    const auto animations = [] { return Page().GetData().GetExistingObjects(kFlashObject).size(); };
    Run([&] {
        // The refusals come before the good file, while the page is still untouched; otherwise the
        // checks for no animations and no change would prove nothing.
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
        // Counting objects would also pass for an animation that was stored but cannot run.
        EXPECT_TRUE(Sticker().IsPlayable());
        Click("Undo");
        EXPECT_EQ(animations(), 0U);
    });
}

// A file within the import's limit whose item would still be too big for a page is refused by its own name. Its bulk is
// a tag that the movie keeps: bytes after its end would not be kept.
TEST_F(Scenario, AnAnimationTooBigForThePageIsRefusedByItsName) {
    auto bulk = std::make_unique<swf::tagData>(swf::tagCode{77});
    // 0x8000000 bytes are 128 MiB. They are added to the movie as one tag, together with a small
    // blue square, so the file is sound in form and its size is the reason to refuse it.
    bulk->data.resize(0x8000000);
    swf::fixtures::Movie movie;
    movie.square(1, swf::fixtures::kBlue).place(1, 1).add(std::move(bulk)).show();
    WriteFile(Home() / "Toons" / "giant.swf", swf::fixtures::fileOf(*movie.end()));
    Run([&] {
        Menu("Add an Animation…");
        ChooseFile((Home() / "Toons" / "giant.swf").string());
        // The text is searched for the file's name, since an alert without it would not tell which
        // file was meant.
        EXPECT_NE(AlertText().find("giant.swf"), std::string::npos) << AlertText();
        Answer("OK");
        EXPECT_EQ(Page().GetData().GetExistingObjects(kFlashObject).size(), 0U);
    });
}

// An animation without bytes is refused by the page as one too big for it would be. Read from a file, it is named; from
// a library or the clipboard there is no name to give, and the words need none.
TEST_F(Scenario, AnItemThePageRefusesIsNamedByTheFileItCameFrom) {
    WriteFile(Home() / "Toons" / "Hop.swf", FlashFile());
    const tFilePath toon(Home() / "Toons" / "Hop.swf");
    // Inserts an animation without bytes and gives back the words of the alert. The path may be
    // null, which stands for an item that came from no file.
    const auto insert = [](const tFilePath* file) {
        Do([file] {
            FindEaselCanvas()->InsertObject(*RPageObject::Create(1, kFlashObject, {}, 0, nullptr, nullptr), {}, file);
        });
        // The alert is waited for and not expected at once. Its words are copied before the
        // answer, which takes the alert away.
        WaitUntil([] { return !AlertText().empty(); });
        const std::string text = AlertText();
        Answer("OK");
        return text;
    };
    Run([&] {
        EXPECT_NE(insert(&toon).find("“Hop.swf”"), std::string::npos);
        // No opening quotation mark at all, so an empty pair of quotes around a missing name fails
        // as well.
        EXPECT_EQ(insert(nullptr).find("“"), std::string::npos);
        EXPECT_EQ(Page().GetData().GetExistingObjects(kFlashObject).size(), 0U);
    });
}

// The import command takes these kinds as pictures, so none of them may come to nothing.
TEST_F(Scenario, APictureOfEachImportedKindWaitsInAFrameAndADamagedOneIsRefused) {
    const std::filesystem::path folder = Home() / "Pictures";
    std::filesystem::create_directories(folder);
    // The extension also serves as convert's format prefix, and the type beside it is what
    // ImportFile is told. Types have four characters, which is why one of them ends in a space.
    const std::vector<std::pair<std::string, FourCC>> kMade = {
        {"png", "PNGf"_cc}, {"tiff", "TIFF"_cc}, {"psd", "PSD "_cc}, {"sgi", ".SGI"_cc}, {"tga", "TPIC"_cc}};
    for (const auto& [extension, type] : kMade) {
        const std::string file = (folder / ("red." + extension)).string();
        ASSERT_EQ(RunProgram("convert", {"-size", "40x30", "xc:red", extension + ":" + file}).exitStatus, 0);
    }
    // Named as a PNG and passed with that type below, but its 300 letters are no picture.
    std::ofstream(folder / "torn.png") << std::string(300, 'x');

    Run([&] {
        for (const auto& [extension, type] : kMade) {
            // Starts as a failure, so an import that never ran or never gave its status cannot
            // pass.
            Status status = kFileFailed;
            Do([&] { status = ImportFile(tFilePath((folder / ("red." + extension)).string()), type, false); });
            EXPECT_EQ(status, kNoError) << extension;
            // The Frame button can be clicked while a picture waits, so this shows that the import
            // ended in a picture and not merely without an error.
            EXPECT_TRUE(CanClick("Frame")) << extension;
            // Takes the waiting picture away, so that the next kind has to bring its own, and so
            // that the damaged file below starts without one.
            PressKey(platform::Key::kDelete);
        }
        // The other way round here: it starts as success, so the refusal has to be reported.
        Status status = kNoError;
        Do([&] { status = ImportFile(tFilePath((folder / "torn.png").string()), "PNGf"_cc, false); });
        EXPECT_NE(AlertText(), "");
        Answer("OK");
        EXPECT_NE(status, kNoError);
        EXPECT_FALSE(CanClick("Frame"));
        // Five pictures have waited and been deleted by now and one was refused, yet the page
        // counts as unchanged, because no picture was put down.
        EXPECT_FALSE(Page().GetData().IsModified());

        // A page that is not on the easel takes the picture as its painting.
        const std::unique_ptr<RPage> other = RPage::CreateUntitled(tFilePath(Home().string()));
        // The test owns this page and lends ImportFile a plain pointer, so it must outlive the
        // import and the checks after it.
        ASSERT_TRUE(other);
        // The status still holds the failure of the damaged file, so success has to be written
        // anew.
        Do([&] { status = ImportFile(tFilePath((folder / "red.tga").string()), "TPIC"_cc, false, other.get()); });
        EXPECT_EQ(status, kNoError);
        EXPECT_TRUE(other->IsModified());
        const RPageObject* painting = other->GetData().GetPageBitmap();
        ASSERT_NE(painting, nullptr);
        // The picture was 40 by 30, but the painting has the size of the whole canvas.
        EXPECT_EQ(painting->GetRect().GetSize(), PageScreen::CanvasRect().GetSize());
        // The page on the easel must not be touched when another page is given.
        EXPECT_FALSE(Page().GetData().IsModified());
    });
}

// A PDF that another program wrote is chosen among the pictures and comes onto the page as its first page.
TEST_F(Scenario, APdfIsAddedAsAPictureOfItsFirstPage) {
    const std::filesystem::path pdf = Home() / "Pictures" / "Pages.pdf";
    std::filesystem::create_directories(pdf.parent_path());
    // Stops here if no PDF could be written; without one the dialog below would have nothing to
    // choose.
    ASSERT_TRUE(WritePdf(pdf));
    Run([&] {
        Menu("Add a Picture…");
        ChooseFile(pdf.string());
        EXPECT_EQ(AlertText(), "");
        ASSERT_TRUE(CanClick("Frame"));
        const Rect frame = BoundsOf("Frame");
        // At least the size of the PDF's page: the frame may be larger than the picture in it, but
        // must not shrink it.
        EXPECT_GE(frame.Width(), kPdfPageSize.width);
        EXPECT_GE(frame.Height(), kPdfPageSize.height);
        const platform::Image shown = Screenshot(frame);
        std::set<Pixel> colors;
        // The mask drops the top byte, so the colours are compared by red, green and blue alone.
        for (int y = 0; y < shown.View().height; ++y)
            for (const Pixel p : shown.View().RowSpan(y)) colors.insert(p & 0xFFFFFF);
        // The first page has red and blue on it and the second has green, so all of the first and
        // none of the second must be seen.
        EXPECT_TRUE(colors.contains(kRed));
        EXPECT_TRUE(colors.contains(kBlue));
        EXPECT_FALSE(colors.contains(kGreen)) << "The second page came too.";
    });
}

}  // namespace
}  // namespace test
