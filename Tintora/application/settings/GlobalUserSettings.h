#pragma once

#include <string>

namespace Tintora {

// Where reading aloud, or a page's own sounds, may be heard.
enum class PlayPlaces { kNowhere = 0, kEverywhere = 1, kSlideShowOnly = 2, kEaselOnly = 3 };

constexpr bool PlaysInEasel(PlayPlaces places) {
    return places == PlayPlaces::kEverywhere || places == PlayPlaces::kEaselOnly;
}
constexpr bool PlaysInSlideShow(PlayPlaces places) {
    return places == PlayPlaces::kEverywhere || places == PlayPlaces::kSlideShowOnly;
}

// The logged-in user's general preferences. The application makes them afresh at each log-in.
struct GlobalUserSettings {
    PlayPlaces readAloud = PlayPlaces::kEverywhere;
    bool smallKidsMode = false;
    bool toolSounds = true;
    PlayPlaces attachedSounds = PlayPlaces::kEverywhere;
    bool helpSounds = true;
    bool menuHide = true;
    bool manualAdvance = false;
    bool loopSlideShow = false;
    std::string abcString;
    std::string projectString;
    std::string senderName;
    std::string senderAddress;
};

// The logged-in user's, which the application holds; null before the first log-in and while there is no application.
GlobalUserSettings* FindGlobalUserSettings();
// Never while nobody is logged in.
bool IsSmallKidsMode();
// The letters of the alphabet stamp: the user's own, else the program's.
std::string GetABCString();
// The user's own letters; nothing happens while nobody is logged in.
void SetABCString(const std::string& text);
// Stores the logged-in user's settings; nothing happens while nobody is logged in.
void SaveGlobalSettings();
// The text that a user's new projects are given until they choose their own.
std::string GetDefaultProjectString();

}  // namespace Tintora
