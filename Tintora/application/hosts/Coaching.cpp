/*
 * Records what the child is using in the one CoachingFocus that ServiceHolder finds. Each setter
 * writes its own field only, so a new screen leaves the old tool and detail standing.
 */
#include "Tintora/application/hosts/Coaching.h"

#include "Tintora/Sources/Utility/ServiceHolder.h"

namespace Tintora {

CoachingFocus* FindCoachingFocus() {
    return ServiceHolder<CoachingFocus>::Find();
}

void SetCoachingScreen(int id) {
    if (CoachingFocus* const focus = FindCoachingFocus()) focus->screen = id;
}

void SetCoachingTool(int id) {
    if (CoachingFocus* const focus = FindCoachingFocus()) focus->tool = id;
}

void SetCoachingDetail(int id) {
    if (CoachingFocus* const focus = FindCoachingFocus()) focus->detail = id;
}

}  // namespace Tintora
