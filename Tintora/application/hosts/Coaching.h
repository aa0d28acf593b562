#pragma once

namespace Tintora {

// What the child is looking at, for the coach: the screen, the tool and the detail by their help numbers. The
// application holds the one focus, which starts at zero with it.
struct CoachingFocus {
    int screen = 0;
    int tool = 0;
    int detail = 0;
};

// Null while no application holds it.
CoachingFocus* FindCoachingFocus();
// Each does nothing while there is no application.
void SetCoachingScreen(int id);
void SetCoachingTool(int id);
void SetCoachingDetail(int id);

}  // namespace Tintora
