#include <gtest/gtest.h>
#include <malloc.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QPointer>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/dialogs/FileDialog.h"
#include "platform/events/EventLoop.h"
#include "platform/events/TestDriver.h"
#include "platform/windows/Application.h"
#include "platform/windows/Window.h"
#include "tests/support/Folders.h"
#include "tests/support/HeapGrowth.h"
#include "tests/support/Programs.h"
#include "tests/support/XServer.h"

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

// How many of the dialog's window and its parts that are windows of their own, such as the list of a pop-up, hold a
// picture of what they show.
int WindowsHoldingAPicture(const QWidget& dialog) {
    int holding = dialog.backingStore() ? 1 : 0;
    for (const QWidget* part : dialog.findChildren<QWidget*>())
        if (part->isWindow() && part->backingStore()) ++holding;
    return holding;
}

// On the display each picture is shared memory as big as its window. A kept dialog that waits for its next use holds
// none, of its own window or of the lists of its pop-ups, opened or not, and they open again as before.
TEST(FileDialog, AKeptDialogHoldsNoPictureOfItsWindowsWhileItWaits) {
    const test::TemporaryFolder folder;
    Recorder recorder;
    for (const bool openThePopUps : {true, false, true}) {
        QPointer<QFileDialog> seen;
        int heldWhileOpen = 0;
        platform::SetWaitHook([&](platform::WaitReason) {
            platform::FileDialog* const front = platform::FileDialog::Front();
            auto* const dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!front || !dialog || seen) return;
            seen = dialog;
            for (QComboBox* popUp : dialog->findChildren<QComboBox*>()) {
                if (!openThePopUps || !popUp->isVisible()) continue;
                popUp->showPopup();
                QApplication::processEvents();
                popUp->hidePopup();
            }
            heldWhileOpen = WindowsHoldingAPicture(*dialog);
            front->Cancel();
        });
        const std::optional<fs::path> chosen =
            platform::FileDialog(platform::FileDialog::Mode::kOpen,
                                 {.title = "Pop-ups", .folder = folder.Path(), .typeChoices = {"Pictures", "Movies"}})
                .Run(recorder);
        platform::SetWaitHook({});

        EXPECT_FALSE(chosen.has_value());
        ASSERT_TRUE(seen) << "the dialog is kept for its next use";
        // The dialog, and with its pop-ups opened the folder's and the types' lists.
        EXPECT_EQ(heldWhileOpen, openThePopUps ? 3 : 1);
        EXPECT_FALSE(seen->isVisible());
        EXPECT_EQ(WindowsHoldingAPicture(*seen), 0) << (openThePopUps ? "pop-ups opened" : "pop-ups left closed");
    }
}

// Dialogs of the same parts are kept as one, but one opened while another waits is a dialog of its own: neither takes
// the other's title, folder or name, and each closes by itself.
TEST(FileDialog, ADialogOpenedFromWithinOneOfTheSamePartsIsADialogOfItsOwn) {
    const test::TemporaryFolder outerFolder;
    const test::TemporaryFolder innerFolder;
    const platform::FileDialogOptions outer{.title = "Outer", .folder = outerFolder.Path(), .saveName = "Sun"};
    const platform::FileDialogOptions inner{.title = "Inner", .folder = innerFolder.Path(), .saveName = "Moon"};
    using Mode = platform::FileDialog::Mode;

    using Seen = std::tuple<std::string, std::string, std::string>;  // Title, folder and name.
    std::vector<Seen> seen;
    const auto seeAndCancel = [&](platform::FileDialog& dialog) {
        seen.emplace_back(dialog.GetTitle(), dialog.GetFolder(), dialog.GetName());
        dialog.Cancel();
    };
    struct OpensAnother final : platform::FileDialog::Delegate {
        void Started(platform::FileDialog&) override {
            if (const auto* another = std::exchange(options, nullptr))
                (void)platform::FileDialog(Mode::kSave, *another).Run(*this);
        }
        const platform::FileDialogOptions* options = nullptr;
    } delegate;
    delegate.options = &inner;
    platform::SetWaitHook([&](platform::WaitReason) {
        if (platform::FileDialog* front = platform::FileDialog::Front()) seeAndCancel(*front);
    });
    EXPECT_FALSE(platform::FileDialog(Mode::kSave, outer).Run(delegate));
    EXPECT_FALSE(platform::FileDialog(Mode::kSave, outer).Run(delegate));
    platform::SetWaitHook({});

    const Seen outerSeen{"Outer", outerFolder.Path(), "Sun"};
    EXPECT_EQ(seen, (std::vector<Seen>{{"Inner", innerFolder.Path(), "Moon"}, outerSeen, outerSeen}));
    EXPECT_EQ(platform::FileDialog::Front(), nullptr);
}

// A dialog opened while the kept one of its parts is in use is made anew and destroyed afterwards, pop-ups and all,
// again and again.
TEST(FileDialog, ADialogMadeAnewWhileTheKeptOneIsInUseLeavesNextToNothing) {
    if (const char* const why = test::WhyTheHeapIsNotCounted()) GTEST_SKIP() << why;
    const test::TemporaryFolder folder;
    const platform::FileDialogOptions options{.folder = folder.Path()};
    using Mode = platform::FileDialog::Mode;
    struct OpensAnother final : platform::FileDialog::Delegate {
        void Started(platform::FileDialog&) override {
            if (std::exchange(opening, false)) (void)platform::FileDialog(Mode::kOpen, *options).Run(*this);
        }
        const platform::FileDialogOptions* options = nullptr;
        bool opening = false;
    } delegate;
    delegate.options = &options;
    platform::SetWaitHook([&](platform::WaitReason) {
        if (platform::FileDialog* front = platform::FileDialog::Front()) {
            // Both pop-ups' lists, opened and closed as a child would.
            for (QComboBox* popUp : QApplication::activeModalWidget()->findChildren<QComboBox*>()) {
                popUp->showPopup();
                QCoreApplication::processEvents();
                popUp->hidePopup();
            }
            front->Cancel();
        }
    });
    const auto round = [&] {
        delegate.opening = true;
        (void)platform::FileDialog(Mode::kOpen, options).Run(delegate);
    };
    for (int time = 0; time < 20; ++time) round();
    const std::size_t before = mallinfo2().uordblks;
    constexpr int kRounds = 100;
    for (int time = 0; time < kRounds; ++time) round();
    const auto kept =
        (static_cast<std::ptrdiff_t>(mallinfo2().uordblks) - static_cast<std::ptrdiff_t>(before)) / kRounds;
    platform::SetWaitHook({});
    EXPECT_LT(kept, 1024) << "bytes a dialog made anew";
}

// A kept dialog holds every folder that it has listed, some 1.3 KB an item. One that has listed many goes with them as
// it is given back, not at its next use.
TEST(FileDialog, AKeptDialogThatHasListedManyItemsGivesThemBackAsItGoes) {
    if (const char* const why = test::WhyTheHeapIsNotCounted()) GTEST_SKIP() << why;
    const test::TemporaryFolder start;
    const test::TemporaryFolder crowded;
    constexpr int kItems = 3000;
    for (int item = 1; item <= kItems; ++item) test::WriteFile(crowded.Path() / ("Note " + std::to_string(item)), "");
    const platform::FileDialogOptions options{.folder = start.Path()};
    Recorder recorder;
    // The dialog that was used, and the heap once it showed what it was there for.
    const auto use = [&](const fs::path& wanderTo, const std::string& name) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        QPointer<QFileDialog> seen;
        std::size_t heap = 0;
        platform::SetWaitHook([&](platform::WaitReason) {
            platform::FileDialog* front = platform::FileDialog::Front();
            if (!front) return;
            if (front->GetFolder() != wanderTo) front->GoTo(wanderTo);
            if (!front->Shows(name) && std::chrono::steady_clock::now() < giveUp) return;
            seen = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            heap = mallinfo2().uordblks;
            front->Cancel();
        });
        (void)platform::FileDialog(platform::FileDialog::Mode::kOpen, options).Run(recorder);
        platform::SetWaitHook({});
        return std::pair(seen, heap);
    };
    test::WriteFile(start.Path() / "Sun.crn", "");
    const QPointer<QFileDialog> kept = use(start.Path(), "Sun.crn").first;
    ASSERT_TRUE(kept);
    const std::size_t before = mallinfo2().uordblks;
    const auto [crowdedOne, listed] = use(crowded.Path(), "Note " + std::to_string(kItems));
    const std::size_t after = mallinfo2().uordblks;
    const auto [renewed, unused] = use(start.Path(), "Sun.crn");

    EXPECT_EQ(crowdedOne, nullptr) << "gone as it was given back";
    EXPECT_GT(listed, before + 3'000'000) << "what the listing holds";
    EXPECT_LT(static_cast<std::ptrdiff_t>(after) - static_cast<std::ptrdiff_t>(before), 64 * 1024)
        << "bytes held after the listing";
    EXPECT_TRUE(renewed) << "a new dialog in its place, kept again";
}

// The toolkit takes the files saved into the folder that a kept dialog waits in into its listing, one listing of the
// folder after another. A dialog that the saves make large goes as it waits, not at its next use.
TEST(FileDialog, AKeptDialogThatTheSavesIntoItsFolderMakeLargeGoesAsItWaits) {
    if (const char* const why = test::WhyTheHeapIsNotCounted()) GTEST_SKIP() << why;
    // Any other kept dialog would move to the folder of this one as it is made, and list the saves too.
    platform::FileDialog::DestroyKeptDialogs();
    const test::TemporaryFolder saves;
    const platform::FileDialogOptions options{.folder = saves.Path()};
    Recorder recorder;
    const auto save = [&](int first, int last) {
        for (int page = first; page <= last; ++page)
            test::WriteFile(saves.Path() / ("Page " + std::to_string(page) + ".crn"), "");
    };
    // Whether the dialog showed the page, and the dialog.
    const auto use = [&](int page) {
        const std::string name = "Page " + std::to_string(page) + ".crn";
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        std::pair<bool, QPointer<QFileDialog>> seen;
        platform::SetWaitHook([&](platform::WaitReason) {
            platform::FileDialog* front = platform::FileDialog::Front();
            if (!front || (!(seen.first = front->Shows(name)) && std::chrono::steady_clock::now() < giveUp)) return;
            seen.second = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            front->Cancel();
        });
        (void)platform::FileDialog(platform::FileDialog::Mode::kOpen, options).Run(recorder);
        platform::SetWaitHook({});
        return seen;
    };
    save(0, 0);
    const QPointer<QFileDialog> kept = use(0).second;
    ASSERT_TRUE(kept);
    // A few saves leave it kept.
    save(1, 20);
    EXPECT_EQ(use(20), std::pair(true, kept)) << "kept while it holds little";
    const std::size_t before = mallinfo2().uordblks;

    constexpr int kPages = 3000;
    save(21, kPages);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    platform::WaitUntil([&] { return !kept || std::chrono::steady_clock::now() > giveUp; });
    const std::size_t after = mallinfo2().uordblks;

    EXPECT_FALSE(kept) << "gone once it has taken in " << kPages << " saved files, before its next use";
    EXPECT_LT(static_cast<std::ptrdiff_t>(after) - static_cast<std::ptrdiff_t>(before), 64 * 1024)
        << "bytes held after the saves";
    EXPECT_TRUE(use(kPages).first) << "a new dialog lists them all";
}

// A dialog that waits for its next use holds some 1.3 MB: only the dialogs of the kinds used last wait, and one of a
// new kind takes the place of the one used longest ago.
TEST(FileDialog, OnlyTheDialogsOfTheKindsUsedLastAreKept) {
    if (const char* const why = test::WhyTheHeapIsNotCounted()) GTEST_SKIP() << why;
    const test::TemporaryFolder folder;
    Recorder recorder;
    std::vector<std::size_t> heap;
    platform::SetWaitHook([](platform::WaitReason) {
        if (platform::FileDialog* front = platform::FileDialog::Front()) front->Cancel();
    });
    for (int kind = 1; kind <= 10; ++kind) {
        const platform::FileDialogControl caption{.item = 1, .text = "Kind " + std::to_string(kind)};
        (void)platform::FileDialog(platform::FileDialog::Mode::kOpen, {.folder = folder.Path(), .controls = {caption}})
            .Run(recorder);
        heap.push_back(mallinfo2().uordblks);
    }
    platform::SetWaitHook({});
    const auto grown = [&](int kind) {  // By the dialog of that kind, from 1.
        return static_cast<std::ptrdiff_t>(heap[kind - 1]) - static_cast<std::ptrdiff_t>(heap[kind - 2]);
    };
    EXPECT_GT(grown(3), 500'000) << "what a waiting dialog holds";
    for (int kind = 8; kind <= 10; ++kind) EXPECT_LT(grown(kind), 300'000) << kind;
}

// Six kinds of dialog that wait, each having listed a folder of its own that a kept dialog may hold by itself, hold
// together no more of their listings than a few hundred items, some 0.5 MB, beside what the dialogs themselves hold.
TEST(FileDialog, TheDialogsThatWaitHoldFewItemsTogether) {
    if (const char* const why = test::WhyTheHeapIsNotCounted()) GTEST_SKIP() << why;
    constexpr int kKinds = 6;
    constexpr int kItems = 200;
    const test::TemporaryFolder empty;
    std::vector<test::TemporaryFolder> folders(kKinds);
    for (const test::TemporaryFolder& folder : folders)
        for (int item = 1; item <= kItems; ++item)
            test::WriteFile(folder.Path() / ("Note " + std::to_string(item)), "");
    Recorder recorder;
    // What the waiting dialogs hold, one of each kind used in its folder.
    const auto held = [&](const std::function<fs::path(int)>& folderOf) {
        platform::FileDialog::DestroyKeptDialogs();
        const std::size_t before = mallinfo2().uordblks;
        for (int kind = 0; kind < kKinds; ++kind) {
            const std::string last = folderOf(kind) == empty.Path() ? "" : "Note " + std::to_string(kItems);
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            platform::SetWaitHook([&](platform::WaitReason) {
                platform::FileDialog* front = platform::FileDialog::Front();
                if (!front || (!last.empty() && !front->Shows(last) && std::chrono::steady_clock::now() < giveUp))
                    return;
                front->Cancel();
            });
            const platform::FileDialogControl caption{.item = 1, .text = "Kind " + std::to_string(kind)};
            (void)platform::FileDialog(platform::FileDialog::Mode::kOpen,
                                       {.folder = folderOf(kind), .controls = {caption}})
                .Run(recorder);
            platform::SetWaitHook({});
        }
        return static_cast<std::ptrdiff_t>(mallinfo2().uordblks) - static_cast<std::ptrdiff_t>(before);
    };
    const std::ptrdiff_t inEmptyFolders = held([&](int) { return empty.Path(); });
    const std::ptrdiff_t inFullFolders = held([&](int kind) { return folders[kind].Path(); });
    EXPECT_GT(inEmptyFolders, kKinds * 500'000) << "what the waiting dialogs hold of their own";
    EXPECT_LT(inFullFolders, inEmptyFolders + 600'000)
        << "bytes held by dialogs that listed " << kKinds << " folders of " << kItems << " items";
}

TEST(FileDialog, TakesATypedNameWithoutTheSpacesAroundIt) {
    const std::pair<const char*, const char*> kNames[] = {
        {"Sun", "Sun"},
        {"  Big Sun  ", "Big Sun"},
        {" Sun .crn ", "Sun.crn"},
        {"Sun.Moon .crn", "Sun.Moon.crn"},
        {" ", ""},
        {"   .crn", ""},
        // Refused later, and told why.
        {".crn", ".crn"},
        // Only spaces go, as in the program's own fields.
        {"\tSun", "\tSun"},
    };
    for (const auto& [typed, taken] : kNames)
        EXPECT_EQ(platform::FileDialog::NameToSave(typed), taken) << testing::PrintToString(typed);
}

using Place = std::tuple<int, int, int, int>;  // Left, top, width and height on the screen.

// Where the X server shows the window of that title, once it is shown.
std::optional<Place> ShownAt(const std::string& title) {
    const test::ProgramResult info = test::RunProgram("xwininfo", {"-name", title});
    if (info.exitStatus != 0 || info.output.find("IsViewable") == std::string::npos) return {};
    const auto value = [&](const std::string& label) {
        const std::size_t at = info.output.find(label);
        return at == std::string::npos ? -1 : std::stoi(info.output.substr(at + label.size()));
    };
    return Place(value("Absolute upper-left X:"), value("Absolute upper-left Y:"), value("Width:"), value("Height:"));
}

struct Desktop {
    platform::Size screen;
    platform::Rect window;  // Of the program, which the dialogs belong to.
    bool windowManager = false;
};

void PrintTo(const Desktop& desktop, std::ostream* out) {
    *out << desktop.screen.width << "x" << desktop.screen.height << " screen"
         << (desktop.windowManager ? " with a window manager" : "");
}

class FileDialogPlace : public testing::TestWithParam<Desktop> {};

// A dialog shows where the toolkit puts every new dialog over the program's window, at its first use and when it is
// used again, wherever it was left.
TEST_P(FileDialogPlace, IsWhereTheToolkitPutsANewDialogEachTime) {
    if (!test::InProcessOfItsOwn("FILE_DIALOG_PLACE_TEST")) return;
    const Desktop desktop = GetParam();
    test::StartXServer(desktop.screen, desktop.windowManager);
    platform::StartApplication();
    // Full-screen as the program's, where it fills the screen.
    platform::Window window(desktop.window, "Easel",
                            {.fullScreen = desktop.window == platform::Rect::OfSize(desktop.screen)});
    window.SetVisible(true);
    const test::TemporaryFolder folder;
    const platform::FileDialogOptions options{.title = "Save Me", .folder = folder.Path(), .saveName = "Sun"};
    Recorder recorder;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    const auto timeIsUp = [&] { return std::chrono::steady_clock::now() > giveUp; };

    const auto shownAt = [&](bool moved) {
        std::optional<Place> place;
        platform::SetWaitHook([&](platform::WaitReason) {
            platform::FileDialog* front = platform::FileDialog::Front();
            if (!front || place) return;
            if (!(place = ShownAt("Save Me")) && !timeIsUp()) return;
            // As a window manager lets the user.
            if (moved) QApplication::activeModalWidget()->setGeometry(5, 5, 400, 300);
            front->Cancel();
        });
        (void)platform::FileDialog(platform::FileDialog::Mode::kSave, options).Run(recorder);
        platform::SetWaitHook({});
        return place;
    };
    // A dialog that the toolkit places as it placed each of ours when it was new, read at the same moment as ours.
    const auto plainAt = [&](const std::optional<Place>& like) {
        std::optional<Place> place;
        if (!like) return place;
        QDialog plain(platform::Window::DialogParent());
        plain.setWindowTitle("Plain");
        plain.resize(std::get<2>(*like), std::get<3>(*like));
        plain.show();
        platform::WaitUntil([&] { return (place = ShownAt("Plain")) || timeIsUp(); });
        return place;
    };
    const std::optional<Place> first = shownAt(false);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first, plainAt(first)) << "new";
    const std::optional<Place> again = shownAt(true);
    EXPECT_EQ(again, plainAt(first)) << "used again";
    const std::optional<Place> afterAMove = shownAt(false);
    EXPECT_EQ(afterAMove, plainAt(first)) << "after it was moved and made smaller";
}

INSTANTIATE_TEST_SUITE_P(Screens, FileDialogPlace,
                         testing::Values(Desktop{{1024, 768}, {0, 0, 1024, 768}}, Desktop{{800, 600}, {0, 0, 800, 600}},
                                         Desktop{{1280, 1024}, {0, 0, 1280, 1024}},
                                         // A window that does not fill the screen, on which the dialog is centred.
                                         Desktop{{1280, 1024}, {40, 90, 940, 790}},
                                         Desktop{{1024, 768}, {0, 0, 1024, 768}, true}),
                         [](const auto& info) { return "Screen" + std::to_string(info.index); });

}  // namespace
