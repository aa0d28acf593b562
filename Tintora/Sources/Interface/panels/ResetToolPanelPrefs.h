#pragma once

namespace Tintora {

// Puts the current user's tool and library panels back to their first choices. Without log-ins children share one
// user, so each start does this.
void ResetToolPanelPrefs();

}  // namespace Tintora
