#include <sys/stat.h>

#include "Tintora/Sources/vDriver/images/ImageBlocks.h"
#include "Tintora/Sources/vDriver/sound/SoundConversion.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/document/projects/RDocument.h"
#include "Tintora/picker/RPicker.h"
#include "platform/base/BigEndian.h"
#include "tests/scenario/easel/EaselSteps.h"
#include "tests/scenario/objects/ObjectSteps.h"
#include "tests/scenario/picker/PickerSteps.h"
#include "tests/scenario/text/TextSteps.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using namespace Tintora;
using testing::HasSubstr;
using testing::Not;

void Open(const std::string& name) {
    Menu("Open…");
    ChooseFile(name);
}

// Where a part of a picture file lies.
std::size_t First(const Bytes& file, std::string_view marker, std::size_t from = 0) {
    const std::size_t at = AsText(file).find(marker, from);
    EXPECT_NE(at, std::string_view::npos) << marker;
    return at;
}

std::size_t Last(const Bytes& file, std::string_view marker) {
    const std::size_t at = AsText(file).rfind(marker);
    EXPECT_NE(at, std::string_view::npos) << marker;
    return at;
}

Bytes Flipped(Bytes file, std::size_t at, std::uint8_t bits = 0x21) {
    if (at < file.size()) file[at] ^= bits;
    return file;
}

// Where the directory of the archive lists the resource whose data starts, or ends, at `at`.
std::size_t EntryOf(const Bytes& file, std::size_t at, bool atItsEnd = false) {
    constexpr std::size_t kEntrySize = 10;
    platform::BigEndianReader header(file, 20);
    const std::size_t entries = header.U32() + header.U16() + 4;
    for (std::size_t entry = entries; entry + kEntrySize <= file.size(); entry += kEntrySize) {
        platform::BigEndianReader reader(file, entry);
        const std::uint32_t offset = reader.U32();
        const std::uint32_t length = reader.U16() | reader.U8() << 16;
        if ((atItsEnd ? offset + length : offset) == at) return entry;
    }
    ADD_FAILURE() << "no entry at " << at;
    return 0;
}

// One more than the 24-bit length of a directory entry.
Bytes Lengthened(Bytes file, std::size_t entry) {
    platform::BigEndianReader reader(file, entry + 4);
    const std::uint32_t length = reader.U16() | reader.U8() << 16;
    platform::BigEndianWriter writer{MutableByteSpan(file), entry + 4};
    writer.U16((length + 1) & 0xFFFF);
    writer.U8((length + 1) >> 16);
    return file;
}

// A toon that says that it is a byte longer than it is.
Bytes StatedLonger(Bytes file, std::size_t toon) {
    for (std::size_t at = toon + 4; at < toon + 8; ++at)
        if (++file[at] != 0) break;
    return file;
}

// A short sound in the engine's own format, as a page keeps it.
Bytes EngineSound() {
    Bytes samples(2000);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::uint8_t>(i * 7);
    SoundConversion status = SoundConversion::kConverted;
    return ConvertRawSoundData(samples, 16, 1, 11025, kProduceEngineSound, status);
}

TEST_F(Scenario, APictureThatDoesNotReadWholeIsCalledDamagedAndStaysAsItWas) {
    Run([] {
        DrawMark();
        Place(300, 100);
        StartText("Hello", 300);
        Do([] { FindEaselCanvas()->InsertObject(*Item(kSoundObject, EngineSound())); });
        SaveAs("Sun");
        const Bytes saved = ReadFile(PicturesOf() / "Sun.crn");
        // The painting is the first picture in the file, and its exact pixels come before its ordinary ones.
        const std::size_t exactPixels = First(saved, "Crayonia");
        const std::size_t scan = First(saved, "\xFF\xDA", exactPixels);
        // A text's record ends with its words; its style runs come next, their count first.
        const std::size_t words = First(saved, "Hello");
        const std::size_t styles = words + 5;
        const std::pair<const char*, Bytes> kDamages[] = {
            {"the exact pixels of the painting", Flipped(saved, exactPixels + 40)},
            {"the ordinary pixels of the painting", Flipped(saved, scan + 200)},
            {"the toon", Flipped(saved, First(saved, "FWS") + 1)},
            {"an entry of the header", Flipped(saved, Last(saved, "kTin"))},
            {"the type of an entry", Flipped(saved, Last(saved, "kTintSWF") + 4)},
            {"the directory", Flipped(saved, Last(saved, "tSWF"))},
            {"how long the directory says the toon is", Lengthened(saved, EntryOf(saved, First(saved, "FWS")))},
            // The picture of the whole page, which comes before the objects, then takes a byte of the toon.
            {"where the directory ends the picture before the toon",
             Lengthened(saved, EntryOf(saved, First(saved, "FWS"), true))},
            {"how long the toon says it is", StatedLonger(saved, First(saved, "FWS"))},
            {"how long the text says its words are", Flipped(saved, words - 53, 0x01)},
            {"how many style runs the text has", Flipped(saved, styles + 1, 0x02)},
            {"the kind of the sound", Flipped(saved, First(saved, "WAVE"))},
        };
        for (const auto& [what, damaged] : kDamages) {
            SCOPED_TRACE(what);
            WriteFile(PicturesOf() / "Torn.crn", damaged);
            Open("Torn.crn");
            EXPECT_THAT(AlertText(), HasSubstr("“Torn.crn” can't be opened"));
            EXPECT_THAT(AlertText(), HasSubstr("damaged"));
            Answer("OK");
            EXPECT_EQ(Page().GetPath().getFileName(), "Sun.crn");
            EXPECT_TRUE(HasMark());
            EXPECT_EQ(ReadFile(PicturesOf() / "Torn.crn"), damaged);
        }
    });
}

// The thumbnail is drawn anew from the page at every save, so a damaged one costs the child nothing: the picture
// opens, and its next save mends the file.
TEST_F(Scenario, APictureWhoseThumbnailAloneIsDamagedOpensAndItsNextSaveDrawsTheThumbnailAgain) {
    Run([] {
        DrawMark();
        SaveAs("Sun");
        const Bytes saved = ReadFile(PicturesOf() / "Sun.crn");
        // The thumbnail's exact pixels follow the painting's.
        const Bytes damaged = Flipped(saved, First(saved, "Crayonia", First(saved, "Crayonia") + 1) + 40);
        WriteFile(PicturesOf() / "Thumb.crn", damaged);
        const auto thumbnailIsDamaged = [] { return IsImageDamaged(memBytes(Page().GetData().ReadThumbnail())); };
        Click("New");
        Open("Thumb.crn");
        EXPECT_EQ(AlertText(), "");
        ASSERT_EQ(Page().GetPath().getFileName(), "Thumb.crn");
        EXPECT_TRUE(thumbnailIsDamaged());
        DrawMark(120);
        Menu("Save");
        EXPECT_FALSE(thumbnailIsDamaged());
    });
}

// The show reads its slides whole to find damage before it begins, and lets their objects go again: a long show
// holds only what it has drawn.
TEST_F(Scenario, AShowLooksForDamageWithoutKeepingItsSlidesObjects) {
    Run([] {
        for (const char* name : {"Sun", "Moon"}) {
            Click("New");
            DrawMark();
            Place(300, 100);
            SaveAs(name);
        }
        Click("Show");
        PutIntoSlot(1, "Sun");
        PutIntoSlot(2, "Moon");
        Click("Play");
        ASSERT_EQ(ScreenName(), "SlideShow");
        PressKey(platform::Key::kEscape);
        ASSERT_EQ(ScreenName(), "Picker");
        // The show was left on its first slide, before it drew the second.
        EXPECT_FALSE(Project().GetPage(2)->GetData().IsObjectListBuilt());
    });
}

// Every other way that a picture comes to the child reads it whole first and leaves its file as it was.
TEST_F(Scenario, ADamagedPictureIsCalledDamagedWhereverItIsOpenedAndNeverSavedOver) {
    Run([] {
        DrawMark();
        Place(300, 100);
        SaveAs("Torn");
        const fs::path torn = PicturesOf() / "Torn.crn";
        const Bytes damaged = StatedLonger(ReadFile(torn), First(ReadFile(torn), "FWS"));
        Click("New");
        DrawMark(120);
        SaveAs("Sun");
        Click("Show");
        PutIntoSlot(1, "Torn");
        PutIntoSlot(2, "Sun");
        Click("Save");
        ChooseFile("Trip");
        WriteFile(torn, damaged);
        const auto toldOfTorn = [] {
            EXPECT_THAT(AlertText(), AllOf(HasSubstr("“Torn.crn” can't be opened"), HasSubstr("damaged")));
            Answer("OK");
        };

        // The project has read only the slide's header; the show reads the rest, and says so before it begins.
        Click("Play");
        toldOfTorn();
        ASSERT_EQ(ScreenName(), "SlideShow");
        PressKey(platform::Key::kEscape);
        ASSERT_EQ(ScreenName(), "Picker");

        PutIntoSlot(3, "Torn");
        toldOfTorn();
        EXPECT_EQ(Slots(), "TS");

        Click("Paint");
        DrawMark(200);
        Menu("Torn.crn");
        Answer("Don't Save");
        toldOfTorn();
        EXPECT_TRUE(HasMark(200));
        Menu("Open…");
        Answer("Don't Save");
        ChooseFile("Torn.crn");
        toldOfTorn();
        EXPECT_TRUE(HasMark(200));
        // The page that stayed is saved under a name of its own.
        Click("Show");
        Answer("Save");
        ChooseFile("Moon");
        EXPECT_EQ(ScreenName(), "Picker");
        EXPECT_TRUE(fs::exists(PicturesOf() / "Moon.crn"));
        EXPECT_EQ(ReadFile(torn), damaged);
    });
}

// A player passes over a byte after the end, and draws nothing of a fill that does not close. The page keeps what the
// engine reads, so that its own file, read whole, never seems damaged.
TEST_F(Scenario, AnAnimationFromOutsideIsKeptAsTheEngineReadsItOrRefused) {
    Bytes padded = FlashFile(10);
    padded.push_back(0);
    WriteFile(Home() / "Toons" / "hop.swf", StatedLonger(padded, 0));
    swf::shape open = swf::rectangleShape(500, 500, {.color = swf::fixtures::kRed});
    std::get<swf::straightEdge>(open.records.back()).delta.y += 1;
    WriteFile(Home() / "Toons" / "gap.swf",
              swf::fixtures::fileOf(*swf::fixtures::Movie().outline(1, open).show().end()));
    Run([this] {
        Menu("Add an Animation…");
        ChooseFile((Home() / "Toons" / "gap.swf").string());
        EXPECT_THAT(AlertText(), HasSubstr("“gap.swf” can't be added"));
        Answer("OK");

        Menu("Add an Animation…");
        ChooseFile((Home() / "Toons" / "hop.swf").string());
        EXPECT_EQ(AlertText(), "");
        SaveAs("Hop");
        Click("New");
        Open("Hop.crn");
        EXPECT_EQ(AlertText(), "");
        EXPECT_EQ(Page().GetPath().getFileName(), "Hop.crn");
        EXPECT_EQ(Page().GetData().GetExistingObjects(kFlashObject).size(), 1U);
    });
}

TEST_F(Scenario, WhatCannotBeAPictureIsSaidToBeUnopenable) {
    Run([] {
        DrawMark();
        SaveAs("Sun");
        const fs::path folder = PicturesOf();
        ASSERT_EQ(mkfifo((folder / "Pipe.crn").c_str(), 0600), 0);
        fs::create_symlink(folder / "Loop.crn", folder / "Loop.crn");
        fs::create_directory(folder / "Folder.crn");
        for (const char* name : {"Pipe.crn", "Loop.crn", "Folder.crn"}) {
            SCOPED_TRACE(name);
            App().RequestDocument(folder / name);
            WaitUntil([] { return !AlertText().empty(); });
            EXPECT_THAT(AlertText(), HasSubstr("can't be opened"));
            Answer("OK");
            EXPECT_EQ(Page().GetPath().getFileName(), "Sun.crn");
            EXPECT_TRUE(HasMark());
        }
    });
}

TEST_F(Scenario, ADamagedSlideIsCalledDamagedAndItsFileIsNeverSavedOver) {
    Run([] {
        DrawMark();
        SaveAs("Sun");
        const fs::path folder = PicturesOf();
        const Bytes saved = ReadFile(folder / "Sun.crn");
        const Bytes torn = Flipped(saved, Last(saved, "kTin"));
        WriteFile(folder / "Torn.crn", torn);
        WriteFile(folder / "Bad.crn", "scribble");
        RDocument project(tFilePath(folder / "Show.cnp"), true);
        for (const auto& [number, name] : {std::pair{1, "Torn.crn"}, {2, "Bad.crn"}})
            EXPECT_EQ(project.GetConfig().SetPageEntry(tFilePath(folder / name), {}, number), kNoError);

        Do([&] { EXPECT_EQ(project.LoadSlides(false, true), kNoError); });
        for (const char* name : {"“Torn.crn”", "“Bad.crn”"}) {
            EXPECT_THAT(AlertText(), HasSubstr(name));
            EXPECT_THAT(AlertText(), AllOf(HasSubstr("damaged"), Not(HasSubstr("missing"))));
            Answer("OK");
        }
        EXPECT_EQ(AlertText(), "");
        // What could be read is shown; the other stays in the project file for when its picture is mended.
        EXPECT_EQ(project.GetPageCount(), 1);
        int lines = 0;
        project.GetConfig().ForEachPage([&](const PageLine&, int) { ++lines; });
        EXPECT_EQ(lines, 2);

        RPage& slide = *project.GetPage(1);
        EXPECT_EQ(slide.GetPath().getFileName(), "Torn.crn");
        slide.SetModified(true);
        Do([&] { EXPECT_EQ(slide.Save(slide.GetPath(), false, false), RPageData::kDamagedFile); });
        EXPECT_EQ(ReadFile(folder / "Torn.crn"), torn);
    });
}

}  // namespace
}  // namespace test
