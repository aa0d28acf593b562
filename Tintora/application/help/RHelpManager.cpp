/*
 * Ties together hints, help mode and the coach, and owns what each of them shows. Items register
 * here and go to the handler of their kind, which is made when first needed, while the two
 * balloons belong to the manager itself. Start loads the hint balloon before it makes the coach
 * and wakes the hints, and ShowExtendedHelp likewise loads its balloon before help mode begins.
 * HandleMessage sorts the application's messages to the coach and the handlers, and holds most
 * kinds back while help mode is on.
 */
#include "Tintora/application/help/RHelpManager.h"

#include <utility>

#include "Tintora/Sources/Utility/ResourceLoading.h"
#include "Tintora/Sources/vDriver/vdAnimationFormat.h"
#include "Tintora/Sources/vDriver/vdAnimations.h"
#include "Tintora/application/AppMessage.h"
#include "Tintora/application/help/RAutoHelpHandler.h"
#include "Tintora/application/help/RCoach.h"
#include "Tintora/application/help/RExtendedHelpHandler.h"
#include "Tintora/application/locator/ContentArchives.h"
#include "content/ids/AutoHelp.h"
#include "content/ids/EaselHelp.h"

namespace Tintora {
namespace {

constexpr char kAutoHelpArchive[] = "AutoHelp";
constexpr char kEaselHelpArchive[] = "EaselHelp";

}  // namespace

RHelpManager::RHelpManager() = default;

// The handlers go before the content, since the balloons are drawn from animations that
// ReleaseHelpContent unloads. Each current item has to be fetched while its handler still exists.
RHelpManager::~RHelpManager() {
    mCoach.reset();
    // The items no longer find the manager while it goes, so what the current ones show is taken down here.
    if (mAutoHelpHandler)
        if (RAutoHelpItem* const item = mAutoHelpHandler->GetCurrentItem()) HideHint(*item);
    mAutoHelpHandler.reset();
    if (mExtendedHelpHandler)
        if (RExtendedHelpItem* const item = mExtendedHelpHandler->GetCurrentItem()) HideExplanation(*item);
    mExtendedHelpHandler.reset();
    ReleaseHelpContent();
}

void RHelpManager::ReleaseHelpContent() {
    // Clearing the flag as it is read makes a second call do nothing, and an archive that did not
    // open is not closed. The animation is unloaded before its archive closes.
    if (std::exchange(mAutoHelpContentOpen, false)) {
        vdUnloadAnimation(ids::AutoHelp::kHintBalloon);
        (void)CloseContentArchive(kAutoHelpArchive);
    }
    if (std::exchange(mEaselHelpContentOpen, false)) {
        vdUnloadAnimation(ids::EaselHelp::kHelpBalloon);
        (void)CloseContentArchive(kEaselHelpArchive);
    }
}

RExtendedHelpHandler& RHelpManager::GetExtendedHelpHandler() {
    if (!mExtendedHelpHandler) mExtendedHelpHandler = std::make_unique<RExtendedHelpHandler>();
    return *mExtendedHelpHandler;
}

void RHelpManager::ShowExtendedHelp() {
    PrepareExtendedHelp();
    GetExtendedHelpHandler().Start();
}

void RHelpManager::StopExtendedHelp() {
    GetExtendedHelpHandler().Stop();
}

bool RHelpManager::IsExtendedHelpActive() const {
    // Asking does not make the handler; without one, help mode cannot be on.
    return mExtendedHelpHandler && mExtendedHelpHandler->IsActive();
}

bool RHelpManager::IsExtendedHelpEnabled() const {
    return mExtendedHelpHandler && mExtendedHelpHandler->IsAllowed();
}

void RHelpManager::AddItem(RAutoHelpItem& item) {
    GetAutoHelpHandler().AddItem(&item);
}

void RHelpManager::RemoveItem(RAutoHelpItem& item) {
    // The balloon is told first, so that it does not hold on to an item that is going. After Stop
    // there may be no handler, and none is made just to remove an item.
    mHint.Forget(item);
    if (mAutoHelpHandler) mAutoHelpHandler->RemoveItem(&item);
}

void RHelpManager::AddItem(RExtendedHelpItem& item) {
    GetExtendedHelpHandler().AddItem(&item);
}

void RHelpManager::RemoveItem(RExtendedHelpItem& item) {
    mExplanation.Forget(item);
    GetExtendedHelpHandler().RemoveItem(&item);
}

bool RHelpManager::ShowHint(RAutoHelpItem& item) {
    return mHint.Show(item, GetAutoHelpHandler().GetSpeech());
}

void RHelpManager::HideHint(RAutoHelpItem& item) {
    mHint.Hide(item);
}

bool RHelpManager::ShowExplanation(RExtendedHelpItem& item) {
    return mExplanation.Show(item);
}

// Whichever item asks, as the explanation belongs to help mode rather than to its item.
void RHelpManager::HideExplanation(RExtendedHelpItem& /*item*/) {
    mExplanation.Hide();
}

void RHelpManager::RefreshShowingHint() {
    // With no hint on the screen the timer is left alone, so a wait already under way is not begun
    // again.
    if (mAutoHelpHandler && mAutoHelpHandler->IsHintShowing()) mAutoHelpHandler->RestartTimer();
}

void RHelpManager::PrepareExtendedHelp() {
    // The flag is set only when the archive opens, so a failure is tried again at the next call
    // and an open archive is not opened twice.
    if (!mEaselHelpContentOpen) mEaselHelpContentOpen = OpenContentArchive(kEaselHelpArchive) == kNoError;
    if (vdFindAnimationSlot(ids::EaselHelp::kHelpBalloon) < 0) vdLoadAnimation(ids::EaselHelp::kHelpBalloon);
}

RAutoHelpHandler& RHelpManager::GetAutoHelpHandler() {
    if (!mAutoHelpHandler) mAutoHelpHandler = std::make_unique<RAutoHelpHandler>();
    return *mAutoHelpHandler;
}

void RHelpManager::LoadAhead() {
    const ContentArchive hints(kAutoHelpArchive);
    constexpr int kBalloons[] = {ids::AutoHelp::kHintBalloon};
    // This is only a head start: PrepareAutoHelp opens the archive and loads the balloon itself,
    // whether or not this has run.
    if (hints.IsOpen()) LoadResourcesAhead(kFrameSetType, kBalloons);
}

void RHelpManager::Start() {
    PrepareAutoHelp();
    CreateCoach();
    // This goes straight to the handler, past the filter in HandleMessage, so it arrives even
    // while help mode is on.
    GetAutoHelpHandler().Receive({AppMessage::kRestartHints});
}

void RHelpManager::CreateCoach() {
    // Assignment alone would build the new coach while the old one still lives; the reset ends the
    // old one first.
    mCoach.reset();
    mCoach = std::make_unique<RCoach>();
    mCoach->Start();
}

// The help mode handler and the open archives stay, so the next Start has to load the hint balloon
// only if its slot has gone.
void RHelpManager::Stop() {
    mCoach.reset();
    mAutoHelpHandler.reset();
}

void RHelpManager::PrepareAutoHelp() {
    // The sprite engine forgets its animations at each change of screen, so the balloons are loaded again each time.
    if (!mAutoHelpContentOpen) mAutoHelpContentOpen = OpenContentArchive(kAutoHelpArchive) == kNoError;
    if (vdFindAnimationSlot(ids::AutoHelp::kHintBalloon) < 0) vdLoadAnimation(ids::AutoHelp::kHintBalloon);
}

void RHelpManager::RefreshItemOrder() {
    GetAutoHelpHandler().SortItems();
    GetExtendedHelpHandler().SortItems();
}

void RHelpManager::HandleMessage(const zfMessage& message, MessageWord /*extra*/) {
    const auto code = message.code.As<AppMessage>();
    // These four get through during help mode: kAllowHints still reaches the hint handler then,
    // while kRestartHints is dropped and not kept for later.
    const bool untilHelpModeEnds = code != AppMessage::kHelpStateChanged && code != AppMessage::kAllowHints &&
                                   code != AppMessage::kAllowCoaching && code != AppMessage::kAllowExtendedHelp;
    if (untilHelpModeEnds && IsExtendedHelpActive()) return;
    switch (code) {
        case AppMessage::kRestartCoach:
        case AppMessage::kSkipNextTip:
        case AppMessage::kCoachOff:
        case AppMessage::kCoachOn:
        case AppMessage::kAllowCoaching:
            // Between Stop and the next Start there is no coach, and the message is dropped.
            if (mCoach) mCoach->Receive(message);
            break;
        case AppMessage::kRestartHints:
        case AppMessage::kActivityBegan:
        case AppMessage::kActivityEnded:
        case AppMessage::kToggleHints:
        case AppMessage::kAllowHints:
            GetAutoHelpHandler().Receive(message);
            break;
        case AppMessage::kHelpStateChanged:
            // The message does not say which item changed, so the items of both kinds are sorted
            // again.
            RefreshItemOrder();
            break;
        case AppMessage::kAllowExtendedHelp:
            GetExtendedHelpHandler().HandleMessage(message);
            break;
        default:
            break;
    }
}

}  // namespace Tintora
