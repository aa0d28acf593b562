#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>

#include <filesystem>

#include "tests/support/Programs.h"
#include "tests/support/scenario/Scenario.h"

namespace test {
namespace {

// On the smallest screen the program is made for, every button and switch of the music panel shows all its words.
TEST_F(Scenario, TheMusicPanelShowsTheWholeWordsOfEveryButtonOnASmallScreen) {
    std::filesystem::create_directories(Home() / "Music");
    const std::string song = (Home() / "Music" / "tune.wav").string();
    ASSERT_EQ(RunProgram("sox", {"-n", "-r", "44100", song, "synth", "5", "sine", "440"}).exitStatus, 0);
    Run({.screen = {1024, 768}}, [] {
        Menu("Add Music…");
        QWidget* const panel = QApplication::activeModalWidget();
        ASSERT_NE(panel, nullptr);
        const auto buttons = panel->findChildren<QAbstractButton*>();
        ASSERT_FALSE(buttons.empty());
        for (const QAbstractButton* button : buttons) {
            if (!button->isVisible() || button->text().isEmpty()) continue;
            EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
        }
        panel->close();
        Wait();
    });
}

}  // namespace
}  // namespace test
