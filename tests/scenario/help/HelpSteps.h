#pragma once

#include <string>

#include "Tintora/application/RApplication.h"
#include "Tintora/application/help/RHelpManager.h"

namespace test {

// What the balloon of help mode says, or nothing when none is showing.
inline std::string Explanation() {
    const std::string* text = Tintora::App().GetHelpManager().ShowingExplanation();
    return text ? *text : std::string();
}

inline bool InHelpMode() {
    return Tintora::App().GetHelpManager().IsExtendedHelpActive();
}

}  // namespace test
