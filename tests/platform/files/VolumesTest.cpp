/*
 * Checks how mounted volumes are read from the kernel's mount table and how the one holding a
 * folder is found. The table arrives as text through ParseMountInfo, and the file system ids come
 * from a function that IdsOf builds from a small map, so layouts of other machines can be tried
 * without mounting anything. Both go to VolumesIn and VolumeHolding, whose answers are compared
 * with the expected mount points. The last test asks the real system.
 */
#include "platform/files/Volumes.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using platform::VolumeId;

namespace {

// Which file system each folder is on: that of the longest folder of the layout above it.
using Layout = std::map<std::string, std::uint64_t>;

// The longest folder of the layout that is the asked one or lies above it decides: for
// /home/anna/Pictures, /home beats /. The added slash keeps /home from matching /homework, and /
// needs its own test because adding a slash would give //. The layout is captured by value, so the
// function may outlive the argument. Without a match the id is empty.
platform::VolumeIdOfFolder IdsOf(const Layout& layout) {
    return [layout](const fs::path& folder) -> std::optional<VolumeId> {
        std::optional<VolumeId> id;
        std::size_t longest = 0;
        for (const auto& [top, device] : layout) {
            const std::string path = folder.string();
            const bool above = path == top || top == "/" || path.starts_with(top + "/");
            if (above && top.size() >= longest) {
                id = VolumeId{device};
                longest = top.size();
            }
        }
        return id;
    };
}

// Keeps the order of the volumes, so the comparisons below check the order too.
std::vector<std::string> MountPoints(const std::vector<platform::Volume>& volumes) {
    std::vector<std::string> points;
    for (const platform::Volume& volume : volumes) points.push_back(volume.mountPoint);
    return points;
}

// The fields before the lone dash vary in number: one on the first line, two on the second, none
// on the third. The table writes a space as \040, octal for 32. The line that cannot be read is
// skipped without losing the others, and proc is still in the table at this stage.
TEST(Volumes, TheKernelsTableIsReadWithItsOptionalFieldsAndEscapes) {
    const auto table = platform::ParseMountInfo(
        "21 1 8:1 / / rw,relatime shared:1 - ext4 /dev/vda1 rw\n"
        "30 21 8:17 / /media/anna/MY\\040DISC ro,nosuid master:4 shared:9 - iso9660 /dev/sr0 ro\n"
        "31 21 0:5 / /proc rw - proc proc rw\n"
        "an unreadable line\n");
    ASSERT_EQ(table.size(), 3U);
    EXPECT_EQ(table[0].mountPoint, "/");
    EXPECT_EQ(table[0].device, "/dev/vda1");
    EXPECT_EQ(table[1].mountPoint, "/media/anna/MY DISC");
    EXPECT_EQ(table[1].type, "iso9660");
    EXPECT_EQ(table[2].type, "proc");
}

// Each table is one that a machine, a changed root or a container shows.
TEST(Volumes, TheVolumeThatHoldsAFolderIsFoundHoweverTheTableListsIt) {
    struct Case {
        const char* shape;
        const char* mountInfo;
        Layout layout;
        std::vector<std::string> volumes;
        const char* folder;
        const char* holder;
    };
    // The ids in a layout are independent of the device numbers in the table text. Kernel file
    // systems such as proc are left out of the volumes, and / is listed even where the table lacks
    // it. Bound folders share an id with another mount, so the id alone cannot name the holder;
    // the path has to decide. For /mnt/stick the table offers just /, whose id 1 differs from 9,
    // so the holder is the top folder with id 9.
    const Case cases[] = {
        {"an ordinary machine",
         "1 0 8:1 / / rw - ext4 /dev/vda1 rw\n2 1 8:2 / /home rw - ext4 /dev/vda2 rw\n"
         "3 1 0:5 / /proc rw - proc proc rw\n4 1 0:6 / /dev/pts rw - devpts devpts rw\n",
         {{"/", 1}, {"/home", 2}, {"/proc", 3}, {"/dev/pts", 4}},
         {"/", "/home"},
         "/home/anna/Pictures",
         "/home"},
        {"a changed root whose / is a folder of the disk",
         "3 1 0:5 / /proc rw - proc proc rw\n4 1 0:6 / /dev/pts rw - devpts devpts rw\n",
         {{"/", 1}, {"/proc", 3}, {"/dev/pts", 4}},
         {"/"},
         "/srv/build/Drawings",
         "/"},
        {"a changed root without its kernel folders", "", {{"/", 1}}, {"/"}, "/tmp", "/"},
        {"a folder of another disk bound into the home",
         "1 0 8:1 / / rw - ext4 /dev/vda1 rw\n2 1 8:17 / /srv/data rw - ext4 /dev/vdb1 rw\n"
         "3 1 8:17 /anna /home/anna/Data rw - ext4 /dev/vdb1 rw\n",
         {{"/", 1}, {"/srv/data", 2}, {"/home/anna/Data", 2}},
         {"/", "/srv/data", "/home/anna/Data"},
         "/home/anna/Data/Drawings",
         "/home/anna/Data"},
        {"a folder of the root's own disk bound elsewhere",
         "1 0 8:1 / / rw - ext4 /dev/vda1 rw\n2 1 8:1 /srv /mnt/here rw - ext4 /dev/vda1 rw\n",
         {{"/", 1}},
         {"/", "/mnt/here"},
         "/mnt/here/Drawings",
         "/mnt/here"},
        {"a container on layers",
         "1 0 0:40 / / rw - overlay overlay rw,lowerdir=/l,upperdir=/u\n",
         {{"/", 40}},
         {"/"},
         "/app/data",
         "/"},
        {"a disc mounted twice on one folder",
         "1 0 8:1 / / rw - ext4 /dev/vda1 rw\n2 1 11:0 / /media/disc ro - iso9660 /dev/sr0 ro\n"
         "3 2 11:0 / /media/disc ro - iso9660 /dev/sr0 ro\n",
         {{"/", 1}, {"/media/disc", 11}},
         {"/", "/media/disc"},
         "/media/disc/Crayonia",
         "/media/disc"},
        {"a mount that the table does not show",
         "1 0 8:1 / / rw - ext4 /dev/vda1 rw\n",
         {{"/", 1}, {"/mnt/stick", 9}},
         {"/"},
         "/mnt/stick/Work",
         "/mnt/stick"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        const auto table = platform::ParseMountInfo(c.mountInfo);
        const auto idOf = IdsOf(c.layout);
        EXPECT_EQ(MountPoints(platform::VolumesIn(table, idOf)), c.volumes);
        const auto holder = platform::VolumeHolding(c.folder, table, idOf);
        // Ends the whole test when there is no holder, because the lines below dereference it.
        ASSERT_TRUE(holder);
        EXPECT_EQ(holder->mountPoint, c.holder);
        EXPECT_EQ(holder->id, idOf(c.folder));
        // The name is the last part of the mount point, disc for /media/disc. The root has no such
        // part and is called / instead.
        EXPECT_EQ(holder->name, fs::path(c.holder).has_filename() ? fs::path(c.holder).filename().string() : "/");
    }
}

// The folder differs between machines, so the test compares two answers of the library instead of
// fixed paths.
TEST(Volumes, TheVolumeThatHoldsThisProgramsFolderIsMounted) {
    const auto holder = platform::VolumeHolding(fs::current_path());
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->id, platform::VolumeOf(fs::current_path()));
    EXPECT_FALSE(platform::MountedVolumes().empty());
}

}  // namespace
