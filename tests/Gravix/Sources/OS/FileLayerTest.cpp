/*
 * Exercises the file layer against real files in a temporary folder that each test gets anew. Make
 * writes a file and returns its path, PathOf names one that need not exist, and Content reads one
 * back past the layer under test. Many tests also check that a refused or failed call has left the
 * files as they were. Some depend on the system itself: a lowered file size limit, shared memory
 * as a second volume, or the free space of the disk.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>
#include <utime.h>

#include <csignal>

#include "Gravix/Sources/OS/files/fileAPI.h"
#include "Gravix/Sources/OS/files/fileHelpers.h"
#include "Gravix/Sources/OS/files/fileVolumes.h"
#include "Gravix/additions/CAException.h"
#include "Gravix/additions/CAFileManager.h"
#include "platform/files/WriteFault.h"
#include "tests/support/Folders.h"

namespace fs = std::filesystem;
using testing::ElementsAre;

namespace {

class Files : public testing::Test {
protected:
    tFilePath PathOf(const std::string& name) const { return tFilePath(mFolder / name); }
    tFilePath Make(const std::string& name, std::string_view content = {}) const {
        test::WriteFile(mFolder / name, content);
        return PathOf(name);
    }
    static std::string Content(const tFilePath& file) { return std::string(AsText(test::ReadFile(file.native()))); }

    test::TemporaryFolder mFolder;
    // Built from mFolder, so it has to be declared after it.
    tFilePath mRoot{mFolder.Path()};
};

TEST_F(Files, PathsToOneFileAreEqualAndOnlyTheLastComponentMayBeMissing) {
    const tFilePath file = Make("art/Sun.crn");
    fs::create_directory_symlink("art", mFolder / "link");
    // The link leads to art, so once the dots and the link are resolved both paths name
    // art/Sun.crn.
    EXPECT_EQ(tFilePath(mRoot, "art/../link/./Sun.crn").compare(file), kNoError);
    EXPECT_EQ(PathOf("art/sun.crn").compare(file), kFilePathsDiffer);
    // The folder part is resolved through the link and the last slash is dropped, although New
    // does not exist.
    EXPECT_EQ(PathOf("link/New/").getPath(), mFolder / "art/New");
    EXPECT_EQ(PathOf("link/New").exists(), kFileNotFound);
    // One path has a missing folder in the middle, the other uses a file as a folder. Neither can
    // be resolved, and the reason is left in fileGetLastError.
    for (const char* name : {"none/New", "art/Sun.crn/New"}) {
        EXPECT_FALSE(PathOf(name).isValid());
        EXPECT_EQ(fileGetLastError(), kFileFailed);
    }
    EXPECT_EQ(tFilePath().exists(), kFileInvalidPath);
}

TEST_F(Files, CreatingRenamingAndLockingKeepToTheirRules) {
    const tFilePath file = Make("a", "kept");
    // Creating what exists already succeeds if the kind is the same, and the content stays.
    // Another kind is a conflict, and both kinds at once make no sense.
    EXPECT_EQ(file.create(kFileKindFile), kNoError);
    EXPECT_EQ(file.create(kFileKindFolder), kFileAlreadyExists);
    EXPECT_EQ(file.create(kFileKindFile | kFileKindFolder), kFileBadArgument);
    // A new name may not lead into another folder.
    EXPECT_EQ(file.rename("../b"), kFileBadArgument);
    EXPECT_EQ(Content(file), "kept");
    // The folder still holds the file "a", and remove does not empty it.
    EXPECT_EQ(mRoot.remove(), kFileBusy);

    const tFilePath locked = PathOf(".locked");
    // A file that does not exist yet counts as writable if it could be created there.
    EXPECT_TRUE(CanWriteFile(locked));
    ASSERT_EQ(locked.create(kFileKindFile | kFileLocked), kNoError);
    unsigned attributes = 0;
    ASSERT_EQ(locked.getAttributes(attributes), kNoError);
    // The leading dot alone makes the file invisible; create was not given that flag.
    EXPECT_EQ(attributes, kFileKindFile | kFileInvisible | kFileLocked);
    EXPECT_FALSE(CanWriteFile(locked));
    EXPECT_FALSE(CanWriteFile(mRoot));
    EXPECT_EQ(ReplaceFile(file, locked, true), kFileAccessRefused);
    EXPECT_EQ(locked.remove(), kFileNotPermitted);
    // Attributes are replaced as a whole, so leaving out kFileLocked unlocks the file. Until then
    // it can be neither replaced nor removed.
    ASSERT_EQ(locked.setAttributes(kFileKindFile), kNoError);
    EXPECT_EQ(locked.remove(), kNoError);
}

TEST_F(Files, DatesCountTheirYearsFrom1980) {
    const tFilePath file = Make("a");
    // 2006 is stored as 2006 - 1980 = 26. 1975 lies before the first year and is held at 0 rather
    // than wrapping round in the byte.
    for (const auto& [year, stored] : {std::pair(2006, 26), std::pair(1975, 0)}) {
        // tm counts months from 0 and fileDate from 1, hence 4 here and 5 below. With -1 the
        // system decides on summer time, so that the hour stays 3 in any zone.
        std::tm local{
            .tm_sec = 1, .tm_min = 2, .tm_hour = 3, .tm_mday = 4, .tm_mon = 4, .tm_year = year - 1900, .tm_isdst = -1};
        const utimbuf times{0, std::mktime(&local)};
        utime(file.getPath().c_str(), &times);
        fileDate date;
        ASSERT_EQ(file.getModDate(date), kNoError);
        EXPECT_EQ(date, (fileDate{1, 2, 3, 4, 5, static_cast<std::uint8_t>(stored)}));
    }
}

TEST_F(Files, RecordsReadWriteAndMap) {
    // Truncating does not imply creating: without kFileCreate a missing file is an error.
    EXPECT_FALSE(fileOpen(PathOf("a"), kFileRead | kFileWrite | kFileTruncate));
    EXPECT_EQ(fileGetLastError(), kFileNotFound);
    EXPECT_FALSE(fileOpen(mRoot, kFileRead));
    EXPECT_EQ(fileGetLastError(), kFileNoSuchDevice);

    const std::int64_t page = sysconf(_SC_PAGESIZE);
    const OwnedFile file = fileOpen(PathOf("a"), kFileRead | kFileWrite | kFileCreate);
    // Writing past the end of the empty file leaves a gap before the text. The file is then page +
    // 13 bytes long, so 2 bytes before its end is page + 11.
    ASSERT_EQ(file->writeAt(page + 10, AsBytes("xyz")), kNoError);
    EXPECT_EQ(fileSeek(file.get(), -2, fileWhence::kEnd), page + 11);
    Bytes buffer(8);
    std::size_t count = 0;
    // A read that meets the end of the file succeeds and tells in count how much of the buffer it
    // filled.
    EXPECT_EQ(fileRead(file.get(), buffer, count), kNoError);
    EXPECT_EQ(count, 2U);

    std::size_t length = 3;
    std::int64_t offset = page + 10;
    // A mapping has to begin on a page boundary, so both arguments come back changed: offset page
    // + 10 goes down to page, and the 10 + 3 bytes needed from there go up to a whole page. The
    // wanted text then begins at pages[10], and unmapping takes the changed length.
    const std::uint8_t* pages = fileMapFile(file.get(), length, offset);
    EXPECT_EQ(std::pair(offset, static_cast<std::int64_t>(length)), std::pair(page, page));
    EXPECT_EQ(pages[10], 'x');
    EXPECT_EQ(fileUnmapFile(pages, length), kNoError);
}

TEST_F(Files, AWriteThatTheSystemCutsShortIsAnError) {
    const OwnedFile file = fileOpen(PathOf("a"), kFileWrite | kFileCreate);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // The hard limit is kept, since a process without privileges could not raise it again.
    const rlimit tiny{4, usual.rlim_max};
    // The signal for passing the limit would end the process by default. Ignored, it lets the
    // write return an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const Status result = fileWrite(file.get(), AsBytes("too long"));
    // The limit and the handler are put back before the result is checked, so that nothing the
    // test framework writes meets them.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);
    EXPECT_EQ(result, kFileFailed);
}

TEST_F(Files, TemporaryNamesAreFreeAndInAPrivateFolder) {
    tFilePath path;
    ASSERT_EQ(fileMakeTempFile(path), kNoError);
    EXPECT_THAT(path.getFileName(), testing::MatchesRegex("crn[A-Za-z0-9]{6}"));
    // The call hands out a name and leaves no file there. The folder is open to its owner alone,
    // so other users cannot take the name first.
    EXPECT_EQ(path.exists(), kFileNotFound);
    EXPECT_EQ(fs::status(path.getParentPath()).permissions(), fs::perms::owner_all);
}

TEST_F(Files, WalksSkipHiddenItemsComposeNamesAndStopWhenAsked) {
    for (const char* name : {"b", "cafe\u0301", ".hidden", "Art/x", "Song.band/x", ".git/x"}) Make(name);
    std::vector<std::string> names;
    const auto collect = [&](const FILE_ENTRY& entry) {
        EXPECT_EQ(entry.path.exists(), kNoError);
        names.push_back(entry.name);
        // True ends a walk. The first walk gives two files and the second gives Art, so the third
        // ends at its first folder, the fourth name.
        return names.size() == 4;
    };
    EXPECT_EQ(fileEnumDirectory(mRoot, collect), kNoError);
    EXPECT_EQ(fileEnumSubdirectories(mRoot, collect, false), kNoError);
    EXPECT_EQ(fileEnumSubdirectories(mRoot, collect, true), kNoError);
    // The accent written as a separate character comes back joined to its letter, while entry.path
    // still reaches the file under its name on disk. Song.band is a folder, yet the second walk
    // leaves it out.
    EXPECT_THAT(names, ElementsAre("b", "caf\u00E9", "Art", "Art"));
}

TEST_F(Files, RelativePathsKeepTheirCase) {
    const tFilePath base = Make("Docs/Show.cnp");
    const std::pair<const char*, const char*> kCases[] = {
        {"Pictures/Art/X.crn", "../Pictures/Art/X.crn"}, {"docs/X.crn", "../docs/X.crn"}, {"Docs/X.crn", "X.crn"}};
    std::string relative;
    for (const auto& [target, expected] : kCases) {
        // A base may be a file, whose folder then counts, or that folder itself with true. Both
        // give the same result.
        EXPECT_EQ(MakeRelativePath(base, false, Make(target), relative), kNoError);
        EXPECT_EQ(relative, expected);
        EXPECT_EQ(MakeRelativePath(base.parent(), true, PathOf(target), relative), kNoError);
        EXPECT_EQ(relative, expected);
    }
    // /proc is a file system of its own, and a target there comes back as an absolute path.
    EXPECT_EQ(MakeRelativePath(base, false, tFilePath("/proc/version"), relative), kNoError);
    EXPECT_EQ(relative, "/proc/version");
}

TEST_F(Files, UniqueNamesProbeInStepsOfEight) {
    for (const char* name : {"Picture 1.crn", "Picture 2.crn", "Sun.crn"}) Make(name);
    const struct {
        const char* name;
        bool startAtOne;
        std::size_t maxLength;
        const char* expected;
    } kCases[] = {{"Picture 3.crn", true, 0, "Picture 3"},
                  {"Sun.crn", false, 0, "Sun8"},
                  {"Moon7", false, 0, "Moon"},
                  {"12", false, 0, "0"},
                  {"Rainbow", true, 5, "Rai1"},
                  {"Skip", true, 0, "Skip2"}};
    const auto filter = [](const tFilePath& path) { return path.getFileName() != "Skip1.crn"; };
    for (const auto& row : kCases) {
        std::string name = row.name;
        tFilePath path;
        ASSERT_EQ(MakeUniqueFileName(mRoot, name, ".crn", &path, row.maxLength, filter, row.startAtOne), kNoError);
        EXPECT_EQ(name, row.expected);
        // The name comes back without the extension, the path with it.
        EXPECT_EQ(path, PathOf(name + ".crn"));
    }
}

TEST_F(Files, AReplacedFileSurvivesAFailureAtAnyStep) {
    // Shared memory is another volume wherever there is any.
    const tFilePath elsewhere(tFilePath("/dev/shm"), mRoot.getFileName());
    // The second round replaces across volumes, where a plain rename cannot work. Without usable
    // shared memory it repeats the first.
    for (const tFilePath& fresh : {PathOf("fresh"), CanWriteFile(elsewhere) ? elsewhere : PathOf("fresh")}) {
        const tFilePath target = Make("saved/Sun.crn", "old");
        ASSERT_EQ(target.setMode(0640), kNoError);
        test::WriteFile(fresh.native(), "new");
        // Each round lets a later step fail, until a round ends before its fault strikes. If the
        // exchange had three steps, rounds 1 to 3 would fail and round 4 succeed. The new file is
        // written once before the loop, so it too must survive the failures.
        for (int nth = 1;; ++nth) {
            const platform::WriteFault fault(nth);
            const Status result = ExchangeFiles(fresh, target, true);
            EXPECT_EQ(result, fault.Struck() ? kFileDiskFull : kNoError);
            EXPECT_EQ(Content(target), fault.Struck() ? "old" : "new");
            // Neither a failure nor success may leave a temporary file beside the target.
            EXPECT_EQ(std::distance(fs::directory_iterator(mFolder / "saved"), {}), 1);
            if (!fault.Struck()) break;
        }
        EXPECT_EQ(fresh.exists(), kFileNotFound);
        // The target's permissions outlive its content; those of the new file do not replace them.
        EXPECT_EQ(fs::status(target.native()).permissions(), static_cast<fs::perms>(0640));
    }
}

TEST_F(Files, CopyingContentsTouchesTheDestinationOnlyOnceTheSourceIsOpen) {
    const tFilePath destination = Make("to", "old content");
    EXPECT_EQ(CopyFileContents(PathOf("missing"), destination), kFileHelperFailed);
    EXPECT_EQ(Content(destination), "old content");
    // The new content is shorter than the old, so a destination that was not cut would read "new
    // content".
    EXPECT_EQ(CopyFileContents(Make("from", "new"), destination), kNoError);
    EXPECT_EQ(Content(destination), "new");
}

TEST_F(Files, ACopyNeedsRoomUnlessItStaysInItsFolderOrReplacesAsMuch) {
    std::uint64_t room = 0;
    ASSERT_EQ(mRoot.getFreeSpace(room), kNoError);
    const tFilePath huge = Make("sparse/huge");
    std::error_code error;
    // A sparse file has a length without taking up the blocks, so it can claim twice the free
    // space.
    fs::resize_file(huge.native(), 2 * room, error);
    if (error) GTEST_SKIP() << "This disk cannot hold a sparse file larger than itself.";
    EXPECT_EQ(CheckSpaceForCopy(huge, PathOf("copy"), true), kFileDiskFull);
    EXPECT_EQ(CheckSpaceForCopy(huge, PathOf("sparse/copy"), true), kNoError);
    // The file to be replaced has the same length as the copy, so its size makes up for the lack
    // of room.
    fs::resize_file(Make("copy").native(), 2 * room);
    EXPECT_EQ(CheckSpaceForCopy(huge, PathOf("copy"), true), kNoError);
}

TEST_F(Files, VolumesAreFoundByNameAndTheCurrentOneIsNotUnmounted) {
    tFilePath root;
    std::string name;
    ASSERT_EQ(fileFindVolume(root, "*"), kNoError);
    ASSERT_EQ(root.getVolumeName(name), kNoError);
    // An unknown name is an error when one volume is wanted. The call for several succeeds with
    // the same name and still lists the root found before.
    EXPECT_EQ(fileFindVolume(root, name + " II"), kFileVolumeUnavailable);
    std::vector<tFilePath> roots;
    EXPECT_EQ(fileFindVolumes(roots, name + " II"), kNoError);
    EXPECT_THAT(roots, testing::Contains(root));

    fileVolume volume{};
    ASSERT_EQ(fileGetCurrentDirectory().getVolume(volume), kNoError);
    EXPECT_EQ(fileUnmountVolumeRetrying(volume), kFileBusy);
}

TEST_F(Files, TheFileManagerThrowsTheFileLayersCodes) {
    const CAFileManager& manager = CAFileManager::GetDefaultManager();
    const fs::path file = Make("seven", "1234567").native();
    EXPECT_EQ(manager.GetFileSize(file), 7U);
    manager.RemoveFileAtURL(file);
    EXPECT_FALSE(fs::exists(file));
    // The file is gone by now, so the status of the file layer arrives inside the exception.
    EXPECT_EQ(CatchStatus([&] { manager.RemoveFileAtURL(file); }), kFileNotFound);
    EXPECT_EQ(CatchStatus([&] { static_cast<void>(manager.GetFileSize(file)); }), kFileNotFound);
}

}  // namespace
