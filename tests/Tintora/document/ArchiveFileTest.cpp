/*
 * Checks how resources are written, copied, locked and refused in an archive file, and how the
 * header of page objects and the mapping between document and canvas coordinates work. The
 * ArchiveFile tests share a fixture with a newly created archive in a temporary folder; most close
 * it before reading back. The other tests need no archive and compare bytes, entries or points
 * directly.
 */
#include <gtest/gtest.h>

#include "Tintora/document/files/RTinFile.h"
#include "Tintora/document/objects/MediaFileHelpers.h"
#include "Tintora/document/objects/PageObjectTypes.h"
#include "Tintora/document/pages/RDocumentTransformer.h"
#include "platform/files/FileSystem.h"
#include "platform/movies/MovieReader.h"
#include "tests/support/Folders.h"

namespace Tintora {
namespace {

// The pattern repeats after 251 bytes, a prime, so a block that lands at a wrong offset of a round
// size shows up as a difference. Ramp(3, 7) gives 7, 8, 9.
Bytes Ramp(std::size_t size, std::uint8_t first = 0) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(first + i % 251);
    return bytes;
}

class ArchiveFile : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(mFile.Create(), kNoError); }

    // Closes the archive before reading, so the comparison covers what remains after a close. The
    // checks are EXPECT because ASSERT can't be used in a function that returns a value.
    Bytes Stored(int id) {
        EXPECT_EQ(mFile.Close(), kNoError);
        Bytes bytes;
        EXPECT_EQ(mFile.ReadResourceCopy(id, kSoundObject, bytes), kNoError);
        return bytes;
    }

    // The folder is declared before the archive, whose path is built from it, and so is also
    // destroyed after it.
    test::TemporaryFolder mFolder;
    RGVXFile mFile{tFilePath(mFolder / "a.gvx")};
};

TEST_F(ArchiveFile, RewrittenResourceHasExactlyItsNewContent) {
    // The sizes shrink a little, shrink a lot and then grow, so leftovers of a longer content or a
    // cut at the old length would be noticed. The first byte changes too: 1000 starts at 232, 990
    // at 222.
    for (const std::size_t size : {1000, 990, 100, 5000}) {
        const Bytes content = Ramp(size, static_cast<std::uint8_t>(size));
        ASSERT_EQ(mFile.WriteResource(7, kSoundObject, content), kNoError);
        EXPECT_EQ(Stored(7), content);
    }
    // The next id is one above the highest of that kind. Rewriting id 7 four times still gives 8,
    // and a kind with no resources starts at 1.
    EXPECT_EQ(mFile.GetNextResourceId(kSoundObject), 8);
    EXPECT_EQ(mFile.GetNextResourceId(kTextObject), 1);
}

TEST_F(ArchiveFile, CopiesResourcesAndFilesOfManyChunks) {
    const Bytes content = Ramp(200'000);
    RGVXFile source{tFilePath(mFolder / "b.gvx")};
    ASSERT_EQ(source.Create(), kNoError);
    ASSERT_EQ(source.WriteResource(1, kSoundObject, content), kNoError);
    ASSERT_EQ(mFile.WriteResource(1, kSoundObject, Ramp(200'100, 9)), kNoError);

    // The last argument skips bytes of the source, so 199,990 bytes replace the 200,100 that were
    // there. A skip of 200,001 is one past the end of the source and is refused.
    ASSERT_EQ(mFile.CopyResourceFrom(1, kSoundObject, source, 0, 10), kNoError);
    EXPECT_TRUE(Stored(1) == Bytes(content.begin() + 10, content.end()));
    EXPECT_EQ(mFile.CopyResourceFrom(1, kSoundObject, source, 0, 200'001), RGVXFile::kRefused);

    test::WriteFile(mFolder / "raw", ByteSpan(content).first(70'000));
    // The 2 is the offset at which the file's bytes go in. The two bytes before it stay from the
    // previous copy, which began at content[10], hence 10 and 11. The result ends after 70,002
    // bytes, without the old tail.
    ASSERT_EQ(mFile.WriteResourceFromFile(1, kSoundObject, tFilePath(mFolder / "raw"), 2), kNoError);
    Bytes expected = {10, 11};
    expected.insert(expected.end(), content.begin(), content.begin() + 70'000);
    EXPECT_TRUE(Stored(1) == expected);
}

TEST_F(ArchiveFile, ReadOnlyFileRefusesEveryChange) {
    ASSERT_EQ(mFile.WriteResourceShared(1, kSoundObject, Ramp(4)), kNoError);
    ASSERT_EQ(mFile.Close(), kNoError);
    const Bytes before = test::ReadFile(mFolder / "a.gvx");
    // Create fails on the existing archive even before it is made read-only, and the comparison at
    // the end shows that it didn't empty the file either.
    EXPECT_NE(mFile.Create(), kNoError);
    mFile.SetReadOnly(true);
    EXPECT_EQ(mFile.WriteResource(1, kSoundObject, Ramp(8)), RGVXFile::kRefused);
    EXPECT_EQ(mFile.WriteResourcePart(1, kSoundObject, Ramp(8), 0), RGVXFile::kRefused);
    EXPECT_EQ(mFile.RemoveResource(1, kSoundObject), RGVXFile::kRefused);
    EXPECT_EQ(test::ReadFile(mFolder / "a.gvx"), before);
}

TEST_F(ArchiveFile, LockedResourceCanBeReadStraightFromTheFile) {
    ASSERT_EQ(mFile.WriteResource(1, kMovieObject, AsBytes("moov")), kNoError);
    resObject resource;
    std::uint32_t offset = 0;
    ASSERT_EQ(mFile.LockResource(1, kMovieObject, resource), kNoError);
    // The offset counts from the start of the archive file, so another reader can find the data
    // there while the resource is locked.
    ASSERT_EQ(RGVXFile::GetResourceDataOffset(mFile.GetArchive(), 1, kMovieObject, offset), kNoError);
    EXPECT_EQ(AsText(test::ReadFile(mFolder / "a.gvx")).substr(offset, 4), "moov");
    // Closing with a lock still held reports kRefused, and unlocking afterwards is refused as
    // well. Locks have to be given back before the close.
    EXPECT_EQ(mFile.Close(), RGVXFile::kRefused);
    EXPECT_EQ(mFile.UnlockResource(resource), RGVXFile::kRefused);
}

TEST_F(ArchiveFile, AMovieThatCannotBeOpenedFromItsArchiveLeavesNothingLocked) {
    ASSERT_EQ(mFile.WriteResource(1, kMovieObject, AsBytes("no movie here")), kNoError);
    std::unique_ptr<platform::MovieReader> movie;
    resObject lock;
    EXPECT_EQ(OpenMovieFromArchive(mFile, 1, movie, lock), 1);
    EXPECT_FALSE(movie);
    EXPECT_FALSE(lock);
    EXPECT_NE(OpenMovieFromArchive(mFile, 2, movie, lock), kNoError) << "no such resource";
    EXPECT_FALSE(lock);
    // Close refuses while a resource is locked, so its success proves that neither failed opening
    // kept a lock.
    EXPECT_EQ(mFile.Close(), kNoError);
}

const RDocumentTransformer kSameSize(RDocumentTransformer::kReferenceRect);
const Bytes kTwoEntries = {0,   2,   0xFF, 0xFD, 0,   0,   0,   0,                                         //
                           'k', 'T', 'i',  'n',  't', 'B', 'M', 'P', 0, 1, 0, 0,  0, 0,   1, 196, 2, 88,   //
                           0,   0,   0,    0,                                                              //
                           'k', 'T', 'i',  'n',  't', 'S', 'W', 'F', 0, 3, 0, 48, 0, 112, 0, 58,  0, 132,  //
                           1,   2,   3,    4,                                                              //
                           0,   0,   0,    0,    0,   0,   0,   0,   0, 0, 0, 0};

TEST(WholeFile, ComesWithAGuardWordAfterItsBytes) {
    const test::TemporaryFolder folder;
    constexpr std::uint8_t kGuard[] = {'F', 'E', 'E', 'B'};
    for (const std::size_t length : {0U, 3U, 70000U}) {
        const Bytes content = Ramp(length, 7);
        ASSERT_FALSE(platform::WriteWholeFile(folder / "f", content));
        Bytes data;
        // Starts at a wrong value so that the empty file has to set it to 0. The size leaves out
        // the four guard bytes, which the buffer includes: 3 bytes of content give a size of 3 and
        // a buffer of 7.
        std::uint32_t size = 99;
        ASSERT_EQ(ReadWholeFileGuarded(RFile(tFilePath(folder / "f")), data, size), kNoError) << length;
        EXPECT_EQ(size, length);
        ASSERT_EQ(data.size(), length + 4);
        EXPECT_TRUE(std::equal(content.begin(), content.end(), data.begin()));
        EXPECT_TRUE(
            std::equal(std::begin(kGuard), std::end(kGuard), data.begin() + static_cast<std::ptrdiff_t>(length)));
    }
    // Both outputs hold something beforehand, to show that a failed read clears them rather than
    // leaving old data.
    Bytes data{1, 2};
    std::uint32_t size = 5;
    EXPECT_EQ(ReadWholeFileGuarded(RFile(tFilePath(folder / "missing")), data, size), 2);
    EXPECT_TRUE(data.empty());
    EXPECT_EQ(size, 0U);
}

TEST(TinHeader, ReadsIntoTheCanvasAndWritesTheSameBytesBack) {
    // This canvas is twice the reference size, so the entries read are in canvas units. Writing
    // must use the same transformer to get the stored numbers back.
    const RDocumentTransformer twice({0, 0, 1200, 904});
    TinHeader header;
    ASSERT_EQ(header.Read(kTwoEntries, twice), kNoError);
    const std::vector<TinHeaderEntry> expected = {{kBitmapObject, 1, {0, 0, 1200, 904}},
                                                  {kFlashObject, 3, {0, 0, 40, 20}, 0x01020304}};
    EXPECT_EQ(header.GetEntries(), expected);
    EXPECT_EQ(header.Write(twice), kTwoEntries);
}

TEST(TinHeader, ReadsTheOlderVersion) {
    const Bytes old = {0, 1, 'k', 'T', 'i', 'n', 't', 'S', 'W', 'F', 0, 3, 0, 1, 0, 2, 0, 3, 0, 4};
    TinHeader header;
    ASSERT_EQ(header.Read(old, kSameSize), kNoError);
    EXPECT_EQ(header.GetVersion(), 10);
    // The expected entry leaves out the last field, which the older layout doesn't supply.
    EXPECT_EQ(header.GetEntries(), (std::vector<TinHeaderEntry>{{kFlashObject, 3, {2, 1, 4, 3}}}));
}

TEST(TinHeader, CutShortKeepsTheWholeEntries) {
    // The first entry is complete at 30 bytes and the second at 52. Every shorter length is
    // reported as -1, yet the entries already complete are kept: 29 bytes give none, 30 to 51 give
    // one.
    for (std::size_t size = 0; size < 52; ++size) {
        TinHeader header;
        EXPECT_EQ(header.Read(Bytes(kTwoEntries.begin(), kTwoEntries.begin() + size), kSameSize), -1) << size;
        EXPECT_EQ(header.GetEntries().size(), size < 30 ? 0U : 1U) << size;
    }
}

TEST(DocumentTransformer, RoundsHalvesUpAndFollowsTheCanvas) {
    const RDocumentTransformer twice({0, 0, 1200, 904});
    EXPECT_EQ(twice.ToCanvasPoint({113, 49}), (Point{2, 2}));
    // Halving 3 gives 1.5, and adding the document's origin of 112, 48 gives 113.5 and 49.5, which
    // round up to 114 and 50.
    EXPECT_EQ(twice.ToDocumentPoint({3, 3}), (Point{114, 50}));
    EXPECT_EQ(RDocumentTransformer({212, 132, 812, 584}).ToCanvasPoint({112, 48}), (Point{212, 132}));
}

}  // namespace
}  // namespace Tintora
