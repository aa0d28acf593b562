#pragma once

// The alert front end, which every level uses. Every function here runs a modal loop and returns when the alert has
// been answered.

#include <functional>

#include "Gravix/Sources/OS/tString.h"
#include "Tintora/Sources/Interface/alerts/AlertArgument.h"
#include "Tintora/Sources/Interface/alerts/AlertKind.h"

namespace Tintora {

// Answers an AlertResult. Without an explanation the text is split at its first blank line. $name$ takes the value of
// the AlertArgument of that name. `defaultButton` is the position, from 1, of the button that Return presses.
int ShowAlert(const tString& text, AlertKind kind = AlertKind::kNotice, const tString& explanation = {},
              int defaultButton = 1);
int ShowAlertWithCString(const char* text, AlertKind kind = AlertKind::kNotice, const char* explanation = nullptr,
                         int defaultButton = 1);

// With no explanation, Return pressing the first button.
int ShowQuickAlert(const tString& text, AlertKind kind = AlertKind::kNotice);
int ShowQuickAlertC(const char* text, AlertKind kind = AlertKind::kNotice);

enum class StandardAlert { kResourceNotFound = 7550, kNameAlreadyUsed = 7551 };
void ShowStandardAlert(StandardAlert alert);

// What shows an alert and waits for its answer: the alert windows, which install themselves as the program loads.
struct AlertPresenter {
    // Answers an AlertResult, as ShowAlert does.
    std::function<int(const tString& text, AlertKind kind, const tString& explanation, int defaultButton)> show;
    // The fatal alert that a resource is missing, whose one button quits.
    std::function<void()> showResourceNotFound;
};
void SetAlertPresenter(AlertPresenter presenter);

}  // namespace Tintora
