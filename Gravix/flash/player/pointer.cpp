// The buttons of a movie under the pointer.
#include <algorithm>

#include "Gravix/flash/player/player.h"
#include "Gravix/flash/rendering/swfRenderingContext.h"
#include "Gravix/flash/tags/buttonTags.h"

namespace swf {
namespace {

// The depths from the root down: the greater in this order is drawn in front.
std::vector<int> depthsOf(const displayEntry& entry) {
    // The walk up leaves out the root and is then reversed, so an entry at depth 5 under one at
    // depth 3 gives 3, 5. In lexicographic order that comes after 3 alone and before 4.
    std::vector<int> depths;
    for (const displayEntry* at = &entry; at->parent; at = at->parent) depths.push_back(at->depth);
    std::ranges::reverse(depths);
    return depths;
}

// `where` in the coordinates of the entry's own character.
platform::PointF localPoint(const displayEntry& entry, point where) {
    std::vector<const displayEntry*> chain;
    for (const displayEntry* at = &entry; at; at = at->parent) chain.push_back(at);
    platform::PointF local{1.0 * where.x, 1.0 * where.y};
    // From the root inward, each inverse takes the point one level down: x = 150 becomes 50 in a
    // sprite moved by 100, and 30 in a button moved by 20 inside that.
    for (auto at = chain.rbegin(); at != chain.rend(); ++at)
        local = swfRenderingContext::inverted(swfRenderingContext::toTransform((*at)->matrix)).Map(local);
    return local;
}

}  // namespace

displayEntry* player::buttonAt(point where) const {
    displayEntry* front = nullptr;
    for (const shownButton& shown : mButtons) {
        const auto* button = dynamic_cast<const tagDefineButton*>(shown.entry->object);
        if (!button || !button->hitAreaContains(localPoint(*shown.entry, where))) continue;
        // mButtons is sorted by level, which is not the drawing order, so the depths decide.
        if (!front || std::ranges::lexicographical_compare(depthsOf(*front), depthsOf(*shown.entry)))
            front = shown.entry;
    }
    return front;
}

bool player::trackPointer(pointerEvent event, std::optional<point> where) {
    const running scope(*this);
    displayEntry* under = where ? buttonAt(*where) : nullptr;
    // A press sets the state, a release clears it and a move keeps it; wasDown is the state before
    // the event.
    const bool wasDown =
        std::exchange(mPointerDown, event == pointerEvent::kPressed || (event == pointerEvent::kMoved && mPointerDown));
    const bool held = mButtonPhase == buttonPhase::kDown || mButtonPhase == buttonPhase::kDownOutside;

    // A held button keeps the pointer until the release. While the pointer stays on one side of
    // the button's edge, inside agrees with the phase and nothing runs; only a crossing moves it
    // between kDown and kDownOutside.
    if (wasDown && held) {
        const bool inside = currentButton == under;
        if (event == pointerEvent::kReleased)
            moveButton(inside ? buttonPhase::kOver : buttonPhase::kIdle,
                       inside ? conditionActions::kReleasedInside : conditionActions::kReleasedOutside);
        else if (inside != (mButtonPhase == buttonPhase::kDown))
            moveButton(inside ? buttonPhase::kDown : buttonPhase::kDownOutside,
                       inside ? conditionActions::kDraggedIn : conditionActions::kDraggedOut);
        // After a release outside, a button that lies under the pointer is not entered until the
        // next event, which finds currentButton null.
        if (event == pointerEvent::kReleased && currentButton != under) {
            currentButton = nullptr;
            mButtonPhase = buttonPhase::kIdle;
        }
        return true;
    }
    // A press that began elsewhere leaves the buttons alone until it ends.
    if (wasDown && event != pointerEvent::kReleased) return false;

    if (currentButton != under) {
        if (currentButton) {
            moveButton(buttonPhase::kIdle, conditionActions::kLeft);
            // Its actions may have taken away the button under the pointer, or brought another.
            under = where ? buttonAt(*where) : nullptr;
        }
        currentButton = under;
        if (currentButton) moveButton(buttonPhase::kOver, conditionActions::kEntered);
    }
    // The actions on entering may have removed the button, and forget has then cleared
    // currentButton.
    if (event != pointerEvent::kPressed || !currentButton) return false;
    moveButton(buttonPhase::kDown, conditionActions::kPressed);
    return true;
}

void player::moveButton(buttonPhase phase, int condition) {
    // Indexed by buttonPhase, so the order must match: kDownOutside is 3 and shows the over state.
    static constexpr unsigned kStates[] = {buttonRecord::kUp, buttonRecord::kOver, buttonRecord::kDown,
                                           buttonRecord::kOver};
    const auto shown = std::ranges::find(mButtons, currentButton, &shownButton::entry);
    const auto* button =
        shown == mButtons.end() ? nullptr : dynamic_cast<const tagDefineButton*>(currentButton->object);
    if (!button) return;
    mButtonPhase = phase;
    // The iterator is not used past this point, because a change to mButtons would leave it
    // invalid.
    movie& instance = *shown->instance;
    (void)button->showState(*currentButton, instance, kStates[static_cast<int>(phase)]);
    for (const conditionActions& entry : button->actions)
        if (entry.condition & condition) queueActions(instance, entry.actions);
    runActions();
}

}  // namespace swf
