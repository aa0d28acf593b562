// Usage: FuzzSeeds Target folder
// Writes a few small files of the kind that a target reads, made by the program's own writers, for the fuzzer to
// start from.
#include <zlib.h>

#include <cmath>
#include <iostream>

#include "Gravix/flash/tags/bitmapTags.h"
#include "Gravix/graphics/bitmaps/dcBitmapBuilder.h"
#include "Gravix/resources/archives/resources.h"
#include "Tintora/Sources/vDriver/images/ImageBlocks.h"
#include "Tintora/Sources/vDriver/sound/SoundConversion.h"
#include "Tintora/document/libraries/RLibraryData.h"
#include "Tintora/document/objects/PageObjectTypes.h"
#include "Tintora/document/objects/RTextPageObject.h"
#include "Tintora/document/objects/TextRecord.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/document/projects/RDocument.h"
#include "fuzz/Program.h"
#include "platform/audio/SoundFile.h"
#include "platform/base/PropertyList.h"
#include "platform/graphics/PictureCodecs.h"
#include "platform/movies/MovieFlattening.h"
#include "tests/Gravix/flash/Movies.h"
#include "tests/support/Programs.h"

using namespace Tintora;
namespace fs = std::filesystem;

namespace {

// Stripes and steps, small enough for the fuzzer to change a good share of.
platform::Image Picture(Size size) {
    platform::Image image(size);
    const PixelView view = image.View();
    for (int y = 0; y < size.height; ++y) {
        // Every pixel comes out opaque. From x = 6 the product no longer fits in 24 bits, and the
        // OR with 0xFF000000 covers what spills into the top byte. Pixel (1, 0) is 0xFF2F1DFF,
        // since x > y flips its low byte, and pixel (0, 1) is 0xFF000B03.
        for (int x = 0; x < size.width; ++x)
            view.At(x, y) = 0xFF000000 | ((x * 0x2F1D00 + y * 0x0B03) ^ (x > y ? 0xFF : 0));
    }
    return image;
}

// A short tune, rising.
std::vector<float> Tune(int frames, int channels) {
    std::vector<float> samples(static_cast<std::size_t>(frames * channels));
    // Samples are interleaved, so i / channels is the frame: with two channels, samples 0 and 1
    // both belong to frame 0. The factor for the pitch grows with i itself, which makes the tune
    // rise and sets the two channels of a frame slightly apart.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.6F * std::sin(static_cast<float>(i / channels) * (0.05F + 0.0001F * static_cast<float>(i)));
    return samples;
}

// The tune as 900 mono samples of 16 bits, about 0.08 seconds at 11025 a second, put through
// ConvertRawSoundData. The library, archive and sound seeds all store this block.
Bytes EngineSound() {
    Bytes samples;
    for (const float sample : Tune(900, 1)) {
        // Tune stays within 0.6 either way, so the product stays within 18000 and fits 16 bits.
        const auto value = static_cast<std::int16_t>(sample * 30000);
        // The high byte goes first: 18000 is 0x4650 and is stored as 0x46, 0x50.
        samples.push_back(static_cast<std::uint8_t>(value >> 8));
        samples.push_back(static_cast<std::uint8_t>(value));
    }
    SoundConversion status = SoundConversion::kConverted;
    return ConvertRawSoundData(samples, 16, 1, 11025, kProduceEngineSound, status);
}

// Stores one picture in six ways: four captured from a port at different qualities and depths, and
// two built straight from the pixels.
void ImageBlocks(const fs::path& folder) {
    const platform::Image picture = Picture({12, 9});
    const dcOwnedPort port({12, 9});
    // CapturePortRectToBitmap reads from a port, so the picture has to be in one of the same size
    // before the loop starts.
    platform::CopyPixels(dcGetPixelMap(port.id()).view(), picture.View());
    const Rect area{0, 0, 12, 9};
    const struct {
        const char* name;
        int quality;
        int depth;
    } kBlocks[] = {{"lossless", kLosslessQuality, 32},
                   {"jpeg", 60, 32},
                   {"raw32", kUncompressedQuality, 32},
                   {"raw16", kUncompressedQuality, 16}};
    for (const auto& block : kBlocks) {
        // The handle owns the block until the end of this turn, which is after its bytes are
        // written.
        const OwnedHandle image = CapturePortRectToBitmap(port.id(), nullptr, area, block.quality, block.depth);
        test::WriteFile(folder / block.name, memBytes(image));
    }
    test::WriteFile(folder / "packed", dcBuildBitmap(picture.View()));
    test::WriteFile(folder / "16", dcBuildBitmap16(picture.View()));
}

// A toon of a red square, as the engine writes one.
Bytes Toon() {
    using namespace swf::fixtures;
    // In twips, 20 to a pixel, 600 by 400 is 30 by 20 pixels, the size of the rectangle that
    // SavePicture gives the toon's object.
    return fileOf(*Movie().outline(1, swf::rectangleShape(600, 400, {.color = kRed})).place(1, 1).show().end());
}

// Makes a page in the file's folder, puts in the objects asked for, the toon before the text, and
// saves it under the given path. That path is returned whatever Save answers, so that Projects can
// add the picture as a page.
tFilePath SavePicture(const fs::path& file, bool withText, bool withToon = false) {
    const auto page = RPage::CreateUntitled(tFilePath(file.parent_path()));
    if (withToon) {
        std::unique_ptr<RPageObject> toon = RPageObject::Create(2, kFlashObject, {10, 10, 40, 30}, 0, nullptr, nullptr);
        toon->SetData(Toon());
        page->GetData().InsertObject(toon);
    }
    if (withText) {
        TextRecord record;
        record.rect = {20, 20, 140, 60};
        record.text = "Hello, Sun!";
        auto text = std::make_unique<RTextPageObject>(kTextObject, 1);
        text->MakeRecord(record);
        // The record is set through the text type, but InsertObject is handed a variable of the
        // base pointer type, so ownership moves into one first.
        std::unique_ptr<RPageObject> object = std::move(text);
        page->GetData().InsertObject(object);
    }
    page->SetModified(true);
    static_cast<void>(page->Save(tFilePath(file), false, false));
    return tFilePath(file);
}

// Picture files from outside: each kind that our writers make, and Photoshop pictures from another program, in 8 and
// 16 bits a channel, packed and raw.
void PictureFiles(const fs::path& folder) {
    using platform::PictureFormat;
    // The odd width exercises row padding: 13 pixels of three bytes take 39 bytes, so a format
    // that aligns its rows to four has one to add.
    const platform::Image picture = Picture({13, 7});
    const struct {
        const char* name;
        PictureFormat format;
    } kOurs[] = {{"ours.jpg", PictureFormat::kJpeg}, {"ours.png", PictureFormat::kPng},
                 {"ours.bmp", PictureFormat::kBmp},  {"ours.gif", PictureFormat::kGif},
                 {"ours.tif", PictureFormat::kTiff}, {"ours.pict", PictureFormat::kPict}};
    // These must be written first, because the conversions below read ours.png from the same
    // folder.
    for (const auto& file : kOurs)
        test::WriteFile(folder / file.name, platform::EncodePicture({picture.View()}, file.format));
    for (const char* depth : {"8", "16"}) {
        for (const char* packing : {"RLE", "None"}) {
            // The two loops give four names, from other-8-RLE.psd to other-16-None.psd.
            const fs::path psd = folder / (std::string("other-") + depth + "-" + packing + ".psd");
            const auto made = test::RunProgram(
                "convert", {(folder / "ours.png").string(), "-depth", depth, "-compress", packing, psd.string()});
            // The Photoshop files depend on an outside program, so a failed conversion is only
            // reported, and the loop goes on to the next one.
            if (made.exitStatus != 0) std::cerr << psd.filename().string() << ": " << made.errors << "\n";
        }
    }
}

void Pictures(const fs::path& folder) {
    // The flags are withText, then withToon: the first file has no objects, the second only the
    // text and the third only the toon.
    SavePicture(folder / "plain.crn", false);
    SavePicture(folder / "text.crn", true);
    SavePicture(folder / "toon.crn", false, true);
}

// Builds a project of two pages in a temporary folder and keeps only the project file; the
// pictures that it names stay behind in that folder.
void Projects(const fs::path& folder) {
    const test::TemporaryFolder work;
    RDocument project(tFilePath(work / "Show.cnp"), true);
    int number = 0;
    for (const char* name : {"A.crn", "B.crn"}) {
        // Here number still counts the pages added so far: 0 for A.crn, which gets no text, and 1
        // for B.crn, which does.
        const tFilePath picture = SavePicture(work / name, number == 1);
        // The increment numbers the pages 1 and 2, and the next line uses the new value to set the
        // path of the page just added, so the two lines must keep this order.
        static_cast<void>(project.AddPage(std::make_unique<RPage>(picture, nullptr, ++number)));
        static_cast<void>(project.GetConfig().ChangePagePath(picture, number, true));
    }
    static_cast<void>(project.Save(false));
    // Without options copy_file throws when the target exists, so the folder must not hold a
    // Show.cnp yet. The copy also has to follow Save, which writes the source.
    fs::copy_file(work / "Show.cnp", folder / "Show.cnp");
}

// Writes a library of pictures and one of sounds, each created, given a single item of its own
// kind and closed. The inner block ends the first library's life before the second is made.
void Libraries(const fs::path& folder) {
    {
        RLibraryData pictures(tFilePath(folder / "Pictures.clb"), kBitmapObject, false, true);
        static_cast<void>(pictures.Create());
        static_cast<void>(
            pictures.AddItem(kBitmapObject, dcBuildBitmap(Picture({30, 20}).View()), {0, 0, 30, 20}, "Stripes"));
        static_cast<void>(pictures.Close());
    }
    RLibraryData sounds(tFilePath(folder / "Sounds.clb"), kSoundObject, false, true);
    static_cast<void>(sounds.Create());
    // A sound has no extent, so its rectangle is left empty, where the picture's matches its 30 by
    // 20 pixels.
    static_cast<void>(sounds.AddItem(kSoundObject, EngineSound(), {}, "Tune"));
    static_cast<void>(sounds.Close());
}

void Bitmaps(const fs::path& folder) {
    // The sizes cover an ordinary bitmap, a single pixel and a wide, low one; the second is
    // written as 1x1.bmp. The content is what dcBuildBitmap returns, the same form that the
    // archive and library seeds store.
    for (const Size size : {Size{12, 9}, Size{1, 1}, Size{33, 4}}) {
        const Bytes bitmap = dcBuildBitmap(Picture(size).View());
        test::WriteFile(folder / (std::to_string(size.width) + "x" + std::to_string(size.height) + ".bmp"), bitmap);
    }
}

// A small archive of the kinds that the reader is asked for, once as written and once compacted.
void Archives(const fs::path& folder) {
    for (const bool compact : {false, true}) {
        const tFilePath path(folder / (compact ? "compact.gvx" : "written.gvx"));
        // A failure to create or open ends the whole function, so a compacted archive is only
        // tried after the plain one worked.
        if (resCreateArchiveFile(path) != kNoError) return;
        const resArchive archive = resOpenArchive(path, false);
        if (!archive) return;
        {
            // resAddResource takes no archive and adds to the current one, so the scope has to be
            // open around these calls. It closes before resCloseArchive runs.
            const CurrentArchiveScope current(archive);
            static_cast<void>(
                resWriteData(resAddResource("tBMP"_cc, 128, "Stripes"), dcBuildBitmap(Picture({6, 5}).View())));
            static_cast<void>(resWriteData(resAddResource("tWAV"_cc, 129), EngineSound()));
            static_cast<void>(resWriteData(resAddResource("TEXT"_cc, 130, "Note"), platform::AsBytes("la la")));
        }
        // Both archives get the same resources; only this flag at closing sets them apart.
        static_cast<void>(resCloseArchive(archive, compact, false));
    }
}

// One of each kind of value, in both forms.
void PropertyLists(const fs::path& folder) {
    using platform::Value;
    // The last entry nests an empty array and an empty dictionary inside an array, so that both
    // files also hold containers without members.
    const Value list(Value::Dictionary{{"name", "Mia"},
                                       {"age", std::int64_t{6}},
                                       {"speed", 0.5},
                                       {"sound", true},
                                       {"picture", Value(Bytes{1, 2, 3})},
                                       {"made", Value::Date{7.5e8}},
                                       {"pages", Value::Array{"Sun", Value::Array{}, Value::Dictionary{}}}});
    test::WriteFile(folder / "list.xml", platform::SerializePropertyList(list, platform::PropertyListFormat::kXml));
    test::WriteFile(folder / "list.bin", platform::SerializePropertyList(list, platform::PropertyListFormat::kBinary));
}

void SoundFiles(const fs::path& folder) {
    const struct {
        const char* name;
        FourCC type;
        FourCC compression;
        int channels;
    } kFiles[] = {{"native.aiff", platform::kAiffFileType, platform::kNativeCompression, 1},
                  {"ima4.aiff", platform::kAiffFileType, "ima4"_cc, 2},
                  {"ulaw.aiff", platform::kAiffFileType, "ulaw"_cc, 1},
                  {"native.wav", "WAVE"_cc, platform::kNativeCompression, 2},
                  {"alaw.wav", "WAVE"_cc, "alaw"_cc, 1}};
    for (const auto& file : kFiles) {
        Status status = kNoError;
        // The format and Tune must get the same channel count: 600 frames are 600 samples for a
        // mono file and 1200 for a stereo one.
        const platform::AudioFormat format{.sampleRate = 8000, .channels = file.channels};
        auto writer =
            platform::SoundFileWriter::Create(folder / file.name, file.type, file.compression, format, status);
        // A null writer skips just this file, and the remaining kinds are still written.
        if (!writer) continue;
        // For ima4, with packets of 64 frames, 600 frames make nine full packets and leave 24 over
        // for a partial last one.
        static_cast<void>(writer->Write(Tune(600, file.channels)));
        static_cast<void>(writer->Finish());
    }
}

void Sounds(const fs::path& folder) {
    // The Sound target starts from these files as well as an engine block, while the SoundFile
    // target gets the files alone.
    SoundFiles(folder);
    test::WriteFile(folder / "engine.gvs", EngineSound());
}

void Movies(const fs::path& folder) {
    platform::EditableMovie movie({32, 24});
    // The picture of 16 by 12 is shown over the whole frame of 32 by 24, so it is drawn at twice
    // its size.
    auto& still = movie.AddPictureTrack(std::make_shared<platform::StillPicture>(Picture({16, 12})), {0, 0, 32, 24}, 0);
    // The reference leads to the track inside the movie, so the edits must be set before
    // FlattenMovie reads it.
    still.edits = {{0, 600, 0, 0}};
    static_cast<void>(platform::FlattenMovie(movie, folder / "still.mov", {.framesPerSecond = 4}));
}

// Shapes with holes, lines, gradients seen through, a tiled bitmap and a tinted copy, so that the fuzzer starts from
// movies that both renderers draw.
void FlashMovies(const fs::path& folder) {
    using namespace swf;
    using namespace swf::fixtures;
    shape ring = rectangleShape(300, 200, {.color = kRed});
    ring.styles.lineStyles = {{40, {0, 255, 0}}};
    // After the rectangle's own records, four edges of 60 run from (40, 40) through (100, 40),
    // (100, 100) and (40, 100) back to the start, well inside the 300 by 200. The pen then moves
    // below the rectangle to (0, 360) for a single open edge of 400.
    ring.records.insert(ring.records.end(), {styleChange{point{40, 40}}, straightEdge{{60, 0}}, straightEdge{{0, 60}},
                                             straightEdge{{-60, 0}}, straightEdge{{0, -60}},
                                             styleChange{point{0, 360}, 7, {}, 1}, straightEdge{{400, 0}}});
    test::WriteFile(
        folder / "ring.swf",
        fileOf(*Movie().outline(1, ring).square(2, kBlue, 100).place(2, 2, {.tx = 240}).place(1, 1).show().end()));

    // A gradient spans 16384 units either side of its origin, so a scale of 800 / 65536 makes that
    // 200 twips. Moved by 200, the ramp runs from 0 to 400, exactly the width of its rectangle.
    const fillStyle ramp{.type = fillStyle::kind::kLinear,
                         .matrix = {.a = 800, .d = 800, .tx = 200},
                         .stops = {{0, kRed}, {255, color{0, 0, 255, 128}}}};
    // By the same sum, 400 / 65536 gives a radius of 100 twips around (200, 200), which leaves
    // part of the 300 by 300 square outside the disc.
    const fillStyle disc{.type = fillStyle::kind::kRadial,
                         .matrix = {.a = 400, .d = 400, .tx = 200, .ty = 200},
                         .stops = {{0, color{255, 255, 0, 200}}, {255, kBlue}}};
    // Places shape 1 a second time, 200 twips down and so right below the first copy. Multiplying
    // red by 0 and the rest by one turns the ramp's red end black and keeps the blue one.
    auto tinted = std::make_unique<tagPlaceObject>();
    tinted->characterId = 1;
    tinted->depth = 3;
    tinted->matrix = matrix{.ty = 200};
    tinted->cxform = cxform{.multiply = {0, cxform::kOne, cxform::kOne, cxform::kOne}};
    test::WriteFile(folder / "gradients.swf", fileOf(*Movie()
                                                          .outline(1, rectangleShape(400, 200, ramp))
                                                          .outline(2, rectangleShape(300, 300, disc))
                                                          .place(2, 1, {.tx = 50})
                                                          .place(1, 2)
                                                          .add(std::move(tinted))
                                                          .show(2)
                                                          .end()));

    // Three by one pixels, the last an index beyond the palette.
    const Bytes expanded{255, 0, 0, 0, 0, 255, 0, 1, 9, 0};
    auto bitmap = std::make_unique<tagDefineBitsLossLess>();
    bitmap->data = {3, 3, 0, 1, 0, 1};
    // Six header bytes stay uncompressed, and the compressed pixels go in after them.
    bitmap->data.resize(64);
    // compress reads length as the room it has, 64 - 6 = 58, and sets it to the bytes written. Ten
    // bytes of input need at most 23, so the room is ample.
    uLongf length = 58;
    if (compress(bitmap->data.data() + 6, &length, expanded.data(), expanded.size()) != Z_OK) return;
    // Cuts off the unused part of the buffer, so that the tag ends with its compressed data.
    bitmap->data.resize(6 + length);
    // One bitmap pixel covers 20 twips, so the three-pixel tile repeats every 60 twips, between
    // six and seven times across the 400.
    const fillStyle tiles{
        .type = fillStyle::kind::kTiledBitmap, .matrix = {.a = 20 * kFixedOne, .d = 20 * kFixedOne}, .bitmapId = 1};
    // The bitmap has to be defined before the shape whose fill refers to it by number 1. The
    // placement sets b without c, so the square is sheared rather than turned.
    test::WriteFile(folder / "tiles.swf", fileOf(*Movie()
                                                      .define(1, std::move(bitmap))
                                                      .outline(2, rectangleShape(400, 400, tiles))
                                                      .place(2, 1, {.a = kFixedOne, .b = kFixedOne / 3, .d = kFixedOne})
                                                      .show()
                                                      .end()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: FuzzSeeds Target folder\n";
        return 2;
    }
    const std::string target = argv[1];
    // Made absolute before any service or maker runs, so that a later change of working directory
    // cannot redirect the seeds.
    const fs::path folder = fs::absolute(argv[2]);
    fs::create_directories(folder);
    // The keys are the target names expected on the command line, and each maker gets only the
    // folder to fill.
    const std::map<std::string, void (*)(const fs::path&)> kMakers{
        {"ImageBlock", ImageBlocks}, {"Picture", Pictures},
        {"Project", Projects},       {"Library", Libraries},
        {"Sound", Sounds},           {"SoundFile", SoundFiles},
        {"Movie", Movies},           {"Bitmap", Bitmaps},
        {"Archive", Archives},       {"PropertyList", PropertyLists},
        {"Flash", FlashMovies},      {"PictureFile", PictureFiles}};
    const auto maker = kMakers.find(target);
    if (maker == kMakers.end()) return 0;  // The other targets start from nothing.
    // The makers create pages, ports and libraries, which rely on the services, so these must be
    // up first. A target without a maker has already returned by now and never starts them.
    Program();
    maker->second(folder);
    return 0;
}
