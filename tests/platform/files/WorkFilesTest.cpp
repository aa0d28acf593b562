/*
 * Checks that replacing a file makes the change last on the disk and that clearing leftover work
 * files spares those in use. For the first, this program defines its own fsync and rename, which
 * pass the call on to the C library and note it in gCalls while gListening is set. For the second,
 * a forked process holds a replacement half done, and two pipes keep it waiting there while the
 * parent sweeps the folder.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "platform/files/FileReplacement.h"
#include "platform/files/FileSystem.h"
#include "platform/files/WorkFiles.h"
#include "tests/support/Folders.h"

namespace fs = std::filesystem;

namespace {

// What the layer asks of the C library to put a file in place, in order, while a test listens.
bool gListening = false;
// Has no lock, so calls made while gListening is set must come from one thread.
std::vector<std::string> gCalls;

// The link under /proc/self/fd gives the resolved path of an open file. readlink adds no
// terminating zero, so the string is built from the returned length; a failure gives an empty
// string.
std::string PathOfDescriptor(int descriptor) {
    char target[PATH_MAX] = {};
    const ssize_t length = readlink(("/proc/self/fd/" + std::to_string(descriptor)).c_str(), target, sizeof target - 1);
    return length > 0 ? std::string(target, length) : std::string();
}

}  // namespace

// Defined in the program itself, this is found before the C library's function, which RTLD_NEXT
// then looks up. Syncs of ordinary files are passed on without being noted. The noting comes
// before the real call, so the caller sees that call's errno.
extern "C" int fsync(int descriptor) {
    static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    struct stat status {};
    if (gListening && fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode))
        gCalls.push_back("sync " + PathOfDescriptor(descriptor));
    return real(descriptor);
}

// Noted after the real call and only when it succeeded, with the path as the caller gave it.
extern "C" int rename(const char* from, const char* to) {
    static const auto real = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
    const int result = real(from, to);
    if (gListening && result == 0) gCalls.push_back("rename " + std::string(to));
    return result;
}

namespace platform {
namespace {

std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

// The folder is made canonical because the noted sync paths are resolved ones. A rename is sure to
// outlast a power failure only once its folder is synced. For a move, the destination comes first:
// if the removal from the old folder reached the disk alone, the file could be in neither.
TEST(ReplacingAFile, PutsItsFolderOnTheDiskAfterTheRename) {
    const test::TemporaryFolder home;
    const fs::path folder = fs::canonical(home.Path());
    fs::create_directory(folder / "other");
    test::WriteFile(folder / "moved", "new");
    struct Case {
        const char* what;
        std::function<std::error_code()> replace;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"a whole file",
         [&] { return WriteWholeFile(folder / "preferences.plist", AsBytes("new")); },
         {"rename " + (folder / "preferences.plist").string(), "sync " + folder.string()}},
        {"a move between folders",
         [&] { return MoveOver(folder / "moved", folder / "other/moved"); },
         {"rename " + (folder / "other/moved").string(), "sync " + (folder / "other").string(),
          "sync " + folder.string()}},
    };
    for (const Case& each : cases) {
        gCalls.clear();
        // Listening covers just the replacement, so the setup and the checks leave no entries.
        gListening = true;
        const std::error_code error = each.replace();
        gListening = false;
        EXPECT_FALSE(error) << each.what;
        EXPECT_EQ(gCalls, each.calls) << each.what;
    }
}

TEST(WorkFiles, ASweepTakesOnlyLeftoversAndLeavesTheOneThatAnotherProcessIsWriting) {
    const test::TemporaryFolder folder;
    const fs::path target = folder / "preferences.plist";
    // begun carries the child's word that its write is under way, and finish carries the parent's
    // leave to go on.
    int begun[2];
    int finish[2];
    ASSERT_EQ(pipe(begun), 0);
    ASSERT_EQ(pipe(finish), 0);
    // Empties the output buffers, so that the child gets no copy of unwritten text that could
    // appear twice.
    std::fflush(nullptr);
    // Another running copy of the program, in the middle of its write.
    const pid_t other = fork();
    // The child leaves through _exit, which runs no destructors; its copy of the temporary folder
    // object would otherwise remove the folder under the parent. Status 2 means that the
    // signalling failed, 1 that the write did, 0 that the file is in place.
    if (other == 0) {
        FileReplacement replacement;
        char ok = !replacement.Begin(target) && !replacement.Content().Write(AsBytes("theirs"));
        if (write(begun[1], &ok, 1) != 1 || read(finish[0], &ok, 1) != 1) _exit(2);
        _exit(ok && !replacement.Commit() ? 0 : 1);
    }
    ASSERT_GT(other, 0);
    char begunWell = 0;
    ASSERT_EQ(read(begun[0], &begunWell, 1), 1);
    ASSERT_TRUE(begunWell);
    const std::set<std::string> live = Names(folder.Path());
    ASSERT_EQ(live.size(), 1U);
    ASSERT_TRUE(live.begin()->starts_with(kReplacementPrefix)) << *live.begin();

    test::WriteFile(folder / ".saving-Left01", "cut short");
    test::WriteFile(folder / ".page7", "cut short too");
    // Alike in name only.
    const std::set<std::string> others = {".saving-left.plist", ".savingAbc123",  ".saving-", "saving-Abc123",
                                          ".saving-Folder",     ".saving-Link01", ".page"};
    // The first names miss the pattern by a dot after the prefix, a missing dash, nothing after
    // the prefix or a missing first dot. .saving-Folder and .saving-Link01 would fit, but are a
    // folder and a link, not plain files.
    for (const std::string& name : others) {
        if (name == ".saving-Folder")
            fs::create_directory(folder / name);
        else if (name == ".saving-Link01")
            fs::create_symlink("preferences.plist", folder / name);
        else
            test::WriteFile(folder / name, "keep");
    }
    const std::string prefixes[] = {std::string(kReplacementPrefix), ".page"};
    // The two are .saving-Left01 and .page7. The child's file has the prefix as well but is still
    // held.
    EXPECT_EQ(RemoveLeftoverWorkFiles(folder.Path(), prefixes), 2);
    std::set<std::string> kept = others;
    kept.insert(live.begin(), live.end());
    EXPECT_EQ(Names(folder.Path()), kept);

    // Folders of work files are taken only where they are asked for, and only when nobody holds them.
    WorkFolder drafts;
    ASSERT_FALSE(drafts.Make(folder.Path(), ".page"));
    test::WriteFile(drafts.Path() / "draft", "being written");
    fs::create_directory(folder / ".pageLeft01");
    test::WriteFile(folder / ".pageLeft01/draft", "cut short");
    const std::string folderPrefixes[] = {".page"};
    // The last argument asks for folders too. One is taken, .pageLeft01, while drafts still holds
    // its own.
    EXPECT_EQ(RemoveLeftoverWorkFiles(folder.Path(), folderPrefixes, true), 1);
    EXPECT_TRUE(fs::exists(drafts.Path() / "draft"));
    EXPECT_FALSE(fs::exists(folder / ".pageLeft01"));

    // Its write goes on as if nobody had looked.
    const char go = 1;
    ASSERT_EQ(write(finish[1], &go, 1), 1);
    int status = -1;
    // Waiting for the child's end comes before reading the target, which exists only after its
    // Commit.
    ASSERT_EQ(waitpid(other, &status, 0), other);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(AsText(test::ReadFile(target)), "theirs");
    for (const int end : {begun[0], begun[1], finish[0], finish[1]}) close(end);
}

}  // namespace
}  // namespace platform
