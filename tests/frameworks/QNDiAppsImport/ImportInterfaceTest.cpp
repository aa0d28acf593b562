/*
 * Runs import panels through the plain function interface, using a test panel loaded from a
 * bundle. Options are the channel in both directions: a test writes the wanted outcome into them,
 * the panel acts on it when run, and its run count is read back from them. Confirmed runs also
 * store the options in the shared preferences, from which the next panel starts. Failures never
 * leave the interface as exceptions but as statuses or run results.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "frameworks/QNDiAppsImport/iAppsImport.h"
#include "platform/files/Preferences.h"

namespace {

using platform::Value;

class ImportInterfaceTest : public testing::Test {
protected:
    void SetUp() override {
        // This runs before each test, so when several run in one process, loading the same folder
        // again must give 0 too.
        ASSERT_EQ(iAppsImportLoadImportPanelsFromURL(TEST_PANELS_FOLDER), 0);
        panel = iAppsImportPanelNew("TestImportPanel");
        ASSERT_NE(panel, nullptr);
    }
    void TearDown() override { EXPECT_EQ(iAppsImportPanelDispose(panel), 0); }

    void Script(Value::Dictionary script) {
        // Starts from the current options and changes only the given keys. Setting the script
        // alone would lose the size and the run count.
        Value options = iAppsImportPanelOptions(panel);
        for (auto& [key, value] : script) options.Set(key, value);
        ASSERT_EQ(iAppsImportPanelSetOptions(panel, options), 0);
    }

    iAppsImportPanelRef panel = nullptr;
};

TEST_F(ImportInterfaceTest, AConfirmedRunHandsBackItsFilesAndKeepsItsOptions) {
    EXPECT_TRUE(iAppsImportSourceApplicationPresents("TestImportPanel"));
    EXPECT_EQ(iAppsImportPanelClassName(panel), "TestImportPanel");
    EXPECT_EQ(iAppsImportPanelOptions(panel)["size"].AsInt(), 3);  // from the bundle's defaults
    EXPECT_TRUE(iAppsImportPanelCanChooseFiles(panel));
    EXPECT_FALSE(iAppsImportPanelAllowsMultipleSelection(panel));
    EXPECT_EQ(iAppsImportPanelSetAllowsMultipleSelection(panel, true), 0);
    EXPECT_TRUE(iAppsImportPanelAllowsMultipleSelection(panel));

    // Before the first confirmed run there is no list at all, which is different from an empty
    // one.
    EXPECT_EQ(iAppsImportPanelCopyURLs(panel), std::nullopt);
    Script({{"result", 1}, {"urls", Value::Array{"/p/a.JPG", "/p/b.png", "/p/c.txt"}}});
    EXPECT_EQ(iAppsImportPanelRunModalForTypes(panel, std::vector<std::string>{"jpg", "png"}), 1);
    // The extension is compared without regard to case, so a.JPG passes for jpg; c.txt matches
    // neither type and is left out.
    EXPECT_EQ(iAppsImportPanelCopyURLs(panel), (std::vector<std::filesystem::path>{"/p/a.JPG", "/p/b.png"}));
    EXPECT_EQ(iAppsImportPanelCopyFilenames(panel), (std::vector<std::string>{"/p/a.JPG", "/p/b.png"}));
    EXPECT_EQ(platform::Preferences::Shared().Get("TestImportPanelOptions")["runs"].AsInt(), 1);

    // A cancelled run keeps the files of the last confirmed one and stores nothing.
    Script({{"result", 0}, {"urls", Value::Array{"/p/d.jpg"}}});
    EXPECT_EQ(iAppsImportPanelRunModal(panel), 0);
    EXPECT_EQ(iAppsImportPanelCopyURLs(panel)->size(), 2u);
    // The panel counted the cancelled run in its own options, but the stored copy stays at 1.
    EXPECT_EQ(iAppsImportPanelOptions(panel)["runs"].AsInt(), 2);
    EXPECT_EQ(platform::Preferences::Shared().Get("TestImportPanelOptions")["runs"].AsInt(), 1);

    // The next panel of the kind starts from what was stored.
    iAppsImportPanelRef next = iAppsImportPanelNew("TestImportPanel");
    EXPECT_EQ(iAppsImportPanelOptions(next)["runs"].AsInt(), 1);
    EXPECT_EQ(iAppsImportPanelSetOptions(next, Value()), 0);
    // A null value resets the panel to the defaults of its bundle, so the size is back and the run
    // count is gone.
    EXPECT_EQ(iAppsImportPanelOptions(next), Value(Value::Dictionary{{"size", 3}}));
    EXPECT_EQ(iAppsImportPanelDispose(next), 0);
}

TEST_F(ImportInterfaceTest, FailuresComeBackAsStatusesAndRunResults) {
    EXPECT_EQ(iAppsImportPanelRunModalForPath(panel, "/", "", {}), -2);
    EXPECT_EQ(iAppsImportPanelOptions(panel)["runs"].AsInt(), 0);  // nothing ran
    Script({{"raise", -8887}});
    EXPECT_EQ(iAppsImportPanelRunModal(panel), -2);
    Script({{"raise", 0}});
    // A raised status of 0 is still a failure. Passing it on as it is would look like a cancelled
    // run, which returns 0.
    EXPECT_EQ(iAppsImportPanelRunModal(panel), -2);

    // Loading that fails with or without a status never reads as success.
    const struct {
        // The variable tells the test panel's library which status to raise while it is loading. A
        // raise without a status, given as 0, has to come back as -1.
        const char* raises;
        OSStatus status;
    } cases[] = {{"-43", -43}, {"0", -1}};
    for (const auto& c : cases) {
        setenv("TEST_PANEL_LOAD_RAISES", c.raises, 1);
        std::error_code ignored;
        // The process number and the case are part of the name, so neither parallel runs nor the
        // two cases share a folder.
        const auto copy = std::filesystem::temp_directory_path() / ("panels" + std::to_string(getpid()) + c.raises);
        std::filesystem::create_directories(copy / "Again.bundle");
        std::filesystem::copy_file(std::filesystem::path(TEST_PANELS_FOLDER) / "TestImportPanel.bundle/Info.plist",
                                   copy / "Again.bundle/Info.plist");
        std::filesystem::create_symlink(
            std::filesystem::path(TEST_PANELS_FOLDER) / "TestImportPanel.bundle/TestImportPanel.so",
            copy / "Again.bundle/TestImportPanel.so");
        EXPECT_EQ(iAppsImportLoadImportPanelsFromURL(copy), c.status) << c.raises;
        // Removes the link to the library but not the library it points to.
        std::filesystem::remove_all(copy, ignored);
    }
    // The environment belongs to the whole process, so leaving the variable set would also make
    // later loads fail.
    unsetenv("TEST_PANEL_LOAD_RAISES");
}

TEST(ImportInterfaceNullTest, ANullHandleOrUnknownClassDoesNothing) {
    EXPECT_EQ(iAppsImportPanelNew("NoSuchPanel"), nullptr);
    EXPECT_FALSE(iAppsImportSourceApplicationPresents("NoSuchPanel"));
    // A null handle gives the same result as a cancelled run. The other calls give an empty value
    // or status 0, so callers need no check of their own.
    EXPECT_EQ(iAppsImportPanelRunModal(nullptr), 0);
    EXPECT_EQ(iAppsImportPanelCopyURLs(nullptr), std::nullopt);
    EXPECT_EQ(iAppsImportPanelSetOptions(nullptr, Value()), 0);
    EXPECT_TRUE(iAppsImportPanelOptions(nullptr).IsNull());
    EXPECT_EQ(iAppsImportPanelDispose(nullptr), 0);
    EXPECT_EQ(iAppsImportLoadImportPanelsFromURL("/nonexistent"), 0);
    EXPECT_EQ(iAppsImportCopyAvailableImportPanelClassNames(), std::nullopt);
    EXPECT_TRUE(iAppsImportInfoForImportPanelClass("PhotoBrowserPanel").IsNull());
}

}  // namespace
