#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QWidget>
#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>

#include "tests/support/HeapGrowth.h"
#include "tests/support/Programs.h"
#include "tests/support/scenario/Scenario.h"

namespace test {
namespace {

// The preferences and the photo and music panels are made anew each time they open, with pop-ups that the style for
// style sheets dresses. Once the toolkit's first uses are over, a panel opened, looked through and closed leaves next
// to nothing behind.
TEST_F(Scenario, PanelsMadeAnewForEachUseKeepAlmostNothingOfEachUse) {
    if (const char* const why = test::WhyTheHeapIsNotCounted()) GTEST_SKIP() << why;
    if (!test::CountsExactlyWhatIsHeld()) return;
    std::filesystem::create_directories(Home() / "Pictures");
    const std::string photo = (Home() / "Pictures" / "sea.png").string();
    ASSERT_EQ(RunProgram("convert", {"-size", "64x48", "xc:#0000FF", photo}).exitStatus, 0);
    std::filesystem::create_directories(Home() / "Music");
    const std::string song = (Home() / "Music" / "hum.wav").string();
    ASSERT_EQ(RunProgram("sox", {"-n", "-r", "22050", song, "synth", "3", "sine", "300"}).exitStatus, 0);
    // The middle use, since the program's own lists grow now and then by a step that no panel causes (the record of
    // what the speaker played, the pictures of the menu of fonts as the program makes them).
    const std::pair<const char*, std::ptrdiff_t> cases[] = {
        {"Preferences…", 2048}, {"Add a Photo…", 512}, {"Add Music…", 512}};
    for (const auto& [menuItem, middleLimit] : cases) {
        Run([menuItem, middleLimit] {
            const auto openLookAndClose = [menuItem] {
                Menu(menuItem);
                QWidget* const panel = QApplication::activeModalWidget();
                ASSERT_TRUE(panel) << menuItem;
                for (QComboBox* popUp : panel->findChildren<QComboBox*>()) {
                    if (!popUp->isVisible()) continue;
                    popUp->showPopup();
                    Wait();
                    popUp->hidePopup();
                }
                panel->close();
                Wait();
            };
            ExpectEachUseKeepsLittle(menuItem, middleLimit, openLookAndClose);
        });
    }
}

}  // namespace
}  // namespace test
