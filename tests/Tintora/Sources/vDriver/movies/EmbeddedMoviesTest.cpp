/*
 * Checks how a QuickTime movie stored inside a larger file is loaded, and how damaged atoms are
 * refused. Small builders put atoms together from the innermost outwards, so that a test can
 * declare a size or a count that its bytes do not bear out. One test instead has ffmpeg encode a
 * real movie and buries it in a document. The loader is given files in a temporary folder, while
 * the atom walker and the bounded read get their bytes straight from memory.
 */
#include "Tintora/Sources/vDriver/movies/EmbeddedMovies.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "platform/base/BigEndian.h"
#include "platform/base/Pixel.h"
#include "tests/support/Folders.h"
#include "tests/support/Programs.h"

namespace test {
namespace {

using namespace Tintora;

// The size counts the eight bytes of header too, so 20 bytes of contents give 28. `size` changes
// the number written but not the bytes that follow.
Bytes Atom(std::string_view type, const Bytes& contents, std::optional<std::uint32_t> size = {}) {
    Bytes atom;
    platform::BigEndianWriter writer(atom);
    writer.U32(size.value_or(8 + contents.size()));
    writer.Write(AsBytes(type));
    writer.Write(contents);
    return atom;
}

// `count` is passed apart from `offsets` so that the table can promise more entries than it holds.
// The leading zero is the table's version and flags word.
Bytes ChunkOffsets(std::string_view type, const std::vector<std::uint32_t>& offsets, std::uint32_t count) {
    Bytes contents;
    platform::BigEndianWriter writer(contents);
    writer.U32(0);
    writer.U32(count);
    for (const std::uint32_t offset : offsets) writer.U32(offset);
    return Atom(type, contents);
}

Bytes MovieAtom(const Bytes& chunkOffsets) {
    return Atom("moov", Atom("trak", Atom("mdia", Atom("minf", Atom("stbl", chunkOffsets)))));
}

// A real movie of 64 x 48 pictures: red for its first second and blue for its second, after `junk` bytes of
// something else, as a document keeps it among its resources.
std::filesystem::path EmbeddedMovie(const TemporaryFolder& folder, std::size_t junk) {
    const auto movie = folder / "movie.mov";
    const ProgramResult made = RunProgram("ffmpeg", {"-y",
                                                     "-loglevel",
                                                     "error",
                                                     "-f",
                                                     "lavfi",
                                                     "-i",
                                                     "color=red:s=64x48:d=1:r=10",
                                                     "-f",
                                                     "lavfi",
                                                     "-i",
                                                     "color=blue:s=64x48:d=1:r=10",
                                                     "-filter_complex",
                                                     "concat=n=2:v=1:a=0",
                                                     "-pix_fmt",
                                                     "yuv420p",
                                                     "-c:v",
                                                     "libx264",
                                                     "-movflags",
                                                     "+faststart",
                                                     movie.string()});
    // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void.
    EXPECT_EQ(made.exitStatus, 0) << made.errors;
    Bytes document(junk, 0xA5);
    const Bytes bytes = ReadFile(movie);
    document.insert(document.end(), bytes.begin(), bytes.end());
    WriteFile(folder / "document", document);
    return folder / "document";
}

TEST(EmbeddedMovies, AMovieInsideADocumentPlaysItsPicturesFromThere) {
    const TemporaryFolder folder;
    // Chunk offsets in a QuickTime movie count from the start of its own file. With no junk they
    // are right as they stand; after 3000 bytes of junk they are 3000 too low unless the loader
    // allows for the shift.
    for (const std::size_t junk : {std::size_t{0}, std::size_t{3000}}) {
        std::unique_ptr<platform::MovieReader> movie;
        ASSERT_EQ(LoadEmbeddedMovie(EmbeddedMovie(folder, junk), static_cast<std::int64_t>(junk),
                                    static_cast<std::int64_t>(junk), movie),
                  kNoError);
        ASSERT_EQ(movie->GetSize(), (Size{64, 48}));
        EXPECT_NEAR(movie->GetDuration(), 2.0, 0.15);
        platform::Image picture(movie->GetSize());
        // The third time lies before the second, so the reader has to go back as well as forward.
        // The limit of 200 leaves room for lossy YUV encoding, which need not give pure red back
        // as 255.
        for (const auto& [seconds, red, blue] :
             {std::tuple{0.2, true, false}, {1.5, false, true}, {0.1, true, false}}) {
            ASSERT_TRUE(movie->RenderFrame(seconds, picture.View()));
            const Pixel middle = picture.View().Row(24)[32];
            EXPECT_EQ(RedOf(middle) > 200, red) << junk << " at " << seconds;
            EXPECT_EQ(BlueOf(middle) > 200, blue) << junk << " at " << seconds;
        }
        EXPECT_FALSE(movie->IsDamaged());
    }
}

TEST(EmbeddedMovies, DamagedAtomsAreRefusedWithoutReadingOutsideThem) {
    const TemporaryFolder folder;
    struct Row {
        const char* what;
        Bytes document;
        Status status;
    };
    // The count 0x40000000 times four bytes is 2^32, which wraps to 0 in 32 bits and would slip
    // through a check done in that width. The child claiming 300 bytes sits in a moov of 24. In
    // the co64 row the words 0 and 1 form a single 64-bit offset, hence the count of 1.
    const std::vector<Row> kRows = {
        {"no movie atom", Atom("free", Bytes(20)), kNoMovieAtom},
        {"an empty file", {}, kNoMovieAtom},
        {"a size of 0", Atom("free", Bytes(20), 0), kBadAtom},
        {"a size below the header", Atom("skip", Bytes(20), 4), kBadAtom},
        {"a size beyond the file", Atom("moov", Bytes(20), 400), kBadAtom},
        {"a child beyond its parent", Atom("moov", Atom("trak", Bytes(8), 300)), kBadAtom},
        {"a child of size 0", Atom("moov", Atom("trak", Bytes(8), 0)), kBadAtom},
        {"more chunk offsets than fit", MovieAtom(ChunkOffsets("stco", {1, 2}, 0x40000000)), kBadAtom},
        {"64-bit chunk offsets", MovieAtom(ChunkOffsets("co64", {0, 1}, 1)), kWideChunkOffsets},
    };
    for (const Row& row : kRows) {
        WriteFile(folder / "document", row.document);
        std::unique_ptr<platform::MovieReader> movie;
        EXPECT_EQ(LoadEmbeddedMovie(folder / "document", 0, 0, movie), row.status) << row.what;
        EXPECT_EQ(movie, nullptr) << row.what;
    }
}

TEST(EmbeddedMovies, WalkingVisitsEachAtomOfAMatchingTypeAndStopsAtTheFirstRefusal) {
    Bytes atoms = Atom("free", Bytes(4));
    for (const Bytes& more : {Atom("trak", Bytes(2)), Atom("free", {}), Atom("trak", Bytes(1))})
        atoms.insert(atoms.end(), more.begin(), more.end());
    atoms.push_back(0);  // Seven bytes or fewer are no atom.
    std::vector<std::size_t> sizes;
    // The handler gets whole atoms, header included: two bytes of contents arrive as 10 and one
    // byte as 9. Its second call answers 7, which WalkAtoms has to hand back unchanged.
    const AtomHandlerEntry handlers[] = {{[&](std::span<std::uint8_t> atom) {
                                              sizes.push_back(atom.size());
                                              return sizes.size() == 2 ? Status{7} : kNoError;
                                          },
                                          "trak"_cc}};
    EXPECT_EQ(WalkAtoms(atoms, handlers), 7);
    EXPECT_EQ(sizes, (std::vector<std::size_t>{10, 9}));
    EXPECT_EQ(WalkAtoms(std::span(atoms).first(7), handlers), kNoError);
}

TEST(EmbeddedMovies, ReadsOfTheMovieAtomStayInsideIt) {
    const ByteSpan atom = AsBytes("abcdefgh");
    std::array<std::uint8_t, 3> into{};
    // 5 + 3 is exactly the atom's length of 8, so this is the last offset that fits.
    EXPECT_EQ(ReadMovieData(5, into, atom), kNoError);
    EXPECT_EQ(AsText(into), "fgh");
    // 6 goes one byte too far, -1 starts before the atom, and 1 << 40 would turn into the valid
    // offset 0 if it were cut to 32 bits.
    for (const std::int64_t offset : {std::int64_t{6}, std::int64_t{-1}, std::int64_t{1} << 40})
        EXPECT_NE(ReadMovieData(offset, into, atom), kNoError) << offset;
}

}  // namespace
}  // namespace test
