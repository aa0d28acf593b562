/*
 * Movies are built in memory, turned into bytes, and read back by two readers: a lenient one, used
 * for playing, and a strict one, which demands that each part fills exactly the room it claims.
 * One busy movie serves as input for the round trip, the cutting off, the damage and the strict
 * reading, so a tag added to it is covered by all of these. Sounds go from the engine's big-endian
 * form into the movie's little-endian one, by way of the writer. The last test lets an outside
 * program confirm the result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Gravix/Sources/OS/files/fileAPI.h"
#include "Gravix/flash/player/player.h"
#include "Gravix/flash/rendering/swfRenderingContext.h"
#include "Gravix/flash/sound/sound.h"
#include "Gravix/flash/streams/fstream.h"
#include "Gravix/flash/tags/buttonTags.h"
#include "Gravix/flash/tags/extensionTags.h"
#include "Gravix/flash/tags/jpeg.h"
#include "Gravix/flash/tags/tagDefineSound.h"
#include "Gravix/flash/writer/movieWriter.h"
#include "Gravix/resources/archives/resources.h"
#include "platform/base/BigEndian.h"
#include "tests/Gravix/flash/Movies.h"
#include "tests/support/Folders.h"
#include "tests/support/Programs.h"

namespace swf::fixtures {
namespace {

// Builds a sound in the engine's own form: a head of 40 bytes and then big-endian 16-bit samples.
// The head states the number of samples, so cutting bytes off the end makes it disagree with its
// data.
Bytes engineSound(int rate, const std::vector<int>& samples, int compression = 0) {
    Bytes sound;
    platform::BigEndianWriter out(sound);
    for (const FourCC word : {"GRVX"_cc, FourCC{0}, "WAVE"_cc, "Data"_cc, FourCC{0}}) out.U32(word);
    out.U16(rate);
    out.U32(samples.size());
    out.U8(16);
    out.U8(1);
    out.U16(compression);
    out.Zeros(10);
    // A negative sample keeps its low 16 bits, which is its two's complement form.
    for (const int sample : samples) out.U16(sample);
    return sound;
}

// A movie with every kind of tag that the writer makes, and some that only it embeds.
Bytes busyFile() {
    // The edges of each outline add up to zero: (100, 0), (0, 100) and (-100, -100), then the same
    // with 70. The strict reader refuses a fill whose edges do not meet, so a changed edge needs
    // its counterpart changed too. The second outline also switches to new style tables in the
    // middle of the shape.
    const shape drawn{
        {{{.type = fillStyle::kind::kRadial, .matrix = {900, -3, 4, 900, 5, 6}, .stops = {{0, kRed}, {255, kBlue}}}},
         {{40, kRed}}},
        {styleChange{point{10, -10}, 1, {}, 1}, curvedEdge{{100, 0}, {0, 100}}, straightEdge{{-100, -100}},
         styleChange{.fillStyle1 = 2, .newStyles = styleTables{{{.color = kRed}, {.color = kBlue}}, {}}},
         straightEdge{{0, 70}}, straightEdge{{70, 0}}, straightEdge{{-70, -70}}}};
    auto font = std::make_unique<tagDefineFont>(tagCode::kDefineFont2);
    font->glyphs = {rectangleShape(500, -700, {})};
    font->codes = {'I'};
    auto text = std::make_unique<tagDefineText>(tagCode::kDefineText2);
    // The style names font 2 by its id, so this reference has to be renumbered along with the
    // characters when the movie is embedded.
    text->text = {{}, {}, 1, 10, {textBody::style{2, 200, kRed, 20, 300}, textBody::glyphRun{{0, -20}, {0, 120}}}};
    Movie inner;
    inner.place(1, 1).show(2);
    Movie source;
    source.outline(1, drawn).define(2, std::move(font)).define(3, std::move(text)).sprite(4, inner);
    source.place(3, 1).place(4, 2, {}, "inner").show().act({action::gotoFrame(0)}).show();

    movieWriter writer({0, 0, 400, 400});
    EXPECT_EQ(writer.addBitmap(platform::Image({4, 4}, kBlue.pixel()).View(), {}, 1), kNoError);
    // The source is embedded after the bitmap has taken its ids, so its characters cannot keep
    // their own numbers.
    writer.embedSyncedMovie(source.end(), makeMatrix({0, 0, 400, 400}, 10, 10, 30, 0.5, 0.5), 2);
    EXPECT_EQ(writer.addSound(engineSound(11025, {1, 2, 3})), kNoError);
    writer.addLinkButton({0, 0, 100, 100}, 3, "next.html");
    return fileOf(writer);
}

TEST(FlashFormat, AnEmptyMovieIsTheBytesThatTheFormatPrescribes) {
    // The 27 after the version is the length of the whole file, and equals the number of bytes
    // listed here.
    const Bytes expected{'F', 'W', 'S', 3, 27,   0,    0,   0,   0x50, 0x00, 0xC8, 0x00, 0x0C, 0x80,
                         0,   12,  1,   0, 0x43, 0x02, 255, 255, 255,  0x40, 0,    0,    0};
    EXPECT_EQ(fileOf(movieWriter({0, 0, 400, 400})), expected);
}

TEST(FlashFormat, BitsAndRecordsTakeTheRoomThatTheFormatGivesThem) {
    // A value gets the bits of its magnitude and one for the sign, but never fewer than two: -2
    // has a magnitude of two bits and so takes 3, and 1 << 30 fills all 32.
    const std::pair<std::int32_t, int> kCounts[] = {{0, 2}, {1, 2}, {-1, 2}, {-2, 3}, {1 << 29, 31}, {1 << 30, 32}};
    for (const auto& [value, bits] : kCounts) EXPECT_EQ(signedBitCount(value), bits) << value;

    mstream packed;
    // Bits fill a byte from the top, so 101 and 10011 make exactly one byte. The 16-bit number
    // after them is little-endian.
    packed.writeUB(3, 0b101);
    packed.writeUB(5, 0b10011);
    packed.writeU16(0x1234);
    packed.writeMatrix({});
    EXPECT_EQ(packed.getBuffer(), (Bytes{0b10110011, 0x34, 0x12, 0}));
    // The identity matrix shrinks to the single byte at offset 3.
    packed.seek(3);
    EXPECT_EQ(packed.readMatrix(), matrix());

    // Alpha that alone differs is written only where alpha is.
    const cxform fading{.multiply = {256, 256, 256, 128}};
    for (const bool withAlpha : {false, true}) {
        mstream out;
        out.writeCxform(withAlpha, fading);
        out.seek(0);
        // Without alpha the other channels are all unchanged, so what reads back is the identity.
        EXPECT_EQ(out.readCxform(withAlpha), withAlpha ? fading : cxform()) << withAlpha;
    }
}

TEST(FlashFormat, ShortBodiesGetShortHeadersAndUnknownTagsStayAsTheyAre) {
    // A stop takes one byte, and so does the end of the list.
    const auto headerOf = [](const tag& one, std::size_t& length) {
        mstream out;
        one.write(out);
        length = out.getLength();
        out.seek(0);
        return out.readU16();
    };
    std::size_t length = 0;
    // The first 16 bits hold the tag's code above a 6-bit length. With its end byte this body is
    // 62 bytes, the longest that fits the short form.
    const tagDoAction shortest(actionList(61, {actionCode::kStop, {}}));
    EXPECT_EQ(headerOf(shortest, length), 12 << 6 | 62);
    EXPECT_EQ(length, 2U + 62);
    const tagDoAction longer(actionList(62, {actionCode::kStop, {}}));
    // A length of 63 is the mark for the long form, where the real length follows in four more
    // bytes. A body of exactly 63 bytes therefore already needs a header of 6.
    EXPECT_EQ(headerOf(longer, length), 12 << 6 | 63);
    EXPECT_EQ(length, 6U + 63);

    tagData unknown(static_cast<tagCode>(36));
    unknown.data = {1, 2, 3};
    EXPECT_EQ(headerOf(unknown, length), 36 << 6 | 63) << "raw tags keep the long form";
    EXPECT_EQ(length, 6U + 3);
    movieData read;
    ASSERT_EQ(parse(fileOf(*Movie().add(std::make_unique<tagData>(static_cast<tagCode>(36))).show().end()), read),
              kNoError);
    // The rate has 16 fraction bits, so 0xC0000 is 12 frames a second.
    EXPECT_EQ(read.frameRate, 0xC0000U);
    EXPECT_EQ(read.tags().front()->code, static_cast<tagCode>(36));
}

TEST(FlashFormat, WhatIsWrittenReadsBackAndIsWrittenAlike) {
    const Bytes file = busyFile();
    movieData movie;
    ASSERT_EQ(parse(file, movie), kNoError);
    EXPECT_EQ(movie.frameCount, 2);
    // Comparing bytes catches a field that is read and then dropped, which a comparison of a few
    // members would miss.
    EXPECT_EQ(fileOf(movie), file);
    EXPECT_EQ(movie.findCharacter<tagDefineShape>(3)->shape.records[1], shapeRecord(curvedEdge{{100, 0}, {0, 100}}));
    // Embedding moved the ids up by two: shape 1 is now 3, text 3 is 5, and the font id inside the
    // text went from 2 to 4 with its font.
    EXPECT_EQ(std::get<textBody::style>(movie.findCharacter<tagDefineText>(5)->text.records[0]).fontId, 4);
}

TEST(FlashFormat, AColourTableCountsOnlyAfterTheMarker) {
    auto marked = Movie().show().end();
    marked->requireColorTable().setEntry(kRed, kBlue);
    // The table tag is added by hand here, without the marker that requireColorTable brings along.
    auto unmarked = Movie().add(std::make_unique<xtagColorXTable>()).show().end();

    movieData withMarker, without;
    ASSERT_EQ(parse(fileOf(*marked), withMarker), kNoError);
    ASSERT_EQ(parse(fileOf(*unmarked), without), kNoError);
    EXPECT_EQ(withMarker.colorTable()->lookup({.color = kRed}).color, kBlue);
    EXPECT_FALSE(without.colorTable());
}

TEST(FlashFormat, CutOffMoviesAreRefusedAndDamagedOnesDoNoHarm) {
    const Bytes file = busyFile();
    // Every length short of the full file is tried, the empty one included.
    for (std::size_t length = 0; length < file.size(); ++length) {
        movieData movie;
        EXPECT_NE(parse(ByteSpan(file).first(length), movie), kNoError) << length;
    }

    // The image and the context serve all the damaged movies, so each one draws over what the last
    // left behind.
    const platform::Image pixels({20, 20});
    const auto context = createQuartzRenderingContext();
    ASSERT_EQ(context->attachGWorld(pixels.View()), kNoError);
    for (std::size_t at = 0; at < file.size(); ++at)
        for (const int flipped : {0x01, 0xFF}) {
            // One byte at a time is changed, first in its lowest bit and then in all its bits,
            // starting each time from an intact copy.
            Bytes damaged = file;
            damaged[at] ^= flipped;
            movieData movie;
            // Damage may be refused or may go unnoticed. What still parses has to play through
            // several frames without crashing; how it looks is not checked.
            if (parse(damaged, movie) != kNoError) continue;
            // The player works on the movie, so it is declared after it and goes first.
            player showing(movie);
            showing.start(0);
            ASSERT_TRUE(context->beginDraw(movie.frameRect));
            for (int frame = 1; frame < 4; ++frame) showing.render(*context, frame * 100);
            context->endDraw();
        }
}

// The strict counterpart of parse, which the next tests compare it with.
Status readWhole(ByteSpan file) {
    movieData movie;
    mstream in(file);
    return movie.readWhole(in);
}

// The length of the file that the header states, as the format stores it.
void addToStatedLength(Bytes& file, int added) {
    // Four bytes from offset 4, lowest first. The top byte is made unsigned before the shift,
    // since 24 places could push it into the sign bit of an int.
    const std::uint32_t stated = file[4] | file[5] << 8 | file[6] << 16 | static_cast<std::uint32_t>(file[7]) << 24;
    for (int at = 0; at < 4; ++at) file[4 + at] = static_cast<std::uint8_t>((stated + added) >> (8 * at));
}

// A byte that the tag after the header does not read, inside its body.
Bytes withByteInFirstTag(Bytes file) {
    movieData movie;
    mstream in(file);
    EXPECT_EQ(movie.readHeader(in), kNoError);
    // This is where the first tag's header starts. Reading that header moves the stream on to the
    // body, which the insertion below relies on.
    const std::size_t at = in.tell();
    const tagHeader header = tagHeader::read(in);
    // The body is about to grow by one, and 62 is the most a short header can state. A longer one
    // would turn into the mark of the long form.
    EXPECT_LT(header.length, 62U) << "a short header";
    // The length sits in the low six bits of the little-endian header, so raising its first byte
    // by one lengthens the tag and leaves its code alone.
    ++file[at];
    file.insert(file.begin() + static_cast<std::ptrdiff_t>(in.tell() + header.length), 0);
    // The file has grown by a byte, and without this the strict reader would refuse it for its
    // stated length instead of for the tag.
    addToStatedLength(file, 1);
    return file;
}

TEST(FlashFormat, AMovieThatTheWriterWroteReadsWholeAndWhatDoesNotFrameExactlyDoesNot) {
    const Bytes file = busyFile();
    EXPECT_EQ(readWhole(file), kNoError);

    Bytes longer = file;
    addToStatedLength(longer, 1);
    Bytes trailing = file;
    trailing.push_back(0);
    addToStatedLength(trailing, 1);
    const Bytes shape = fileOf(*Movie().square(1, kRed, 100).show().end());
    const Bytes padded = withByteInFirstTag(shape);
    EXPECT_EQ(readWhole(shape), kNoError);
    // Moving the last edge by a single unit leaves the outline that far from its start. The
    // square's final record is a straight edge, which std::get depends on.
    swf::shape open = rectangleShape(100, 100, {.color = kRed});
    std::get<straightEdge>(open.records.back()).delta.y += 1;
    const Bytes gap = fileOf(*Movie().outline(1, open).show().end());
    const std::pair<const char*, Bytes> kCases[] = {
        {"a longer stated length", longer},
        {"a fill whose edges do not meet", gap},
        {"a byte after the End tag", trailing},
        {"a tag that does not read its whole body", padded},
    };
    for (const auto& [what, damaged] : kCases) {
        SCOPED_TRACE(what);
        movieData movie;
        // Played, they would show no difference.
        if (damaged != longer) {
            EXPECT_EQ(parse(damaged, movie), kNoError);
        }
        // The strict reader refuses all four, including those that parse has just accepted.
        EXPECT_EQ(readWhole(damaged), kBadData);
    }
}

TEST(FlashFormat, EveryShippedMovieReadsWholeAsShippedAndAsTheWriterWritesItAgain) {
    constexpr std::uint16_t kMostEntries = 2181;
    int checked = 0;
    for (const auto& item : std::filesystem::recursive_directory_iterator(test::BuildFolder() / "share/Crayonia")) {
        const auto extension = item.path().extension();
        if (extension != ".clb" && extension != ".gvx") continue;
        const resArchive archive = resOpenArchive(tFilePath(item.path()), true);
        ASSERT_TRUE(archive) << item.path();
        for (std::uint16_t index = 1; index <= kMostEntries; ++index) {
            Bytes data;
            // Indexes without a resource and resources that are not movies are passed over, so
            // gaps in the numbering do no harm.
            if (resReadAll(resObject{index, archive}, data) != kNoError || AsText(data).substr(0, 3) != "FWS") continue;
            SCOPED_TRACE(testing::Message() << item.path() << " entry " << index);
            EXPECT_EQ(readWhole(data), kNoError);
            movieData movie;
            ASSERT_EQ(parse(data, movie), kNoError);
            // Written again from what was parsed, the movie has to satisfy the strict reader a
            // second time.
            EXPECT_EQ(readWhole(fileOf(movie)), kNoError);
            ++checked;
        }
        (void)resCloseArchive(archive, false, true);
    }
    // Without this the test would also pass when the folder holds no movies at all.
    EXPECT_GT(checked, 100);
}

TEST(FlashFormat, SpritesNestedWithoutEndAreRefused) {
    auto movie = std::make_unique<Movie>();
    for (int level = 0; level < 40; ++level) {
        auto outer = std::make_unique<Movie>();
        // Each round wraps the movie so far in a sprite of a new one, which gives sprites 40 deep.
        // The reader stops at some depth below that, so crafted nesting cannot exhaust the stack.
        outer->sprite(1, *movie);
        movie = std::move(outer);
    }
    movieData read;
    EXPECT_EQ(parse(fileOf(*movie->end()), read), kBadData);
}

TEST(FlashFormat, JpegWalksStopAtTheEndOfTheData) {
    // The table segment states a length of 0xFFFF with a single byte after it. A walk that trusted
    // that length would run off the end, so each function answers with nothing.
    const Bytes endless{0xFF, 0xD8, 0xFF, 0xDB, 0xFF, 0xFF, 1};
    EXPECT_FALSE(jpegLength(endless));
    EXPECT_TRUE(jpegSplitTables(endless).empty());
    EXPECT_TRUE(jpegMergeTables(endless, endless).empty());
    EXPECT_FALSE(jpegFindTables(endless));
}

TEST(FlashFormat, JpegTablesRunFromTheFirstQuantisationTableToTheFrame) {
    const Bytes jpeg{0xFF, 0xD8, 0xFF, 0xDB, 0, 4, 0xAA, 0xBB, 0xFF, 0xC0, 0, 2, 0xFF, 0xD9};
    // The table's marker is at byte 2, and its 2 bytes plus a segment of 4 lead to the frame's
    // marker at 8. The pair is that start and the end just after.
    EXPECT_EQ(jpegFindTables(jpeg), (std::pair<std::size_t, std::size_t>{2, 8}));
    // A table that comes only after the frame does not count.
    const Bytes frameFirst{0xFF, 0xD8, 0xFF, 0xC0, 0, 2, 0xFF, 0xDB, 0, 2, 0xFF, 0xD9};
    EXPECT_FALSE(jpegFindTables(frameFirst));
}

TEST(FlashSound, AdpcmDecodesFromItsPacketHeaderAndSeeksBack) {
    mstream bits;
    // The header takes 2 + 16 + 6 bits and the two codes 8 more, exactly 4 bytes. No padding is
    // left that could pass for a further code, so the fourth sample has to be silence.
    bits.writeUB(2, 2);
    bits.writeSB(16, 100);
    bits.writeUB(6, 0);
    for (const unsigned code : {0b0111, 0b1001}) bits.writeUB(4, code);
    imacodec codec(bits.getBuffer(), 1);
    // The second pass asks for position 0 again, after the codec has already read to the end.
    for (int pass = 0; pass < 2; ++pass) {
        std::array<std::int16_t, 4> samples{};
        codec.decode(0, samples);
        // Step 7 gives 7 + 3 + 1 + 0; then step 16 gives 4 + 2.
        EXPECT_EQ(samples, (std::array<std::int16_t, 4>{100, 111, 105, 0}));
    }
}

TEST(FlashSound, ASoundPlaysNoLongerThanItsDataLasts) {
    struct Row {
        bool adpcm;
        int channels, bits;
        Bytes data;
        std::uint32_t claimed, played;
    };
    // The ADPCM bodies start with 4-bit codes, then a packet header of 22 bits a channel.
    const Row kRows[] = {
        {false, 1, 8, Bytes(100), 1'000'000, 100},          {false, 2, 16, Bytes(100), 10, 10},
        {false, 2, 16, Bytes(101), 1'000'000, 25},          {true, 1, 16, {0x80, 0, 0, 0}, 1'000'000, 3},
        {true, 2, 16, {0x80, 0, 0, 0, 0, 0}, 1'000'000, 1}, {true, 1, 16, {0x80}, 1'000'000, 0}};
    movieData movie;
    player showing(movie);
    for (const Row& row : kRows) {
        tagDefineSound definition;
        definition.isAdpcm = row.adpcm;
        definition.format = {row.channels, row.bits, 22050, row.claimed};
        definition.soundData = row.data;
        // The smaller of claim and data wins. Stereo 16-bit takes 4 bytes a frame, so 101 bytes
        // give 25 and the odd byte is dropped. In mono ADPCM, 4 bytes less the 24 header bits
        // leave two codes, and with the header's own sample that makes 3. The stereo body has 2
        // bits left after 46, which is no code for both channels, so just the header's sample
        // plays. One byte does not hold a header at all.
        EXPECT_EQ(sound(showing, definition, {}).getFormat().sampleCount, row.played) << row.data.size();
    }
}

TEST(FlashSound, SamplesAreWrittenLittleEndianAtARateThatTheFormatHas) {
    movieWriter writer({0, 0, 400, 400});
    // A full second of sound at a rate that the format lacks. It has to last a second at the new
    // rate as well, hence about 11025 samples.
    ASSERT_EQ(writer.addSound(engineSound(8012, std::vector<int>(8012, 0x1234))), kNoError);
    movieData movie;
    ASSERT_EQ(parse(fileOf(writer), movie), kNoError);
    const tagDefineSound& sound = *movie.findCharacter<tagDefineSound>(1);
    EXPECT_EQ(sound.format.rate, 11025);
    EXPECT_NEAR(sound.format.sampleCount, 11025, 1);
    // All samples are equal, so changing the rate cannot alter their value, and only the order of
    // the bytes is tested.
    EXPECT_EQ(Bytes(sound.soundData.begin(), sound.soundData.begin() + 4), (Bytes{0x34, 0x12, 0x34, 0x12}));
}

TEST(FlashSound, ADamagedEngineSoundAddsNothing) {
    const Bytes good = engineSound(22050, {1, 2, 3, 4});
    Bytes withoutData = good;
    // Byte 12 is the first letter of the word "Data" in the head.
    withoutData[12] = 'X';
    movieWriter writer({0, 0, 400, 400});
    // One sound lacks its last byte, one has the spoiled word, and one names compression 2.
    for (const Bytes& bad : {Bytes(good.begin(), good.end() - 1), withoutData, engineSound(22050, {1}, 2)})
        EXPECT_EQ(writer.addSound(bad), kBadData);
    // The refused sounds used up no id, so the next character would still be the first.
    EXPECT_EQ(writer.firstFreeId(), 1);
}

TEST(FlashFormat, FfmpegFindsTheFrameRateAndDecodesTheSoundOfAWrittenFile) {
    const test::TemporaryFolder folder;
    std::vector<int> samples(2205);
    // A ramp from -8000 to 7428 stays within 16 bits and gives each sample its own value, so a
    // shift by even one sample would show.
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int>(i) * 7 - 8000;
    movieWriter writer({0, 0, 400, 400});
    ASSERT_EQ(writer.addBitmap(platform::Image({8, 8}, kBlue.pixel()).View(), {}, 1), kNoError);
    ASSERT_EQ(writer.addSound(engineSound(22050, samples)), kNoError);
    {
        // The enclosing block ends the stream's life, and with it the writing, before the programs
        // open the file.
        fstream out(folder / "a.swf", fstream::mode::kCreate);
        ASSERT_EQ(writer.write(out), kNoError);
    }
    const std::string rates =
        test::RunProgram("ffprobe", {"-v", "error", "-show_entries", "stream=codec_type,r_frame_rate", "-of", "csv=p=0",
                                     folder / "a.swf"})
            .output;
    EXPECT_NE(rates.find("12/1"), std::string::npos) << rates;
    const std::string heard =
        test::RunProgram("ffmpeg", {"-v", "error", "-i", folder / "a.swf", "-f", "s16be", "-"}).output;
    // The rate is one that the format has, so the samples pass through unchanged in number, two
    // bytes each.
    ASSERT_EQ(heard.size(), samples.size() * 2);
    // Byte 200 is where sample 100 starts: 100 * 7 - 8000 is -7300.
    EXPECT_EQ(platform::BigEndianReader(AsBytes(heard), 200).I16(), -7300);
}

}  // namespace
}  // namespace swf::fixtures
