#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/dialogs/FileDialog.h"
#include "platform/events/TestDriver.h"
#include "tests/support/Folders.h"

namespace {

namespace fs = std::filesystem;

struct Recorder final : platform::FileDialog::Delegate {
    void Selected(platform::FileDialog&, const fs::path& item) override { selected.push_back(item.filename()); }
    std::vector<fs::path> selected;
};

// A file that the child has picked and that goes from the folder while the dialog waits (another program deleted it,
// a stick was pulled out) leaves the dialog without a choice: the list does not pick its neighbour in its place, so
// that Open cannot bring a picture that nobody chose.
TEST(FileDialog, PicksNoOtherFileWhenTheChosenOneGoes) {
    const test::TemporaryFolder folder;
    for (const char* name : {"Apple.crn", "Zebra.crn", "Zoo.crn"}) test::WriteFile(folder.Path() / name, "x");
    platform::FileDialog dialog(platform::FileDialog::Mode::kOpen, {.folder = folder.Path()});
    Recorder recorder;

    enum class Step { kChoose, kWaitForTheList, kDone } step = Step::kChoose;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::string nameLeft = "(not read)";
    bool couldOpen = true;
    bool gone = false;
    platform::SetWaitHook([&](platform::WaitReason) {
        platform::FileDialog* front = platform::FileDialog::Front();
        if (!front || step == Step::kDone) return;
        if (step == Step::kChoose) {
            // The folder may still be being read.
            if (!front->Shows("Zebra.crn") && std::chrono::steady_clock::now() < giveUp) return;
            front->Select(folder.Path() / "Zebra.crn");
            fs::remove(folder.Path() / "Zebra.crn");
            step = Step::kWaitForTheList;
            return;
        }
        if (front->Shows("Zebra.crn") && std::chrono::steady_clock::now() < giveUp) return;
        step = Step::kDone;
        gone = !front->Shows("Zebra.crn");
        nameLeft = front->GetName();
        couldOpen = front->Choose();
        if (!couldOpen) front->Cancel();
    });
    const std::optional<fs::path> chosen = dialog.Run(recorder);
    platform::SetWaitHook({});

    EXPECT_TRUE(gone);
    EXPECT_EQ(nameLeft, "");
    EXPECT_FALSE(couldOpen);
    EXPECT_FALSE(chosen.has_value()) << *chosen;
    EXPECT_EQ(std::ranges::count(recorder.selected, fs::path("Zebra.crn")), std::ssize(recorder.selected));
}

}  // namespace
