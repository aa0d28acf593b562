#pragma once

// The kinds of alert: which buttons each has and what they answer.

#include <optional>
#include <vector>

namespace Tintora {

enum class AlertKind {
    kPlain = 0,                  // OK 4
    kNotice = 4,                 // OK 4
    kRetry = 9,                  // Retry 8, Cancel 1
    kYesNo = 18,                 // Yes 16, No 2
    kSaveChanges = 4095,         // Save 1, Cancel 2, Don't Save 3
    kSaveOrDiscard = 4096,       // Save 1, Don't Save 2
    kAddItem = 4097,             // Add Item 16, Cancel 1
    kReplace = 4098,             // Replace 16, Cancel 2
    kDelete = 4099,              // Delete 16, Cancel 2
    kContinue = 4102,            // Continue 16, Cancel 1
    kTryAgainOrQuit = 4105,      // Try Again 8, Quit 2; 0 when closed
    kRemoveOrFind = 4106,        // Remove 1, Find 2
    kMissingSlide = 4108,        // Find 1, Remove 2, Remove All Missing 3
    kFatal = 4109,               // Quit 2
    kLaunchPhotos = 4110,        // Open 16, Cancel 1
    kLaunchMusic = 4111,         // Open 16, Cancel 1
    kQuit = 4112,                // Quit 16, Cancel 2
    kInsertDiscOrQuit = 4116,    // Try Again 8, Quit 1
    kInsertDiscOrCancel = 4117,  // Try Again 8, Cancel 1
    kSaveAs = 4118,              // Save As 4, Cancel 1
    kChangedOutside = 4119,      // Save As 4, Cancel 1
    kSaveAsOrDiscard = 4121,     // Save As 16, Cancel 1, Don't Save 2
    kOpenSongMaker = 4122,       // Open 16, Cancel 1
};

// What alerts answer. Cancel is kCancel in some kinds and kNo in others, so test for the button that goes ahead.
namespace AlertResult {
inline constexpr int kClosed = 0;
inline constexpr int kCancel = 1;
inline constexpr int kNo = 2;
inline constexpr int kOK = 4;
inline constexpr int kRetry = 8;
inline constexpr int kYes = 16;
// The kinds that answer with a position.
inline constexpr int kFirstButton = 1;
inline constexpr int kSecondButton = 2;
inline constexpr int kThirdButton = 3;
}  // namespace AlertResult

struct AlertButton {
    const char* titleKey = "";  // A key of the strings table.
    int result = 0;
};

struct AlertLayout {
    std::vector<AlertButton> buttons;
    // The answer to Escape or the close box. None where every answer has consequences, so that one must be chosen.
    std::optional<int> closeResult;
};

// An unknown kind is a notice.
AlertLayout GetAlertLayout(AlertKind kind);

}  // namespace Tintora
