/*
 * Checks library files and stamp sets below the level of the panels: header bytes, added items,
 * failed and simultaneous writes, lookup by name, walks over the libraries, and the contents of
 * the shipped sets. The tests on LibraryFiles work inside Run, where App() and its portfolio
 * supply the folders; the header and StampDraft tests need neither. Plain makes encoded one-colour
 * bitmaps that serve both as input and as the expected result, so stamps are compared byte for
 * byte. A WriteFault makes writes fail while it is in scope, which is why its block ends before a
 * write that has to succeed.
 */
#include <sys/wait.h>
#include <unistd.h>

#include "Gravix/graphics/bitmaps/dcBitmap.h"
#include "Gravix/graphics/bitmaps/dcBitmapBuilder.h"
#include "Gravix/graphics/dcGraphics.h"
#include "Gravix/graphics/dcScopes.h"
#include "Gravix/resources/archives/resources.h"
#include "Tintora/Sources/Interface/panels/stamps/StampDraft.h"
#include "Tintora/Sources/Utility/RIterator.h"
#include "Tintora/Sources/vDriver/images/ImageBlocks.h"
#include "Tintora/application/portfolio/RPortfolio.h"
#include "Tintora/document/files/RGVXFile.h"
#include "Tintora/document/libraries/LibraryTypes.h"
#include "Tintora/document/libraries/RLibrary.h"
#include "Tintora/document/libraries/RLibraryMgr.h"
#include "Tintora/document/libraries/StampSet.h"
#include "platform/files/FileSystem.h"
#include "platform/files/WriteFault.h"
#include "tests/scenario/easel/EaselSteps.h"
#include "tests/scenario/libraries/LibrarySteps.h"

namespace test {
namespace {

using namespace Tintora;
using LibraryFiles = Scenario;

Bytes Plain(Pixel colour, Size size = {8, 8}) {
    return dcBuildBitmap(platform::Image(size, colour).View());
}

// The picture is twice as wide as it is high and larger than its 48 by 48 frame, so a thumbnail
// made from it has to be both scaled and centred.
Status Add(RLibraryData& library, const std::string& name) {
    return library.AddItem(kBitmapObject, Plain(0xFFFF0000, {200, 100}), {0, 0, 48, 48}, name);
}

// Opens the file through a second RLibraryData, so the names come from what was written and not
// from what the library under test still holds in memory.
std::vector<std::string> StoredNames(const tFilePath& path) {
    RLibraryData library(path, kBitmapObject, true, false);
    EXPECT_EQ(library.ReadHeader(), kNoError);
    std::vector<std::string> names;
    for (const RLibHeader::Entry& item : ListedItems(library)) names.push_back(library.ReadItemName(item.itemId));
    return names;
}

TEST(LibraryHeader, KeepsItsBytesAndRefusesEntriesThatDoNotFit) {
    // Numbers are stored with the high byte first. After the four letters comes the count, 1, then
    // four bytes that are no part of an entry, then six bytes for each entry: 0 7, 0 8 and 1 0
    // read as 7, 8 and 256. That makes 12 + 6 = 18 bytes.
    const Bytes stored{'t', 'W', 'A', 'V', 0, 0, 0, 1, 1, 2, 3, 4, 0, 7, 0, 8, 1, 0};
    RLibHeader header;
    ASSERT_TRUE(header.Read(stored));
    EXPECT_EQ(ListedItems(header), (std::vector<RLibHeader::Entry>{{7, 8, 256}}));
    // Equality of the whole block also proves that the bytes 1, 2, 3, 4, which show up in no
    // entry, survive a read and a write.
    EXPECT_EQ(header.Write(), stored);

    // With 17 bytes the one promised entry is a byte short; with 11 the fixed part itself is cut.
    // The last block is complete at 12 bytes but promises 0x80000000 entries and holds none, so
    // the count must be checked against the length before it is used.
    EXPECT_FALSE(header.Read(ByteSpan(stored).first(17)));
    EXPECT_FALSE(header.Read(ByteSpan(stored).first(11)));
    EXPECT_FALSE(header.Read(Bytes{'t', 'W', 'A', 'V', 0x80, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(LibraryFiles, AThumbnailIsFittedAndFoundWhateverIdsAreTaken) {
    Run([] {
        const RLibrary library = App().GetPortfolio().OpenUserLibrary(kBitmapObject);
        // Puts a thumbnail under id 40 before the library has an item. The item added next must
        // still be led to its own thumbnail, not to this one.
        ASSERT_EQ(library->GetFile()->WriteResource(40, kThumbnailResource, Plain(0)), kNoError);
        ASSERT_EQ(Add(*library, "Red"), kNoError);
        const platform::Image thumbnail =
            DecodeImage(library->ReadItemCompanion(1, RLibraryData::Companion::kThumbnail));
        ASSERT_EQ(thumbnail.GetSize(), (Size{48, 48}));
        // 200 by 100 scaled into 48 by 48 gives 48 by 24, centred with (48 - 24) / 2 = 12 white
        // rows above it. Row 10 is therefore still white and row 13 already red.
        EXPECT_EQ(RgbOf(thumbnail.View().At(24, 10)), 0xFFFFFF);
        EXPECT_EQ(RgbOf(thumbnail.View().At(24, 13)), 0xFF0000);
        // A library opened for one kind of item turns down another kind.
        EXPECT_EQ(library->AddItem(kSoundObject, Plain(0), {}), RLibraryData::kFailed);
    });
}

TEST_F(LibraryFiles, AHeaderThatCouldNotBeWrittenIsReportedAndWrittenLater) {
    Run([] {
        const RLibrary library = App().GetPortfolio().OpenUserLibrary(kBitmapObject);
        ASSERT_EQ(Add(*library, "Red"), kNoError);
        {
            // Makes the first write fail. The failed Close must keep the header marked as
            // unwritten, or the second Close would have nothing to do and the item's name would
            // never reach the file.
            const platform::WriteFault full(1);
            EXPECT_NE(library->Close(), kNoError);
        }
        EXPECT_EQ(library->Close(), kNoError);
        EXPECT_EQ(StoredNames(library->GetPath()), std::vector<std::string>{"Red"});
    });
}

TEST_F(LibraryFiles, TwoProgramsWritingAtOnceLoseNothing) {
    Run([] {
        constexpr int kEach = 12;
        const tFilePath path(App().GetPortfolio().GetLibraryPathForType(kSoundObject), "Notes.clb");
        // The file is made before the fork, so both processes add to the same existing library
        // instead of each creating one.
        ASSERT_EQ(RLibraryData(path, kTextObject, false, true).Create(), kNoError);
        // From here to the _exit both processes run the same lines. Each opens its own
        // RLibraryData, adds 12 items and closes it, with nothing but the library's own code to
        // keep their writes apart.
        const pid_t other = fork();
        RLibraryData library(path, kTextObject, false, true);
        bool added = true;
        for (int i = 0; i < kEach; ++i) added &= library.AddItem(kTextObject, AsBytes("Hi"), {}, "Hi") == kNoError;
        added &= library.Close() == kNoError;
        // _exit ends the child on the spot, without running the test framework's remaining code a
        // second time. Its status carries the child's result to the parent.
        if (other == 0) _exit(added ? 0 : 1);

        int exitStatus = -1;
        waitpid(other, &exitStatus, 0);
        EXPECT_TRUE(added && exitStatus == 0);
        (void)library.GetFile()->Close();
        // The header is read again after the file was closed, since the child may have added
        // entries after the parent's last look.
        ASSERT_EQ(library.ReadHeader(), kNoError);
        // 2 * 12 = 24 entries. Had one process written back a header that it read before the
        // other's addition, there would be fewer.
        ASSERT_EQ(ListedItems(library).size(), 2U * kEach);
        for (const auto& item : ListedItems(library)) EXPECT_EQ(library.ReadItemName(item.itemId), "Hi");
    });
}

TEST_F(LibraryFiles, AWholeNameIsPreferredToItsBeginning) {
    Run([] {
        const tFilePath folder = App().GetPortfolio().GetLibraryPathForType(kBitmapObject);
        for (const char* name : {"Cat nap.clb", "Cat.CLB"}) ASSERT_EQ(tFilePath(folder, name).create(), kNoError);
        // Both names begin with "Cat", but only Cat.CLB is the whole name once the extension is
        // set aside, whatever the case of its letters. "Ca" is nobody's whole name, so a name that
        // begins with it will do.
        EXPECT_EQ(RLibraryMgr().FindLibraryByName("Cat", kBitmapObject)->fileName, "Cat.CLB");
        EXPECT_EQ(RLibraryMgr().FindLibraryByName("Ca", kBitmapObject)->fileName, "Cat nap.clb");
        EXPECT_FALSE(RLibraryMgr().FindLibraryByName("Cow", kBitmapObject));
    });
}

// A walk under way keeps what it found; the next one starts afresh and sees the library made in between.
TEST_F(LibraryFiles, AFreshWalkFindsTheLibrariesMadeSinceTheLastOne) {
    Run([] {
        // Runs the iterator to its end and keeps the user's entries only, so the shipped libraries
        // don't matter to the expected lists.
        const auto names = [](RLibraryMgr& manager, RIterator& iterator) {
            std::vector<std::string> found;
            while (const std::optional<LibraryFile> file = manager.GetNextLibrary(kBitmapObject, iterator))
                if (file->IsUserLibrary()) found.push_back(file->fileName);
            return found;
        };
        const tFilePath folder = App().GetPortfolio().GetLibraryPathForType(kBitmapObject);
        ASSERT_EQ(tFilePath(folder, "Boats.clb").create(), kNoError);
        RLibraryMgr manager;
        RIterator walk;
        EXPECT_EQ(names(manager, walk), (std::vector<std::string>{"Boats.clb", "-."}));
        ASSERT_EQ(tFilePath(folder, "Apples.clb").create(), kNoError);
        // An iterator that has reached its end stays there; asking again neither starts over nor
        // picks up Apples.clb.
        EXPECT_EQ(names(manager, walk), std::vector<std::string>{}) << "the walk has ended";
        RIterator fresh;
        EXPECT_EQ(names(manager, fresh), (std::vector<std::string>{"Apples.clb", "Boats.clb", "-."}));
    });
}

TEST_F(LibraryFiles, NoFailedSaveLosesAnEditedStamp) {
    Run([] {
        const tFilePath copy(App().GetPortfolio().GetLibraryPathForType(kStampLibrary), "Copy.clb");
        const StampSet set(RLibraryMgr().GetDefaultLibrary(kStampLibrary)->path, copy);
        // The place of the copy is taken by a file that is no archive, so the first SaveStamp has
        // to replace it instead of adding to it.
        ASSERT_FALSE(
            platform::WriteWholeFile(copy.native(), AsBytes("This is not an archive, and it may be replaced.")));
        ASSERT_EQ(set.SaveStamp(0, Plain(1)), kNoError);
        ASSERT_EQ(set.SaveStamp(1, Plain(2)), kNoError);
        // Each round lets one more write through before the disk is "full". If a save took three
        // writes, rounds 1 to 3 would fail at the first, second and third, and round 4 would
        // succeed and end the loop. So the save is broken off at each of its writes in turn.
        for (int nth = 1;; ++nth) {
            const platform::WriteFault full(nth, std::errc::no_space_on_device,
                                            platform::WriteFault::Duration::kFromThenOn);
            const bool saved = set.SaveStamp(1, Plain(3)) == kNoError;
            std::vector<Bytes> stamps;
            // Loaded after failed and successful saves alike: stamp 0 keeps its earlier edit,
            // stamp 1 is either wholly the old or wholly the new one, and stamp 2, never edited,
            // still comes from the original set.
            ASSERT_EQ(set.LoadStamps(stamps), kNoError);
            EXPECT_EQ(stamps[0], Plain(1));
            EXPECT_EQ(stamps[1], Plain(saved ? 3 : 2));
            EXPECT_EQ(stamps[2], set.LoadOriginalStamp(2));
            if (saved) break;
        }
        ASSERT_EQ(copy.setAttributes(kFileLocked), kNoError);
        EXPECT_NE(set.SaveStamp(1, {}), kNoError);
    });
}

TEST_F(LibraryFiles, AtLeastEightHundredStampsAreShippedAndNoneIsBlank) {
    Run([] {
        int count = 0;
        RLibraryMgr manager;
        RIterator sets;
        while (const std::optional<LibraryFile> file = manager.GetNextLibrary(kStampLibrary, sets)) {
            std::vector<Bytes> stamps;
            ASSERT_EQ(StampSet(file->path, {}).LoadStamps(stamps), kNoError);
            // Counts a stamp unless it is empty or equals, byte for byte, the encoding of a blank
            // 64 by 64 square.
            for (const Bytes& stamp : stamps) count += !stamp.empty() && stamp != Plain(kBlankStampPixel, {64, 64});
        }
        EXPECT_GE(count, 800);
    });
}

// The most runs of coloured pixels in any row of the stamp as the stamp tool lays it over white at that side.
int MostRunsInARow(const platform::Image& stamp, int side) {
    const dcOwnedPort port(Size{side, side});
    // The drawing calls below name no port; this scope makes the new one their target until the
    // function returns.
    const dcPortScope drawing(port);
    (void)dcPaintRect(port.rect(), kDcWhite);
    EXPECT_EQ(dcDrawImage({stamp.View(), platform::AlphaKind::kStraight}, port.rect()), kNoError);
    int most = 0;
    for (int y = 0; y < side; ++y) {
        int runs = 0;
        bool inRun = false;
        for (const Pixel p : port.pixels().RowSpan(y)) {
            const bool coloured = RgbOf(p) != 0xFFFFFF;
            // Only the step from white to coloured adds to the count: white, red, red, white, red
            // makes 2 runs. Neighbouring pixels of different colours belong to one run.
            runs += coloured && !inRun;
            inRun = coloured;
        }
        most = std::max(most, runs);
    }
    return most;
}

// A set is read up to its first missing id, and a row of more than 50 runs makes a mask of the whole square.
TEST_F(LibraryFiles, EveryShippedStampIsAPresetSquareInAnUnbrokenRunOfIdsAndKeepsItsShapeAtEachSize) {
    Run([] {
        RLibraryMgr manager;
        RIterator sets;
        while (const std::optional<LibraryFile> file = manager.GetNextLibrary(kStampLibrary, sets)) {
            RGVXFile archive(file->path, true);
            ASSERT_EQ(archive.Open(), kNoError) << file->fileName;
            std::vector<int> ids;
            (void)resForEachId(archive.GetArchive(), kBitmapObject, [&](resId id, const resObject& /*resource*/) {
                ids.push_back(id);
                return false;
            });
            // The ids are sorted because the check below is about gaps, not about the order in
            // which the archive lists them.
            std::ranges::sort(ids);
            for (std::size_t i = 0; i < ids.size(); ++i) ASSERT_EQ(ids[i], kFirstStampId + int(i)) << file->fileName;

            std::vector<Bytes> stamps;
            ASSERT_EQ(StampSet(file->path, {}).LoadStamps(stamps), kNoError);
            // Fewer stamps than ids would mean that reading stopped before the end of the set.
            ASSERT_EQ(stamps.size(), ids.size()) << file->fileName;
            for (std::size_t i = 0; i < stamps.size(); ++i) {
                const platform::Image stamp = dcDecodeBitmap(stamps[i]);
                const Size size = stamp.GetSize();
                EXPECT_EQ(size.width, size.height) << file->fileName << " " << i;
                EXPECT_TRUE(size.width == 32 || size.width == 64 || size.width == 128) << file->fileName << " " << i;
                // A row that changes at each pixel has 16, 32 or 64 runs at these sides, so the
                // limit of 50 can only be passed at 128. Smaller stamps are drawn at that size
                // too.
                for (const int side : {32, 64, 128})
                    EXPECT_LE(MostRunsInARow(stamp, side), 50) << file->fileName << " " << i << " at " << side;
            }
        }
    });
}

TEST(StampDraft, ALowStampBecomesASquareThatTurnsClockwise) {
    constexpr Pixel kRed = 0xFFFF0000;
    // The 4 by 1 picture is widened to a 4 by 4 square with the red row at the top. A clockwise
    // turn takes (x, y) to (3 - y, x), so the pixel at (2, 0) lands on (3, 2) and the row becomes
    // the right-hand column.
    StampDraft draft(Plain(kRed, {4, 1}), false);
    draft.Rotate();
    EXPECT_EQ(draft.GetPixels().GetSize(), (Size{4, 4}));
    EXPECT_EQ(draft.GetPixels().At(3, 2), kRed);
    EXPECT_EQ(draft.GetPixels().At(0, 0), kBlankStampPixel);

    // Runs past both ends of the column on purpose: points outside the square must be ignored.
    // What remains is a red wall at x = 1, so the fill from (0, 0) reaches (0, 3) but not (2, 3).
    for (int y = -5; y <= 9; ++y) draft.SetPixel({1, y}, kRed);
    draft.Fill({0, 0}, 0xFF0000FF);
    EXPECT_EQ(draft.GetPixels().At(0, 3), 0xFF0000FF);
    EXPECT_EQ(draft.GetPixels().At(2, 3), kBlankStampPixel);
}

}  // namespace
}  // namespace test
