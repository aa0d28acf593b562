/*
 * Kills a stamp save and several library changes at one step after another, and checks that what
 * is on disk is the old state or the new one, with nothing in between. Each test hands a
 * StepInterrupter the work to be done and raises the step until a run gets to its end. After each
 * death the stored file is opened afresh, and at the end the folder must hold that one file and no
 * work files.
 */
#include "Tintora/document/files/RGVXFile.h"
#include "Tintora/document/libraries/LibraryTypes.h"
#include "Tintora/document/libraries/RLibraryData.h"
#include "Tintora/document/libraries/StampSet.h"
#include "tests/Tintora/document/DocumentFixture.h"
#include "tests/scenario/libraries/LibrarySteps.h"
#include "tests/support/Interruptions.h"

namespace Tintora {
namespace {

using LibraryWrite = DocumentFixture;

// The user's first stamp as stored; "unreadable" for a copy that cannot be read.
std::string StoredStamp(const tFilePath& path) {
    Bytes stamp;
    // A status other than zero counts as true here, so any failure to read gives "unreadable".
    if (RGVXFile(path, true).ReadResourceCopy(kFirstStampId, kBitmapObject, stamp)) return "unreadable";
    return std::string(AsText(stamp));
}

TEST_F(LibraryWrite, AStampSavedAsTheProgramDiesIsTheOldOneOrTheNewAndTheNextSaveLeavesNoWorkFile) {
    const tFilePath userCopy = PathOf("Animals.stamps");
    const StampSet stamps(PathOf("Animals.clb"), userCopy);
    // The work saves "new cat" over the "old cat" that is stored below, before the first
    // interrupted run.
    test::StepInterrupter interrupter([&] { static_cast<void>(stamps.SaveStamp(0, AsBytes("new cat"))); });
    ASSERT_EQ(stamps.SaveStamp(0, AsBytes("old cat")), kNoError);

    int step = 1;
    int leftBehind = 0;
    while (interrupter.DiesAtStep(step)) {
        const std::string stored = StoredStamp(userCopy);
        ASSERT_TRUE(stored == "old cat" || stored == "new cat") << stored << ", died at step " << step;
        // What one death leaves goes with the next save, made by another process.
        std::set<std::string> workFiles = Listing();
        workFiles.erase("Animals.stamps");
        // One work file at most, because each run clears what the run before it left; without that
        // they would pile up from step to step.
        ASSERT_LE(workFiles.size(), 1U) << "died at step " << step;
        leftBehind += static_cast<int>(workFiles.size());
        ++step;
    }
    // The step starts at 1 and goes up with each death, so 3 or more means that at least two saves
    // were cut short.
    EXPECT_GT(step, 2);
    // If no death had left a work file, the clearing would not have been tried at all.
    EXPECT_GT(leftBehind, 0);
    EXPECT_EQ(StoredStamp(userCopy), "new cat");
    EXPECT_EQ(Listing(), std::set<std::string>{"Animals.stamps"});
}

// The names a library lists, in order; "unreadable" when it cannot be read and "none" when there is no file.
std::string StoredItems(const tFilePath& path) {
    // "none" is kept apart from the empty string, which stands for a library that exists and has
    // no items. Making a new library goes from the one to the other.
    if (!path.isFile()) return "none";
    RLibraryData library(path, kTextObject, true, false);
    if (library.ReadHeader() != kNoError) return "unreadable";
    std::string names;
    for (const RLibHeader::Entry& item : test::ListedItems(library)) names += library.ReadItemName(item.itemId) + ";";
    return names;
}

struct LibraryChange {
    const char* what;
    std::vector<std::string> before;  // The library's items before the change; no file when there are none.
    std::function<Status(RLibraryData&)> change;
    std::string after;
};

TEST_F(LibraryWrite, ALibraryChangedAsTheProgramDiesIsWhollyAsBeforeOrAsAfter) {
    // Items are numbered from 1 in the order they are added, so with Hi, Ho and Ha remove(1) takes
    // Hi and remove(3) takes Ha.
    const auto remove = [](int id) { return [id](RLibraryData& library) { return library.DeleteItem(id); }; };
    const LibraryChange changes[] = {
        {"a new library", {}, [](RLibraryData& library) { return library.Create(); }, ""},
        {"the only item deleted", {"Hi"}, remove(1), ""},
        {"the first of three deleted", {"Hi", "Ho", "Ha"}, remove(1), "Ho;Ha;"},
        {"the last of three deleted", {"Hi", "Ho", "Ha"}, remove(3), "Hi;Ho;"},
        {"an item added",
         {"Hi"},
         [](RLibraryData& library) {
             const Status added = library.AddItem(kTextObject, AsBytes("Ho"), {}, "Ho");
             return added != kNoError ? added : library.Close();
         },
         "Hi;Ho;"},
    };
    for (const LibraryChange& change : changes) {
        SCOPED_TRACE(change.what);
        const tFilePath path = PathOf("Words.clb");
        const auto prepare = [&] {
            static_cast<void>(path.remove());
            if (change.before.empty()) return;
            RLibraryData library(path, kTextObject, false, true);
            // ASSERT_EQ leaves just this lambda, not the test around it, so after a failure here
            // the test goes on.
            ASSERT_EQ(library.Create(), kNoError);
            for (const std::string& name : change.before)
                ASSERT_EQ(library.AddItem(kTextObject, AsBytes(name), {}, name), kNoError);
            ASSERT_EQ(library.Close(), kNoError);
        };
        std::string before = change.before.empty() ? "none" : "";
        for (const std::string& name : change.before) before += name + ";";
        test::StepInterrupter interrupter([&] {
            RLibraryData library(path, kTextObject, false, true);
            static_cast<void>(change.change(library));
        });
        int step = 1;
        // Each run starts from a freshly prepared library. The run that does not die ends the loop
        // without another prepare(), so the file is then as the finished change left it.
        for (prepare(); interrupter.DiesAtStep(step); prepare(), ++step) {
            const std::string stored = StoredItems(path);
            EXPECT_TRUE(stored == before || stored == change.after) << stored << ", died at step " << step;
        }
        EXPECT_GT(step, 1);
        EXPECT_EQ(StoredItems(path), change.after);
        // What the deaths left went with the saves into the folder that came after them.
        EXPECT_EQ(Listing(), std::set<std::string>{"Words.clb"});
    }
}

}  // namespace
}  // namespace Tintora
