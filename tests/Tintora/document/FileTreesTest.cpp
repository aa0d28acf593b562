/*
 * Checks that copying and deleting folder trees keeps attributes, respects limits and cleans up
 * after failure. Every test starts from the same small tree, art, and an empty target folder
 * beside it.
 */
#include "Tintora/document/files/FileTrees.h"

#include <gmock/gmock.h>

#include "platform/files/FileSystem.h"
#include "platform/files/WriteFault.h"
#include "tests/support/Folders.h"

namespace fs = std::filesystem;

namespace Tintora {
namespace {

class FileTrees : public testing::Test {
protected:
    FileTrees() {
        // Each file contains its own path, so its content tells which source it was copied from.
        for (const char* name : {"art/a", "art/b", "art/more/c", "outside/keep"}) test::WriteFile(mFolder / name, name);
        // The link leads out of the tree, to show whether a copy or deletion follows it.
        fs::create_directory_symlink("../outside", mFolder / "art/link");
        fs::permissions(mFolder / "art/a", fs::perms::owner_read);
        fs::create_directory(mTarget.native());
    }

    int CopiedFiles() const {
        int count = 0;
        EXPECT_EQ(CountTreeFiles(mTarget, count), kNoError);
        return count;
    }

    test::TemporaryFolder mFolder;
    tFilePath mSource{mFolder / "art"};
    tFilePath mTarget{mFolder / "target"};
};

TEST_F(FileTrees, ACopyKeepsDatesPermissionsAndLinksAndCanBeDeleted) {
    tFilePath copy;
    ASSERT_EQ(CopyFileSystemObject(mSource, mTarget, {}, &copy), kNoError);
    // The four are a, b, more/c and the link itself.
    EXPECT_EQ(CopiedFiles(), 4);
    EXPECT_EQ(AsText(test::ReadFile(copy.native() / "more/c")), "art/more/c");
    EXPECT_EQ(fs::status(copy.native() / "a").permissions(), fs::perms::owner_read);
    EXPECT_EQ(fs::last_write_time(copy.native() / "b"), fs::last_write_time(mFolder / "art/b"));

    EXPECT_EQ(DeleteFileSystemObject(mSource), kNoError);
    EXPECT_EQ(DeleteFolderContents(mTarget), kNoError);
    EXPECT_TRUE(fs::is_empty(mTarget.native()));
    // Deleting the tree and its copy removes the links but leaves the folder they lead to
    // untouched.
    EXPECT_TRUE(fs::exists(mFolder / "outside/keep"));
}

TEST_F(FileTrees, ACopyNeverGoesIntoItselfOrOverAnotherItem) {
    EXPECT_EQ(CopyFileSystemObject(mSource, mSource), kDestinationInsideSource);
    EXPECT_EQ(CopyFileSystemObject(mSource, tFilePath(mSource, "more")), kDestinationInsideSource);
    // Copying a file beside itself is allowed as such, but the new name b is taken, and b must
    // keep its content.
    EXPECT_EQ(CopyFileSystemObject(tFilePath(mSource, "a"), mSource, {.newName = "b"}), platform::kDuplicateNameError);
    EXPECT_EQ(AsText(test::ReadFile(mFolder / "art/b")), "art/b");
}

TEST_F(FileTrees, DepthAndFilterLimitACopy) {
    // One level takes a, b and the link but not more/c, so three files arrive.
    ASSERT_EQ(CopyFileSystemObject(mSource, mTarget, {.maxLevels = 1}), kNoError);
    EXPECT_EQ(CopiedFiles(), 3);
    (void)DeleteFolderContents(mTarget);

    std::vector<std::string> heard;
    const auto stopAtOnce = [&](const fs::path& copy, bool, int, Status) {
        heard.push_back(copy.filename());
        return true;
    };
    ASSERT_EQ(CopyFileSystemObject(mSource, mTarget, {.filter = stopAtOnce}), kNoError);
    EXPECT_EQ(CopiedFiles(), 1);
    // The filter hears of an item once it has been copied, and true stops the rest. So a arrives
    // although it was the one that stopped the copy, and the folder is reported after its
    // contents.
    EXPECT_THAT(heard, testing::ElementsAre("a", "art"));
}

TEST_F(FileTrees, AFailedCopyLeavesNothing) {
    // The fault moves one write further each time, until a copy finishes without meeting it. This
    // way a failure is tried at each write, and the target must be empty again before the next
    // attempt.
    for (int nth = 1;; ++nth) {
        const platform::WriteFault fault(nth);
        const Status result = CopyFileSystemObject(mSource, mTarget);
        if (!fault.Struck()) break;
        EXPECT_EQ(result, platform::kDiskFullError);
        EXPECT_TRUE(fs::is_empty(mTarget.native()));
    }
}

}  // namespace
}  // namespace Tintora
