#include "Tintora/application/help/RHelpManager.h"

#include "Tintora/Sources/vDriver/vdAnimations.h"
#include "Tintora/application/AppMessage.h"
#include "Tintora/application/help/RAutoHelpHandler.h"
#include "Tintora/application/locator/ContentArchives.h"

namespace Tintora {
namespace {

constexpr char kAutoHelpArchive[] = "AutoHelp";

}  // namespace

RHelpManager::RHelpManager() = default;

RHelpManager::~RHelpManager() {
    mAutoHelpHandler.reset();
    if (mAutoHelpContentOpen) {
        vdUnloadAnimation(RAutoHelpItem::kBalloonBaseId);
        (void)CloseContentArchive(kAutoHelpArchive);
    }
}

RAutoHelpHandler& RHelpManager::GetAutoHelpHandler() {
    if (!mAutoHelpHandler) mAutoHelpHandler = std::make_unique<RAutoHelpHandler>();
    return *mAutoHelpHandler;
}

void RHelpManager::Start() {
    PrepareAutoHelp();
    GetAutoHelpHandler().Receive({AppMessage::kRestartHints});
}

void RHelpManager::Stop() {
    mAutoHelpHandler.reset();
}

void RHelpManager::PrepareAutoHelp() {
    // The sprite engine forgets its animations at each change of screen, so the balloons are loaded again each time.
    if (!mAutoHelpContentOpen) mAutoHelpContentOpen = OpenContentArchive(kAutoHelpArchive) == kNoError;
    if (vdFindAnimationSlot(RAutoHelpItem::kBalloonBaseId) < 0) vdLoadAnimation(RAutoHelpItem::kBalloonBaseId);
}

void RHelpManager::RefreshItemOrder() {
    GetAutoHelpHandler().SortItems();
}

void RHelpManager::HandleMessage(const zfMessage& message, MessageWord /*extra*/) {
    switch (message.code.As<AppMessage>()) {
        case AppMessage::kRestartHints:
        case AppMessage::kActivityBegan:
        case AppMessage::kActivityEnded:
        case AppMessage::kToggleHints:
        case AppMessage::kAllowHints:
            GetAutoHelpHandler().Receive(message);
            break;
        case AppMessage::kHelpStateChanged:
            RefreshItemOrder();
            break;
        default:
            break;
    }
}

}  // namespace Tintora
