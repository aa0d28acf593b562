#pragma once

// The monkey's afternoons that CI plays. Each leaves the screens that it reached in a file, and a check that runs after
// them all makes sure that together they still reach every screen that they reached before.

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "tests/support/Folders.h"

namespace test::monkey {

// Chosen from many so that two of them reach each screen but the rarest, and even ones, which begin with the splash
// and the log-in, are among them.
inline constexpr int kSeeds[] = {2, 7, 14, 15, 20};
inline constexpr int kMoves = 1000;

// One name a line, as the monkey's logbook has them, then what it added, each after kAdded.
inline std::filesystem::path ScreensFileOf(int seed) {
    return BuildFolder() / "tests" / "monkey screens" / ("seed " + std::to_string(seed) + ".txt");
}

template <typename Words>
std::string Joined(const Words& words) {
    std::string joined;
    for (const std::string& word : words) joined += (joined.empty() ? "" : ", ") + word;
    return joined;
}

// What the set reaches: the program's screens, its own dialogs, and those of the toolkit and of the plug-ins. A screen
// that a change to the program or the monkey hides from all of them fails the check; one that they come to reach
// besides is named by it, to be added here.
inline const std::set<std::string> kScreensOfTheSet{
    "Splash",      "Easel",        "Picker",      "SlideShow",   "Login",           "Alert",
    "ABCText",     "Entername",    "Flatten",     "PickBgColor", "PronounceDialog", "StampEditor",
    "Timing",      "Toggle",       "TransDialog", "File dialog", "QPrintDialog",    "QPageSetupDialog",
    "Preferences", "CRNOpenPanel", "Add a Photo", "Add Music"};

// What they bring onto a page together through those dialogs and panels: a change that keeps them from adding one of
// these fails the check too.
inline constexpr std::string_view kAdded = "added ";
inline const std::set<std::string> kAdditionsOfTheSet{"a movie", "an animation", "a picture",
                                                      "a photo", "a sound",      "a song"};

}  // namespace test::monkey
