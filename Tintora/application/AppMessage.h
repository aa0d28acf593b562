#pragma once

namespace Tintora {

// What RApplication::HandleMessage understands. It passes other codes on to the easel or the picker.
enum class AppMessage {
    kGoToPicker = 5567,
    kGoToEasel = 5568,
    kLibraryChanged = 5569,  // For the current module.
    kGoToSlideShow = 5570,   // The short parameter is handed to the new module.
    kGoToSplash = 5571,
    kModalEnded = 5573,
    kLibraryCreated = 5574,  // For the current module.
    kCloseDocument = 5575,   // For the current module.
    // Asks who is painting. A non-zero parameter is the code of a reply to the current module, whose short parameter
    // is kUserLoggedIn unless the question was cancelled. Without a reply, the first screen opens.
    kLogIn = 5576,
    kLogInFinished = 5577,  // From the log-in dialog; the short parameter is kUserLoggedIn or 0.
    kModalBegan = 5578,     // With short parameter 1 the current tool is held until kModalEnded.
    kRestartCoach = 5579,
    kSkipNextTip = 5580,
    kCoachOff = 5581,
    kCoachOn = 5582,
    kRestartHints = 5583,
    kActivityBegan = 5584,
    kActivityEnded = 5585,
    kStopAllSounds = 5586,
    kToggleHints = 5587,
    kExtendedHelpEnded = 5589,  // For the current module.
    kHelpStateChanged = 5590,
    kSpeechFinished = 5593,  // For the current module.
    // The short parameter of the last three says whether that kind of help is allowed.
    kAllowHints = 5594,
    kAllowCoaching = 5595,
    kAllowExtendedHelp = 5596,
    kApplyToolSounds = 5597,  // Turns the tool sounds on or off as the user's settings have them.
};

inline constexpr int kUserLoggedIn = 1704;

}  // namespace Tintora
