/*
 * Runs the built ContentCompiler and ContentIds programs on tiny pieces of content and checks what
 * comes out: pixels, samples, animations, text files, headers or complaints. A test writes
 * manifests, templates and art into the fixture's temporary folder, runs the program as a separate
 * process, and reads the results back, for most kinds through the archive, bitmap, animation and
 * Flash code. Content, cache, state and output lie side by side in that folder, so a second
 * compile in one test meets what the first left behind. The tests of caching, of removed files and
 * of unchanged headers depend on that.
 */
#include <gmock/gmock.h>

#include <set>

#include "Gravix/flash/streams/mstream.h"
#include "Gravix/resources/archives/LoadedResource.h"
#include "Tintora/Sources/vDriver/flash/RFlashMovie.h"
#include "platform/base/BigEndian.h"
#include "platform/graphics/PictureCodecs.h"
#include "tests/support/DriverRig.h"
#include "tests/support/Folders.h"
#include "tests/support/Programs.h"

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// GoogleTest makes a new fixture for each test, so each starts with an empty cache and no output;
// only runs within one test share them.
class ContentCompiler : public testing::Test {
protected:
    ContentCompiler() {
        // The content folder has to exist first, because creating a link does not create its
        // parents. The packages are linked from the source tree instead of copied.
        fs::create_directories(mFolder / "content");
        fs::create_symlink(test::SourceFolder() / "content/node_modules", mFolder / "content/node_modules");
    }

    void Write(const std::string& path, const std::string& text) { test::WriteFile(mFolder / "content" / path, text); }
    // Wraps the comma-separated entries in a whole manifest, all on its first line. A second call
    // with the same manifest name replaces the entries; another name in the same folder adds to
    // the same archive, as Toys/a.json and Toys/toys.json both end up in Toys.gvx.
    void WriteEntries(const std::string& entries, const std::string& manifest = "Toys/toys.json") {
        Write("archives/" + manifest, R"({"entries": [)" + entries + "]}");
    }

    static std::string Tool(const char* name) { return test::BuildFolder() / "tools/ContentCompiler" / name; }

    // Returns the result whatever the exit status, for the tests that expect a refusal. The
    // compiler's own source folder is given as one inside the temporary folder, so a test can put
    // code there and change it.
    test::ProgramResult Run() {
        return test::RunProgram(Tool("ContentCompiler"), {"--content", mFolder / "content", "--cache",
                                                          mFolder / "cache", "--compiler", mFolder / "tools/compiler",
                                                          "--state", mFolder / "state", "--output", mFolder / "out"});
    }

    // A failed assertion here leaves only this helper, not the test that called it, so the checks
    // after a failed compile still run and may fail as well.
    void Compile() {
        const test::ProgramResult result = Run();
        ASSERT_EQ(result.exitStatus, 0) << result.errors;
    }

    // Opens the archive for this one lookup and returns a copy of the bytes, so nothing that the
    // caller holds depends on the archive staying open.
    Bytes Resource(FourCC type, int id, const char* file = "Toys.gvx") {
        const OwnedArchive archive(resOpenArchive(tFilePath(mFolder / "out" / file), true));
        const LoadedResource resource(type, id);
        return {resource.bytes().begin(), resource.bytes().end()};
    }

    // The sample count is the 32-bit number at byte 22 and the signed 16-bit samples start at byte
    // 40. Nothing may follow them, so a sound of 3 samples takes exactly 46 bytes.
    std::vector<int> Samples(int id) {
        const Bytes sound = Resource("tWAV"_cc, id);
        std::vector<int> samples(platform::BigEndianReader(sound, 22).U32());
        platform::BigEndianReader in(sound, 40);
        for (int& sample : samples) sample = in.I16();
        EXPECT_TRUE(in.Ok() && in.Remaining() == 0);
        return samples;
    }

    // The first item of a library, at its frame from 1.
    platform::Image FlashFrame(const char* library, int side, int frame = 1) {
        swf::mstream file(Resource("tSWF"_cc, 1, library));
        Tintora::RFlashMovie movie(Rect::OfSize({side, side}));
        EXPECT_TRUE(movie.Load(file));
        movie.SetRect(Rect::OfSize({side, side}));
        // Frame 1 is what the movie shows once loaded, so frame 3 takes two steps.
        for (int shown = 1; shown < frame; ++shown) movie.StepForward();
        return dcDecodeBitmap(movie.RenderToPixels());
    }

    std::string Text(const char* path) { return std::string(AsText(test::ReadFile(mFolder / path))); }

    test::TemporaryFolder mFolder;
};

// The list under "each" makes two dots, with i as 0 and 1, so their ids are 10 and 11 and only the
// first gets the marked layer. A radius of half the side, 10 of 20, turns the square into a
// circle.
TEST_F(ContentCompiler, TemplatesAndLayersMakeBitmapsWithSoftEdges) {
    Write("templates/dots.json", R"({"dot": {"params": {"color": null, "side": 20, "mark": false}, "body": {
        "size": ["${side}", "${side}"], "fill": "${color}", "radius": "${side / 2}",
        "layers": [{"if": "${mark}", "at": [8, 8], "size": [4, 4], "fill": "chosen"}]}}})");
    WriteEntries(R"({"each": [{"c": "#FF0000"}, {"c": "#0000FF80"}],
                     "make": {"kind": "bitmap", "id": "${10 + i}", "use": "dot", "color": "${c}", "mark": "${i == 0}"}},
                    {"kind": "bitmap", "id": 12, "size": [32, 32], "emoji": "red-circle", "pack": true})");
    Compile();
    const Bytes red = Resource("tBMP"_cc, 10);
    EXPECT_EQ(dcGetBitmapPixel(red, 5, 10), 0xFFFF0000);
    // The layer covers 8 to 11 both ways, so the middle of dot 10 shows its colour and not the red
    // beneath.
    EXPECT_EQ(dcGetBitmapPixel(red, 10, 10), 0xFFFFC93C);
    EXPECT_EQ(dcGetBitmapPixel(red, 0, 0), 0);
    // The middle of this pixel, (2.5, 3.5), is about 9.9 from the centre at (10, 10), so the edge
    // of radius 10 runs through it and it must be partly clear. The corner pixel, about 13.4 away,
    // is wholly clear.
    EXPECT_THAT(dcGetBitmapPixel(red, 2, 3) >> 24, AllOf(testing::Gt(0), testing::Lt(255)));
    // The manifest writes alpha last and the pixel holds it first. The blue stays at FF under an
    // alpha of 80, so colours are not multiplied by alpha.
    EXPECT_EQ(dcGetBitmapPixel(Resource("tBMP"_cc, 11), 10, 10), 0x800000FF);
    EXPECT_GT(RedOf(dcDecodeBitmap(Resource("tBMP"_cc, 12)).View().At(16, 16)), 200);
}

// The sequence in a.json joins an animation that only toys.json defines, and finds it by name.
// Both must come out as animation 500.
TEST_F(ContentCompiler, SequencesOfSeveralManifestsPlayAsOneAnimation) {
    WriteEntries(R"({"kind": "sequence", "animation": "@Set", "id": 503, "at": [10, 20],
                     "picture": {"size": [4, 4], "fill": "blue"}, "parts": [[30, 0, 200, 100]]})",
                 "Toys/a.json");
    WriteEntries(R"({"kind": "animation", "id": 500, "name": "Set",
                     "cels": [{"name": "Dot", "size": [6, 8], "fill": "red", "origin": [2, 3]}],
                     "sequences": [{"id": 500, "steps": [{"cels": [["Dot", 5, 5]], "hold": 2}, {"cels": []}]}]})");
    Compile();
    test::DriverRig rig;
    rig.Open(mFolder / "out/Toys.gvx");
    ASSERT_EQ(Tintora::vdLoadAnimation(500), 0);
    EXPECT_EQ(Tintora::vdGetCelSize(0, 1), (Size{6, 8}));
    // The picture placed at (10, 20) lands at (122, 104), so the animation's origin is at (112,
    // 84) on the screen. A part is given as left, top, width and height from the picture's corner:
    // 30, 0, 200, 100 becomes 152, 104, 352, 204.
    EXPECT_THAT(Tintora::vdGetAnimationPartRects(503), ElementsAre(Rect{122, 104, 126, 108}, Rect{152, 104, 352, 204}));

    Tintora::vdNewObject(0, 500);
    Tintora::vdNewObject(0, 503);
    std::vector<Pixel> seen;
    for (int step = 0; step < 3; ++step) {
        rig.Frame(100);
        // The cel is placed at (5, 5) by its origin (2, 3), so its corner is at (3, 2), which is
        // (115, 86) on the screen.
        seen.push_back(rig.Shown({115, 86}));
    }
    // A hold of 2 keeps the dot for two frames, and the empty step after it clears the dot.
    EXPECT_THAT(seen, ElementsAre(0xFF0000, 0xFF0000, 0));
    EXPECT_EQ(rig.Shown({122, 104}), 0x0000FFU);
    // This point lies inside the second part, which has a rectangle but draws nothing.
    EXPECT_EQ(rig.Shown({160, 110}), 0U);
}

// The same art is compiled twice over, as a vector sticker and as a bitmap of each size, whose id
// is its side. The bitmap serves as the measure for the sticker.
TEST_F(ContentCompiler, AStickerLooksLikeItsSvgAtAnySize) {
    // A hole, an overlap and a star that only the non-zero rule fills, a stroke that crosses itself, and an emoji.
    Write("templates/art.json", R"json({"art": {"body": {"viewBox": [60, 60], "svg": [
        "<path d='M2 2h26v26h-26zM8 8h14v14h-14z' fill-rule='evenodd' fill='red'/>",
        "<path d='M32 2h18v18h-18zM40 10h18v18h-18zM15 31l9 27-23-17h28l-23 17z' fill='blue'/>",
        "<path d='M4 4C50 40 0 40 26 4' fill='none' stroke='green' stroke-width='3' stroke-linecap='round'/>"],
        "layers": [{"emoji": "panda", "scale": 0.5, "rotate": 20}]}}})json");
    WriteEntries(R"({"kind": "library", "folder": "Stickers", "title": "S", "items": [{"use": "art", "title": "Art"}]},
                    {"each": [60, 500], "make": {"kind": "bitmap", "id": "${item}", "use": "art", "size": ["${item}", "${item}"]}})");
    Compile();
    const test::DriverRig rig;
    for (const int side : {60, 500}) {
        const platform::Image expected = dcDecodeBitmap(Resource("tBMP"_cc, side));
        const platform::Image sticker = FlashFrame("Libraries/Stickers/S.clb", side);
        ASSERT_EQ(sticker.View().GetSize(), expected.View().GetSize());
        int wrong = 0;
        for (int i = 0; i < side * side; ++i) {
            const Pixel a = expected.View().At(i % side, i / side), b = sticker.View().At(i % side, i / side);
            // The cast to a signed number comes before the absolute value, so a channel that is
            // darker in the bitmap counts as much as one that is lighter.
            const auto differs = [&](auto channel) { return std::abs(static_cast<int>(channel(a) - channel(b))) > 80; };
            // A pixel counts once, however many channels differ. Colour is compared only where the
            // bitmap is opaque, since the colour of a nearly clear edge pixel says little.
            wrong += differs(AlphaOf) || (AlphaOf(a) == 255 && (differs(RedOf) || differs(GreenOf) || differs(BlueOf)));
        }
        // Two renderers need not smooth edges alike, so a few pixels may differ: 6 of 3,600 at
        // side 60, and 50 of 250,000 at side 500.
        EXPECT_LE(wrong, side / 10) << side;
    }
}

TEST_F(ContentCompiler, AToonsKeyFramesMoveItsPartsAndBendItsPieces) {
    WriteEntries(
        R"({"kind": "library", "folder": "Toons", "title": "T", "items": [{"title": "Toon", "frames": 4, "parts": [
        {"svg": "<path d='M0 0h4v4h-4z' fill='red'/>", "x": [0, 20]},
        {"svg": "<path d='M0 10h4v20h-4z' fill='blue'/>", "bends": [{"from": [2, 20], "to": [2, 28], "x": [0, 10]}]}]}]})");
    Compile();
    const test::DriverRig rig;
    const auto probes = [&](int frame) {
        // The art's origin is drawn 4 pixels in from the picture's corner, one pixel to a unit, so
        // the probes can use the art's own coordinates.
        constexpr int kMargin = 4;
        const platform::Image picture = FlashFrame("Libraries/Toons/T.clb", 40, frame);
        std::vector<Pixel> seen;
        for (const Point at : {Point{2, 2}, {22, 2}, {2, 12}, {2, 29}, {12, 29}})
            seen.push_back(picture.View().At(kMargin + at.x, kMargin + at.y));
        return seen;
    };
    constexpr Pixel kRed = 0xFFFF0000, kBlue = 0xFF0000FF;
    EXPECT_THAT(probes(1), ElementsAre(kRed, 0, kBlue, kBlue, 0));
    // By frame 3 of 4 the second key is reached. The red square has moved 20 to the right, leaving
    // (2, 2) and covering (22, 2). The blue strip is bent: (2, 12), above the bend's start at y
    // 20, stays, while the foot at y 29 has moved from x 2 to x 12.
    EXPECT_THAT(probes(3), ElementsAre(0, kRed, kBlue, 0, kBlue));
}

TEST_F(ContentCompiler, AColouringPageHasOnlyPaperAndUnbrokenLines) {
    WriteEntries(
        R"({"kind": "library", "folder": "Backgrounds", "title": "B", "items": [{"title": "Ball", "lineArt": true,
        "layers": [{"each": [[100, 100]], "as": ["x", "y"],
                    "make": {"center": ["${x}", "${y}"], "size": [100, 100], "radius": 50, "fill": "red"}}]}]})");
    Compile();
    const platform::Image page = dcDecodeBitmap(Resource("tBMP"_cc, 1, "Libraries/Backgrounds/B.clb"));
    // The ball spans 50 to 150 both ways. The rows nearest its top and bottom are left out,
    // because there the outline itself runs across column 100.
    for (int y = 55; y < 145; ++y) {
        const auto row = page.View().RowSpan(y);
        // The left half of a row must hold both black and white and nothing else. A gap in the
        // line would leave white alone, and a smoothed edge or the red fill would add a third
        // value.
        ASSERT_THAT(std::set(row.begin(), row.begin() + 100), ElementsAre(0xFF000000, 0xFFFFFFFF)) << y;
        EXPECT_EQ(row[100], 0xFFFFFFFF);
    }
}

TEST_F(ContentCompiler, AMisspeltKeyIsRefusedAtAnyDepth) {
    WriteEntries(R"({"kind": "bitmap", "id": 1, "size": [8, 8], "layers": [{"fill": "red", "raduis": 2}]})");
    const test::ProgramResult result = Run();
    EXPECT_NE(result.exitStatus, 0);
    EXPECT_THAT(result.errors, AllOf(HasSubstr("toys.json"), HasSubstr("raduis")));
}

TEST_F(ContentCompiler, SoundsAreInTuneLevelAndLoopWithoutAClick) {
    WriteEntries(R"({"kind": "sound", "id": 1, "wave": "sine", "pitch": "A4", "length": 1, "gain": 0.01},
                    {"kind": "sound", "id": 2, "notes": "C5 E5+G5:2", "instrument": 13},
                    {"kind": "sound", "id": 3, "say": "Well done!"},
                    {"kind": "sound", "id": 4, "wave": "sine", "pitch": 101, "length": 0.523, "loop": true})");
    Compile();
    const std::vector<int> tone = Samples(1);
    int rises = 0;
    // Counts one rise through zero per cycle, so a second of A4 gives 440. A rise at the very
    // first sample has none before it and goes uncounted, which the tolerance of one allows for.
    for (std::size_t i = 1; i < tone.size(); ++i) rises += tone[i - 1] < 0 && tone[i] >= 0;
    EXPECT_NEAR(rises, 440, 1);
    for (const int id : {1, 2, 3}) {
        const std::vector<int> samples = Samples(id);
        // The first sound asks for a gain of only 0.01 and must still reach the same range as the
        // others, so a sound's peak does not follow its gain.
        EXPECT_THAT(std::ranges::max(samples), AllOf(testing::Gt(5000), testing::Lt(28000))) << id;
        EXPECT_EQ(samples.front(), 0) << id;
        EXPECT_EQ(samples.back(), 0) << id;
    }
    const std::vector<int> hum = Samples(4);
    // At 101 Hz, 0.523 seconds hold about 52.8 cycles. A sine simply cut there would end at about
    // nine tenths of its height below zero and click at the seam, so the ends have to be brought
    // together.
    EXPECT_NEAR(hum.front(), hum.back(), 250);
}

TEST_F(ContentCompiler, WritesRegionsListsCursorsPadsAndTextures) {
    Write("strings/a.json", R"({"Toys": {"Ball": "ball"}})");
    WriteEntries(R"({"kind": "region", "id": 1, "size": [20, 20], "fill": "red", "radius": 10, "at": [100, 0]},
        {"kind": "stringList", "id": 1, "strings": ["$Toys.Ball", "a"]},
        {"kind": "cursor", "id": 1, "size": [2, 1], "hotSpot": [1, 0], "ink": {"fill": "#FF4040"}},
        {"kind": "brushPad", "id": 1, "sizes": [5, 21], "hardness": 0},
        {"kind": "texture", "id": 3, "size": [8, 8], "tile": [4, 4], "layers": [{"size": [2, 4], "fill": "black"}]})");
    Compile();
    const dcRegion region = dcReadRegion(Resource("MRGN"_cc, 1)).value();
    // The region is a circle 20 across, moved 100 to the right: the middle of its top edge is
    // inside and the corner of its square is outside.
    EXPECT_TRUE(dcPtInRegion(region, {110, 0}));
    EXPECT_FALSE(dcPtInRegion(region, {100, 0}));
    // One byte for the count, then each string with a closing zero. The name after the dollar sign
    // has been replaced by its text from the strings file.
    EXPECT_THAT(Resource("STRL"_cc, 1), ElementsAre(2, 'b', 'a', 'l', 'l', 0, 'a', 0));

    const Bytes cursor = Resource("tCUR"_cc, 1);
    EXPECT_EQ(platform::BigEndianReader(cursor).U32(), 0x49430001U);
    // The mask is a bitmap inside the cursor resource, found 8 bytes past the offset stored at
    // byte 20.
    const ByteSpan mask = ByteSpan(cursor).subspan(platform::BigEndianReader(cursor, 20).U32() + 8);
    EXPECT_EQ(RgbOf(dcGetBitmapPixel(mask, 0, 0)), 0x40BFFFU);

    const Bytes pad = Resource("tBMP"_cc, 2);
    // The pad's sizes take ids in a row from the entry's own, so bitmap 2 is the one of 21 pixels,
    // with its middle at (10, 10). With no hardness it fades from there: full in the middle, about
    // 150 halfway out and nothing in the corner.
    EXPECT_EQ(dcGetBitmapPixel(pad, 10, 10), 255);
    EXPECT_NEAR(dcGetBitmapPixel(pad, 10, 5), 150, 20);
    EXPECT_EQ(dcGetBitmapPixel(pad, 0, 0), 0);
    // The tile repeats every 4 pixels and its left 2 columns are black, stored as 255. Column 5 is
    // column 1 of the second tile, and column 6 is its column 2.
    EXPECT_EQ(dcGetBitmapPixel(Resource("tBMP"_cc, 3), 5, 6), 255);
    EXPECT_EQ(dcGetBitmapPixel(Resource("tBMP"_cc, 3), 6, 6), 0);
}

TEST_F(ContentCompiler, JoinsTextsAndConfigurationAndForgetsRemovedFiles) {
    Write("strings/a.json", R"({"Toys": {"Ball": "ball"}})");
    Write("strings/b.json", R"({"Toys": {"Kite": "kite"}})");
    Write("files/CRM3.cfg.d/a.ini", "[Toys]\nspacing=2\n");
    Write("files/CRM3.cfg.d/b.ini", "[Other]\nFile_0=x\n");
    Write("files/old.txt", "old");
    WriteEntries("");
    Compile();
    // The section named after an archive gets its disc and file lines ahead of its own settings; a
    // section without an archive passes through as written.
    EXPECT_EQ(Text("out/CRM3.cfg"), "[Toys]\nDisc=1\nFile_0=Toys.gvx\nspacing=2\n\n[Other]\nFile_0=x\n");
    EXPECT_THAT(Text("out/Localizable.plist"), AllOf(HasSubstr("<key>Toys.Ball<"), HasSubstr("<key>Toys.Kite<")));
    EXPECT_EQ(Text("out/old.txt"), "old");
    fs::remove(mFolder / "content/files/old.txt");
    // The output folder is kept between the runs, so the second compile itself has to delete the
    // copy whose source is gone.
    Compile();
    EXPECT_FALSE(fs::exists(mFolder / "out/old.txt"));
}

TEST_F(ContentCompiler, GivesTheSameBytesColdOrCachedAndNoticesChangedArt) {
    Write("art/box.svg", R"(<rect width="4" height="4" fill="red"/>)");
    WriteEntries(R"({"kind": "bitmap", "id": 1, "size": [4, 4], "svg": "box.svg"},
                    {"kind": "sequence", "id": 9, "picture": {"size": [40, 20], "text": "Hi"}},
                    {"kind": "sound", "id": 1, "layers": [{"say": "Hi"}, {"notes": "C4"}, {"wave": "noise", "length": 1}]})");
    Compile();
    const std::string first = Text("out/Toys.gvx");
    // Losing the output makes the next run build from the cache; losing the cache makes it start
    // cold. Text, speech and noise must therefore come out the same each time they are made.
    for (const char* lost : {"out", "cache"}) {
        // When only the cache is lost, the old archive would still be there, and the comparison
        // could pass without anything being written.
        fs::remove(mFolder / "out/Toys.gvx");
        fs::remove_all(mFolder / lost);
        Compile();
        // Compared inside a plain truth check, so that a failure does not print two whole binary
        // archives.
        EXPECT_TRUE(Text("out/Toys.gvx") == first) << lost;
    }
    // Only the drawing changes and the manifest stays as it was, so the cached bitmap must depend
    // on the contents of the files it uses.
    Write("art/box.svg", R"(<rect width="4" height="4" fill="blue"/>)");
    Compile();
    EXPECT_EQ(dcGetBitmapPixel(Resource("tBMP"_cc, 1), 1, 1), 0xFF0000FF);
}

TEST_F(ContentCompiler, ChangedCodeRecompilesOnlyItsOwnKind) {
    // The bitmap code includes a header of Format, and the test changes only Format.cpp. The
    // compiler has to follow the include to the source file beside that header to notice.
    test::WriteFile(mFolder / "tools/compiler/BitmapKind.cpp", R"(#include "Gravix/Format.h")");
    WriteEntries(R"({"kind": "bitmap", "id": 1, "size": [1, 1]}, {"kind": "stringList", "id": 1})");
    const auto cachedWith = [&](const char* format) {
        test::WriteFile(mFolder / "Gravix/Format.cpp", format);
        Compile();
        return std::distance(fs::directory_iterator(mFolder / "cache"), {});
    };
    const auto before = cachedWith("old");
    EXPECT_EQ(cachedWith("old"), before);
    // The bitmap is cached anew beside its old entry, which adds one file. Two more would mean
    // that the string list was recompiled too, and none that the change went unseen.
    EXPECT_EQ(cachedWith("new"), before + 1);
}

TEST_F(ContentCompiler, IdHeadersChangeOnlyWithTheIds) {
    const auto generate = [&](const char* art) {
        WriteEntries(std::string(R"({"kind": "bitmap", "id": 7, "name": "Ball", "svg": ")") + art + "\"}");
        ASSERT_EQ(test::RunProgram(Tool("ContentIds"), {mFolder / "content", mFolder / "ids"}).exitStatus, 0);
    };
    generate("one.svg");
    EXPECT_THAT(Text("ids/Toys.h"), AllOf(HasSubstr("Tintora::ids::Toys"), HasSubstr("kBall = 7;")));
    // The header's time is set back an hour, because a rewrite straight after the first could
    // carry the same time and go unnoticed. Neither drawing exists, so the ids are made from the
    // manifests alone.
    const fs::file_time_type longAgo = fs::last_write_time(mFolder / "ids/Toys.h") - std::chrono::hours(1);
    fs::last_write_time(mFolder / "ids/Toys.h", longAgo);
    generate("two.svg");
    EXPECT_TRUE(fs::last_write_time(mFolder / "ids/Toys.h") == longAgo);
}

TEST_F(ContentCompiler, AMistakeNamesTheFileAndTheEntry) {
    const std::pair<const char*, const char*> cases[] = {
        {"\n\n{,}", "toys.json:3"},
        {R"({"kind": "bitmop", "id": 1})", "bitmop 1: \"kind\" must be one of"},
        {R"({"kind": "bitmap", "id": 1, "name": "Cat"})", "bitmap Cat 1: \"size\""},
        {R"({"kind": "bitmap", "id": 1, "size": [1, 1], "emoji": "fast-turtle"})", "try turtle"},
        {R"({"kind": "bitmap", "id": 1, "size": [1, 1], "layers": [{"fill": "blurple"}]})", "layers[0].fill"},
        {R"({"kind": "bitmap", "id": 1, "svg": "gone.svg"})", "no file gone.svg"},
        {R"({"kind": "bitmap", "id": "@Nobody"})", "nothing is named @Nobody"},
        {R"({"kind": "bitmap", "id": 1, "text": "$No.Text"})", "no text $No.Text"},
        {R"({"kind": "bitmap", "id": 1, "text": "${word}"})", "unknown parameter in ${word}"},
        {R"({"use": "nothing"})", "no template \"nothing\""},
        {R"({"each": 2, "make": {"kind": "stringList", "id": 1}})", "'STRL' 1 is already made"},
        {R"({"kind": "sequence", "animation": 100, "id": 800})", "not among the 700 ids"},
        {R"({"kind": "sequence", "id": 1, "parts": [{"each": 49, "make": [[0, 0, 1, 1]]}]})", "more than 48 cels"},
    };
    for (const auto& [entries, complaint] : cases) {
        WriteEntries(entries);
        const test::ProgramResult result = Run();
        EXPECT_EQ(result.exitStatus, 1) << entries;
        EXPECT_THAT(result.errors, AllOf(HasSubstr("Toys/toys.json"), HasSubstr(complaint)));
    }
}

// Every kind that a person would look at shows up on the sheet: keys and cards in the key colour, pictures as drawn.
TEST_F(ContentCompiler, AContactSheetShowsWhatEachKindLooksLike) {
    constexpr Pixel kKeyColour = 0xFFF6E3;
    const std::pair<const char*, Pixel> cases[] = {
        {R"({"kind": "bitmap", "id": 1, "size": [30, 30], "fill": "#FF0000"})", 0xFF0000},
        {R"({"kind": "buttons", "id": 2, "buttons": [{"name": "Go", "rect": [0, 0, 60, 60], "word": "Go",
            "icon": {"size": [20, 20], "fill": "#00FF00"}, "message": 1}]})",
         0x00FF00},
        {R"({"kind": "buttons", "id": 2, "buttons": [{"name": "Go", "rect": [0, 0, 60, 60], "message": 1}]})",
         kKeyColour},
        {R"({"kind": "menu", "id": 128, "title": "File", "items": [{"text": "New", "id": 1}, "-"]})", kKeyColour},
        {R"({"kind": "stringList", "id": 3, "strings": ["one", "two"]})", kKeyColour},
        {R"({"kind": "dialog", "id": 4, "title": "Name", "rect": [0, 0, 200, 100],
            "items": [{"id": 1, "rect": [10, 60, 80, 20], "text": "OK", "type": "button"}]})",
         kKeyColour},
    };
    for (const auto& [entry, colour] : cases) {
        WriteEntries(entry);
        const test::ProgramResult result =
            test::RunProgram(Tool("ContentCompiler"),
                             {"--content", mFolder / "content", "--cache", mFolder / "cache", "--compiler",
                              mFolder / "tools/compiler", "--sheet", "Toys", "--output", mFolder / "sheet.png"});
        // Stops at the first failure, since the sheet left by the case before would otherwise be
        // read as this one's.
        ASSERT_EQ(result.exitStatus, 0) << result.errors;
        platform::DecodedPicture sheet;
        ASSERT_EQ(platform::DecodePicture(test::ReadFile(mFolder / "sheet.png"), sheet), kNoError);
        const PixelView pixels = sheet.image.View();
        bool shown = false;
        for (int y = 0; y < pixels.height; ++y) {
            // One pixel of exactly the expected colour is enough, wherever the sheet places the
            // entry; alpha is ignored.
            shown = shown || std::ranges::any_of(pixels.RowSpan(y), [&](Pixel p) { return RgbOf(p) == colour; });
        }
        EXPECT_TRUE(shown) << entry;
    }
}

}  // namespace
