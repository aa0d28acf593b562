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

}  // namespace Tintora
