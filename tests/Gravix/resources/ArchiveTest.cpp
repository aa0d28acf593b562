/*
 * Tests resource archives through their public calls, from the exact bytes of the file to long
 * random edits. A hand-written archive of 100 bytes, kTwoResources, serves as the expected output
 * in one test and as input in many others, often with a single byte changed by Patched. Calls that
 * name no archive work from the current one, normally the last opened, so the order in which a
 * test opens and closes archives matters. Many checks go through Reopen, which shows what reached
 * the file and not just what was in memory.
 */
#include <map>
#include <random>
#include <set>

#include "Gravix/resources/archives/LoadedResource.h"
#include "Gravix/resources/archives/ResLock.h"
#include "Gravix/resources/archives/StringList.h"
#include "platform/files/WriteFault.h"
#include "tests/Gravix/resources/ArchiveFixture.h"

namespace fs = std::filesystem;
using namespace std::string_view_literals;

namespace {

using Archive = ArchiveFixture;

// 'TEXT' 5 named "Hi" holding "abc", then 'BMAP' 2 holding "xy".
constexpr std::string_view kTwoResources =
    "GRVX\0\0\0\x5CRSRC\1\0\0\1\0\0\0\x64\0\0\0\x21\0\x2B\0\x18"  // 0: header
    "abcxy"                                                       // 28: data
    "\0\x28\0\2"                                                  // 33: names offset, type count
    "BMAP\0\x20\0\x26TEXT\0\x14\0\x1A"                            // 37: types
    "\0\1\0\5\0\1\0\1\0\0\0\1"                                    // 53: ids and names of TEXT
    "\0\1\0\2\0\2\0\0"                                            // 65: ids and names of BMAP
    "Hi\0"                                                        // 73: names
    "\0\0\0\2"                                                    // 76: free entry, entry count
    "\0\0\0\x1C\0\3\0\0\0\0"                                      // 80: first entry
    "\0\0\0\x1F\0\2\0\0\0\0"sv;                                   // 90: second entry
// The first entry starts at 80 with four bytes of offset and two of length, and this byte follows
// among the rest. Tests below set 0x10 here for a deleted entry, 0x20 for a preloaded one and 0x40
// for a fixed one.
constexpr std::size_t kFirstEntryFlags = 87;

std::string Patched(std::size_t offset, int byte) {
    std::string bytes(kTwoResources);
    bytes[offset] = static_cast<char>(byte);
    return bytes;
}

TEST_F(Archive, IsWrittenByteForByteInItsLayout) {
    resArchive archive = Create(mPath);
    EXPECT_EQ(AsText(FileBytes()), "GRVX\0\0\0\x80RSRC\1\0\0\0\0\0\0\x24\0\0\0\x1C\0\4\0\4\0\4\0\0\0\0\0\0"sv);
    Add(5, "abc", "Hi");
    // Added second, BMAP still comes first in the directory, while the data and the entries keep
    // the order of adding.
    Add(2, "xy", {}, "BMAP"_cc);
    ASSERT_EQ(resCloseArchive(archive, true, false), kNoError);
    EXPECT_EQ(AsText(FileBytes()), kTwoResources);
    // Creating over an existing file must fail without touching its content.
    EXPECT_EQ(resCreateArchiveFile(mPath), kFileAlreadyExists);
    EXPECT_EQ(AsText(FileBytes()), kTwoResources);
}

TEST_F(Archive, ReadsResourcesWholeAndInPart) {
    test::WriteFile(mPath.native(), kTwoResources);
    ASSERT_TRUE(resOpenArchive(mPath, true));
    EXPECT_EQ(Read(2, "BMAP"_cc), "xy");
    const resObject text = resGetResource(kText, 5);
    resInfo info;
    ASSERT_EQ(resGetInfo(text, info), kNoError);
    EXPECT_EQ(std::tie(info.type, info.id, info.name), std::tuple(kText, 5, "Hi"));

    Bytes buffer(4, '.');
    std::size_t count = 0;
    // Four bytes are asked for from offset 1 of "abc". The two that exist are delivered and
    // counted, the rest of the buffer keeps its dots, and the status reports the short read.
    EXPECT_EQ(resReadData(text, buffer, 1, &count), kResRangeExceeded);
    EXPECT_EQ(count, 2U);
    EXPECT_EQ(AsText(buffer), "bc..");
    EXPECT_FALSE(resGetResource(kText, 6));
    EXPECT_EQ(resGetLastError(), kResNotFound);
    EXPECT_EQ(resWriteData(text, buffer), kResReadOnly);
}

TEST_F(Archive, DamageIsRefused) {
    // Each case breaks one rule of the layout. For example, 0x22 at 23 moves the directory from 33
    // to 34, and 34 + 43 + 24 bytes end at 101 in a file of 100. A length of 4 at 85 makes the
    // first data run from 28 to 32, over the second, which starts at 31.
    const std::pair<const char*, std::string> kCases[] = {
        {"signature", Patched(0, 'g')},
        {"one byte short", std::string(kTwoResources.substr(0, 99))},
        {"one byte long", std::string(kTwoResources) + '\0'},
        {"no whole header", "GRVX"},
        {"directory past the end", Patched(23, 0x22)},
        {"names past the block", Patched(34, 0x2C)},
        {"too many types", Patched(36, 9)},
        {"table outside", Patched(41, 1)},
        {"too many ids", Patched(54, 9)},
        {"entry 0", Patched(58, 0)},
        {"entry past the table", Patched(58, 3)},
        {"entry listed twice", Patched(70, 1)},
        {"name outside", Patched(62, 3)},
        {"name without an end", Patched(75, '!')},
        {"live entry marked free", Patched(77, 1)},
        {"too many entries", Patched(79, 3)},
        {"listed entry deleted", Patched(kFirstEntryFlags, 0x10)},
        {"data past the end", Patched(85, 200)},
        {"data over the next", Patched(85, 4)},
        {"data over the one before", Patched(93, 0x1E)},
        {"data over the directory", Patched(95, 3)},
        {"length bits in the flags", Patched(kFirstEntryFlags, 0x01)},
    };
    for (const auto& [name, bytes] : kCases) {
        test::WriteFile(mPath.native(), bytes);
        EXPECT_FALSE(resOpenArchive(mPath, false)) << name;
        EXPECT_EQ(resGetLastError(), kResNotAnArchive) << name;
    }
}

TEST_F(Archive, WhateverOpensAfterOneChangedByteCanBeEditedAndOpenedAgain) {
    for (std::size_t offset = 0; offset < kTwoResources.size(); ++offset) {
        // Five values at 100 offsets give 500 files. Many are refused on opening and skipped; the
        // others must take an edit and survive being reopened.
        for (const int byte : {0, 1, 2, 0x20, 0xFF}) {
            SCOPED_TRACE(testing::Message() << offset << " = " << byte);
            test::WriteFile(mPath.native(), Patched(offset, byte));
            resArchive archive = resOpenArchive(mPath, false);
            if (!archive) continue;
            // The results of reading and removing are ignored, because the changed byte may have
            // altered either resource. The new one, 9, must come through.
            Read(2, "BMAP"_cc);
            static_cast<void>(resRemoveResource(resGetResource(kText, 5)));
            Add(9, "new", "Name");
            archive = Reopen(archive);
            EXPECT_EQ(Read(9), "new");
            (void)resCloseArchive(archive, false, true);
        }
    }
}

TEST_F(Archive, AFileCutShortWhileOpenGivesAnErrorInsteadOfData) {
    test::WriteFile(mPath.native(), kTwoResources);
    resOpenArchive(mPath, true);
    // The file now ends at 30, but the data of TEXT 5 lies at 28 to 31. Opening succeeded because
    // data is read on loading.
    std::filesystem::resize_file(mPath.native(), 30);
    EXPECT_FALSE(resLoadData(resGetResource(kText, 5), false));
    EXPECT_EQ(resGetLastError(), kFileEndReached);
}

TEST_F(Archive, WhatTheBuildShipsIsWrittenBackByteForByte) {
    constexpr std::uint16_t kMostEntries = 2181;
    int checked = 0;
    for (const auto& item : fs::recursive_directory_iterator(test::BuildFolder() / "share/Crayonia")) {
        if (!std::set<fs::path>{".gvx", ".clb", ".cnt"}.contains(item.path().extension())) continue;
        SCOPED_TRACE(item.path());
        fs::copy_file(item.path(), mPath.native(), fs::copy_options::overwrite_existing);
        const resArchive archive = resOpenArchive(mPath, false);
        ASSERT_TRUE(archive);
        // Runs over the highest possible number of entries; indexes without a loadable resource
        // are skipped. Loading with false counts no use, so the archive can be closed without
        // releases.
        for (std::uint16_t index = 1; index <= kMostEntries; ++index) {
            const resObject resource{index, archive};
            // Marking the data as changed makes closing write it back, though its content is the
            // same.
            if (resLoadData(resource, false)) resSetChanged(resource, true);
        }
        ASSERT_EQ(resCloseArchive(archive, false, false), kNoError);
        EXPECT_EQ(FileBytes(), test::ReadFile(item.path()));
        ++checked;
    }
    // Without this the test would pass when the folder held no matching file.
    EXPECT_GT(checked, 20);
}

TEST_F(Archive, LookupStartsAtTheCurrentArchiveAndGoesOnToOlderOnes) {
    resArchive older = Create(mPath);
    Add(1, "old");
    Add(2, "hidden");
    resArchive newer = Create(PathOf("Newer.gvx"));
    Add(2, "new");
    Add(-3, "negative");
    // Resource 1 exists in the older archive alone, 2 is taken from the newer one, and 0xFFFD is
    // -3 as a signed 16-bit number.
    EXPECT_EQ(Read(1) + Read(2) + Read(0xFFFD), "oldnewnegative");
    EXPECT_FALSE(resGetResource(kText, 1, newer));
    {
        // Lookup runs from the current archive to older ones, so with the older one current the
        // newer is not searched and -3 is missing.
        const CurrentArchiveScope scope(older);
        EXPECT_EQ(Read(2) + Read(-3), "hidden(missing)");
    }
    // Opening an open file returns the same archive and counts once more. It takes two calls to
    // close it, which is why "new" is still found after the first.
    EXPECT_EQ(resOpenArchive(PathOf("Newer.gvx"), true), newer);
    (void)resCloseArchive(newer, false, false);
    EXPECT_EQ(Read(2), "new");
    const resObject stale = resGetResource(kText, 2);
    (void)resCloseArchive(newer, false, false);
    EXPECT_EQ(Read(2), "hidden");
    EXPECT_EQ(resGetSize(stale), -1);
    EXPECT_EQ(resGetLastError(), kResInvalidResource);
}

TEST_F(Archive, DataStaysLoadedUntilItsLastUserLeaves) {
    resArchive archive = Create(mPath);
    const resObject resource = Add(1, "abc");
    {
        const LoadedResource first(kText, 1);
        EXPECT_EQ(LoadedResource(resource).handle(), first.handle());
        EXPECT_EQ(AsText(first.bytes()), "abc");
        // The temporary has given up its use by now, but first still holds one, and that is enough
        // to refuse removal and closing.
        EXPECT_EQ(resRemoveResource(resource), kResInUse);
        EXPECT_EQ(resCloseArchive(archive, false, false), kResInUse);
    }
    EXPECT_FALSE(resGetLoadedData(resource));
    EXPECT_EQ(resReleaseData(resource, true), kResNotInUse);
    // 255 uses are the limit; one more load must fail instead of overflowing the count.
    for (int use = 0; use < 255; ++use) ASSERT_TRUE(resLoadData(resource, true));
    EXPECT_FALSE(resLoadData(resource, true));
    // With true as the last argument the archive is closed despite the uses. The status still
    // mentions them, and the second call finds no archive.
    EXPECT_EQ(resCloseArchive(archive, false, true), kResInUse);
    EXPECT_EQ(resCloseArchive(archive, false, true), kResInvalidResource);
}

TEST_F(Archive, MappedDataOutlivesOtherUsersAndCanBeTakenAway) {
    test::WriteFile(mPath.native(), kTwoResources);
    resArchive archive = resOpenArchive(mPath, true);
    const resObject resource = resGetResource(kText, 5);
    memHandle mapped = resLoadDataMapped(resource, true);
    // A second use of the same mapping, so that the release below leaves one and the bytes stay
    // readable.
    resLoadDataMapped(resource, true);
    (void)resReleaseData(resource, true);
    EXPECT_EQ(AsText(memBytes(mapped)), "abc");
    (void)resReleaseData(resource, true);

    OwnedHandle mine;
    resLoadDataMapped(resource, false);
    // The exchange hands the loaded data to mine, which then stays valid after the archive is
    // closed.
    ASSERT_EQ(resExchangeData(resource, mine), kNoError);
    Reopen(archive);
    EXPECT_EQ(AsText(memBytes(mine)), "abc");
    // Reopen opened the file for writing this time, and mapping is refused there.
    EXPECT_FALSE(resLoadDataMapped(resGetResource(kText, 5), false));
    EXPECT_EQ(resGetLastError(), kResMappingRefused);
}

TEST_F(Archive, ChangedDataIsWrittenBackAndWrittenDataIsNotReadStale) {
    resArchive archive = Create(mPath);
    const resObject shrinking = Add(1, "long text");
    const resObject growing = Add(2, "ab");
    OwnedHandle data = memMakeHandle(AsBytes("short"));
    ASSERT_EQ(resExchangeData(shrinking, data), kNoError);
    // The result is the former state of the mark: the exchange had not set it, so it has to be set
    // for the new data to be written.
    EXPECT_EQ(resSetChanged(shrinking, true), false);
    // Loads "ab" into memory first, so that the append has a loaded copy to keep up to date.
    resLoadData(growing, false);
    ASSERT_EQ(resWriteData(growing, AsBytes("cd"), kResAtEnd), kNoError);
    EXPECT_EQ(AsText(memBytes(resLoadData(growing, false))), "abcd");
    Reopen(archive);
    EXPECT_EQ(Read(1) + Read(2), "shortabcd");
}

TEST_F(Archive, RefusesDuplicatesAndMoreEntriesThanFit) {
    Create(mPath);
    const resObject first = Add(1, "a", std::string(40, 'n'));
    EXPECT_FALSE(resAddResource(kText, 1));
    // Both names agree in their first 31 characters apart from case. The 40 letters given above
    // count only up to there, so this is a duplicate.
    EXPECT_FALSE(resAddResource(kText, 2, std::string(31, 'N')));
    EXPECT_EQ(resGetLastError(), kResDuplicate);
    // Refused additions used up no entry, so index and id still run together from 2 to 2181.
    for (int id = 2; id <= 2181; ++id) ASSERT_EQ(resAddResource(kText, id).index, id);
    EXPECT_FALSE(resAddResource(kText, 3000));
    EXPECT_EQ(resGetLastError(), kResArchiveFull);
    ASSERT_EQ(resRemoveResource(first), kNoError);
    // With the table full, the new resource can only take the entry that the removal set free.
    EXPECT_EQ(resAddResource(kText, 3000).index, first.index);
}

TEST_F(Archive, ANameIsFoundWhateverTheCaseOfItsLetters) {
    Create(mPath);
    Add(7, "a", "Pet");
    Add(8, "b", "Zoo");
    EXPECT_EQ(resFindNamed(kText, "pET"), 7);
    EXPECT_EQ(resFindNamed(kText, "zoo"), 8);
    // A name that would be refused as a duplicate is one that a lookup finds.
    EXPECT_FALSE(resAddResource(kText, 9, "PET"));
    EXPECT_FALSE(resFindNamed(kText, "Pets"));
    EXPECT_FALSE(resFindNamed("BMAP"_cc, "Pet"));
    EXPECT_EQ(resGetLastError(), kResNotFound);
}

TEST_F(Archive, RandomEditsAgreeWithAMapThroughReopeningAndCompaction) {
    std::mt19937 random(7);
    std::map<int, std::string> expected;
    // Spreads the ids over four types: id 1 gives kText + 3, id 4 gives kText. An id always has
    // the same type, so the map can be keyed by id alone.
    const auto typeOf = [](int id) { return kText + id * 7 % 4; };
    resArchive archive = Create(mPath);
    for (int step = 0; step < 1500; ++step) {
        const int id = static_cast<int>(random() % 12);
        // About a third of the texts are empty on purpose, as empty resources share offsets with
        // others.
        const std::string text(random() % 3 ? random() % 40 : 0, static_cast<char>('a' + step % 26));
        const resObject resource = resGetResource(typeOf(id), id);
        const unsigned action = random() % 20;
        if (!resource) {
            Add(id, expected[id] = text, "name " + std::to_string(id), typeOf(id));
        } else if (action < 5) {
            ASSERT_EQ(resRemoveResource(resource), kNoError);
            expected.erase(id);
        } else if (action < 12) {
            // The offset may equal the size, which appends, but never goes beyond it.
            const std::size_t offset = random() % (expected[id].size() + 1);
            ASSERT_EQ(resWriteData(resource, AsBytes(text), static_cast<int>(offset)), kNoError);
            // replace cuts the count at the end of the string, so writing "xyz" at 3 into "abcd"
            // gives "abcxyz", as the archive must.
            expected[id].replace(offset, text.size(), text);
        } else if (action < 16) {
            ASSERT_EQ(resReplaceData(resource, AsBytes(expected[id] = text)), kNoError);
        } else {
            // Actions 16 to 19 reopen, and the last of them also compacts.
            archive = Reopen(archive, false, action == 19);
            ASSERT_TRUE(archive) << step;
        }
        // Everything is compared after each step, so that an edit which damages a neighbour is
        // caught at once.
        for (const auto& [each, content] : expected) {
            resInfo info;
            ASSERT_EQ(Read(each, typeOf(each)), content) << step;
            ASSERT_EQ(resGetInfo(resGetResource(typeOf(each), each), info), kNoError);
            ASSERT_EQ(info.name, "name " + std::to_string(each));
        }
    }
}

TEST_F(Archive, CompactionClosesGapsButLeavesProtectedDataInPlace) {
    resArchive archive = Create(mPath);
    const resObject gone = Add(1, "0123456789");
    Add(2, "");
    Add(3, "moves");
    resSetProtected(Add(4, "stays"), true);
    Add(5, "follows");
    ASSERT_EQ(resRemoveResource(gone), kNoError);
    Reopen(archive, true, true);

    const auto offsetOf = [](resId id) {
        resLocation location;
        EXPECT_EQ(resGetFileLocation(resGetResource(kText, id), location), kNoError);
        return location.offset;
    };
    EXPECT_EQ(Read(2) + Read(3) + Read(4) + Read(5), "movesstaysfollows");
    // The data began at 28, 38, 38, 43 and 48. Without the first ten bytes "moves" slides from 38
    // to 28, "stays" keeps 43, and "follows" cannot pass it and remains at 48.
    EXPECT_THAT((std::vector{offsetOf(3), offsetOf(4), offsetOf(5)}), testing::ElementsAre(28, 43, 48));
    // It was entry 5 before. Compaction renumbers entries, so a resObject must not be kept across
    // it.
    EXPECT_EQ(resGetResource(kText, 5).index, 4);
}

TEST_F(Archive, CompactionSurvivesAnEmptyResourceAtTheOffsetOfLiveData) {
    resArchive archive = Create(mPath);
    const resObject first = resAddResource(kText, 1);
    // Created while the first is still empty, so both can have the same offset once the first
    // receives its data.
    resAddResource(kText, 2);
    ASSERT_EQ(resWriteData(first, AsBytes("first")), kNoError);
    Add(3, "third");
    Reopen(archive, true, true);
    EXPECT_EQ(Read(1) + Read(2) + Read(3), "firstthird");
}

TEST_F(Archive, AFailureAtAnyStepOfAnEditIsReportedAndCostsNoOldResource) {
    // Lets the nth write fail, with n growing until an edit finishes before its fault strikes.
    // That covers each step without knowing how many there are.
    for (int nth = 1;; ++nth) {
        SCOPED_TRACE(nth);
        test::WriteFile(mPath.native(), kTwoResources);
        resArchive archive = resOpenArchive(mPath, false);
        const platform::WriteFault fault(nth);
        const Status written = resWriteData(resAddResource(kText, 6), AsBytes(std::string(300, 'n')));
        const Status closed = resCloseArchive(archive, true, true);
        if (!fault.Struck()) break;

        // The sum is right when one of the two calls reports the full disk and the other returns
        // zero.
        EXPECT_EQ(written + closed, kFileDiskFull);
        const OwnedArchive reopened(resOpenArchive(mPath, true));
        EXPECT_EQ(Read(5) + Read(2, "BMAP"_cc), "abcxy");
        // One item in the folder means that no temporary file was left behind.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mFolder.Path()), {}), 1);
    }
}

TEST_F(Archive, ALockedFileOpensReadOnlyAndAFixedResourceCannotChange) {
    test::WriteFile(mPath.native(), Patched(kFirstEntryFlags, 0x40));
    resArchive archive = resOpenArchive(mPath, false);
    const resObject fixed = resGetResource(kText, 5);
    EXPECT_EQ(resRemoveResource(fixed), kResFixed);
    EXPECT_EQ(resSetUserFlag(fixed, true), std::nullopt);

    ASSERT_EQ(mPath.setAttributes(kFileLocked), kNoError);
    // Writing is asked for, and the locked file opens all the same; the refusal comes with the
    // first change.
    ASSERT_TRUE(Reopen(archive));
    EXPECT_FALSE(resAddResource(kText, 9));
    EXPECT_EQ(resGetLastError(), kResReadOnly);
}

TEST_F(Archive, PreloadedResourcesAreLoadedByOpening) {
    test::WriteFile(mPath.native(), Patched(kFirstEntryFlags, 0x20));
    resOpenArchive(mPath, true);
    EXPECT_EQ(AsText(memBytes(resGetLoadedData(resGetResource(kText, 5)))), "abc");
    // The flag was set in the first entry alone, and asking for loaded data does not load it.
    EXPECT_FALSE(resGetLoadedData(resGetResource("BMAP"_cc, 2)));
}

TEST_F(Archive, AResourceIsProtectedUntilItsLastLockGoes) {
    resArchive archive = Create(mPath);
    const resObject resource = Add(1, "abc");
    auto first = std::make_unique<ResLock>(archive, kText, 1);
    auto second = std::make_unique<ResLock>(archive, kText, 1);
    first.reset();
    // The first lock is gone, but the second still protects the resource; protection follows the
    // number of locks.
    EXPECT_EQ(resWriteData(resource, AsBytes("x")), kResProtected);
    second.reset();
    EXPECT_EQ(resWriteData(resource, AsBytes("x")), kNoError);
    EXPECT_EQ(ResLock().lock(archive, kText, 2), kResNotFound);
}

TEST_F(Archive, StringListsFindAndCopyWithinTheirBounds) {
    Create(mPath);
    // A count byte, then that many strings, each ended by a zero: "a", "bb", an empty one and "a"
    // again.
    const resObject first = Add(1, "\4a\0bb\0\0a\0"sv, {}, StringList::kType);
    // The count promises three strings, but "cut" has no closing zero and nothing follows, so just
    // "one" can be copied.
    Add(2, "\3one\0cut"sv, {}, StringList::kType);
    StringList list;
    ASSERT_EQ(list.load(1), kNoError);
    EXPECT_EQ(list.getCount(), 4);
    EXPECT_EQ(list.copyString(1), "bb");
    EXPECT_EQ(list.copyString(2), "");
    EXPECT_EQ(list.copyString(4), std::nullopt);
    // Found positions count from 1, with 0 for no match, whereas copyString counts from 0. Case
    // matters here.
    EXPECT_EQ(list.findString("a"), 1);
    EXPECT_EQ(list.findString("BB"), 0);

    ASSERT_EQ(list.load(2), kNoError);
    // Loading another list gives up the use of the one before.
    EXPECT_EQ(resGetUseCount(first), 0);
    EXPECT_EQ(list.copyString(1), std::nullopt);
    EXPECT_EQ(list.load(3), StringList::kLoadFailed);
    // A failed load also drops the previous list, which did contain "one".
    EXPECT_EQ(list.findString("one"), 0);
}

}  // namespace
