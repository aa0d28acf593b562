#include "Tintora/document/files/RGVXFile.h"
#include "Tintora/document/libraries/LibraryTypes.h"
#include "Tintora/document/libraries/StampSet.h"
#include "tests/Tintora/document/DocumentFixture.h"
#include "tests/support/Interruptions.h"

namespace Tintora {
namespace {

using LibraryWrite = DocumentFixture;

// The user's first stamp as stored; "unreadable" for a copy that cannot be read.
std::string StoredStamp(const tFilePath& path) {
    Bytes stamp;
    if (RGVXFile(path, true).ReadResourceCopy(kFirstStampId, kBitmapObject, stamp)) return "unreadable";
    return std::string(AsText(stamp));
}

TEST_F(LibraryWrite, AStampSavedAsTheProgramDiesIsTheOldOneOrTheNewAndTheNextSaveLeavesNoWorkFile) {
    const tFilePath userCopy = PathOf("Animals.stamps");
    const StampSet stamps(PathOf("Animals.clb"), userCopy);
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
        ASSERT_LE(workFiles.size(), 1U) << "died at step " << step;
        leftBehind += static_cast<int>(workFiles.size());
        ++step;
    }
    EXPECT_GT(step, 2);
    EXPECT_GT(leftBehind, 0);
    EXPECT_EQ(StoredStamp(userCopy), "new cat");
    EXPECT_EQ(Listing(), std::set<std::string>{"Animals.stamps"});
}

}  // namespace
}  // namespace Tintora
