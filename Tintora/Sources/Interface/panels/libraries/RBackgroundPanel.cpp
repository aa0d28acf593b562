/*
 * Handles painting the canvas white, deleting one of the child's pictures and starting an import,
 * and leaves other messages to the category panel, which opens libraries and keeps the place in
 * each category. Deletion asks first, then goes through the base panel, which also decides whether
 * the key is dimmed.
 */
#include "Tintora/Sources/Interface/panels/libraries/RBackgroundPanel.h"

#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Interface/panels/CanvasMessage.h"
#include "Tintora/Sources/Interface/panels/PanelHost.h"
#include "Tintora/Sources/Interface/panels/libraries/RLibraryChooser.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "content/ids/Easel.h"
#include "content/ids/LibraryPanels.h"

namespace Tintora {
namespace {

// The order numbers the categories, and the messages follow it: 200 chooses category 0 and 202
// category 2. The base class keeps only a span of this array, so it must outlive the panel.
constexpr const char* kCategoryKeys[] = {"colorBackgroundsNames", "blackAndWhiteOutlines", "countries"};
constexpr int kFirstCategoryMessage = 200;
constexpr int kImportBackgroundCommand = 122;

enum class BackgroundMessage { kPaintWhite = 216, kDeletePicture = 217, kImport = 218 };

}  // namespace

RBackgroundPanel::RBackgroundPanel(CListener* owner, RLibraryMgr& manager)
    : RCategoryLibPanel(owner, manager, "BGRD"_cc, kCategoryKeys, ids::LibraryPanels::kBackgroundButtons,
                        kFirstCategoryMessage) {}

int RBackgroundPanel::GetListLayoutId() const {
    return ids::Easel::kBackgroundStrip;
}

// The chooser's plate says that it brings another set of scenes.
void RBackgroundPanel::LoadChooserButtons() {
    // The base call creates mChooser, so it has to come before the plate's help is set.
    RCategoryLibPanel::LoadChooserButtons();
    mChooser->SetPlateHelp(24);
}

// Runs after each page change and when small kids' mode changes. A button set without this key is
// left alone.
void RBackgroundPanel::UpdateButtonStates() {
    if (RButton* remove = mButtons.Find(ids::LibraryPanels::kRemoveScene)) remove->SetDimmed(!CanDeleteCurrentItem());
}

void RBackgroundPanel::DeleteSelectedPicture() {
    if (ShowAlert(GetLocalizedString("ContentStrings", "DeletePicture"), AlertKind::kDelete, {},
                  AlertResult::kSecondButton) == AlertResult::kYes)
        DeleteCurrentItem();
}

void RBackgroundPanel::HandleMessage(const zfMessage& message, MessageWord extra) {
    switch (message.code.As<BackgroundMessage>()) {
        case BackgroundMessage::kPaintWhite:
            mOwner->Receive({CanvasMessage::kStopPlaying});
            PanelHost::FindCanvas()->EraseToWhite();
            break;
        case BackgroundMessage::kDeletePicture:
            DeleteSelectedPicture();
            break;
        case BackgroundMessage::kImport:
            SendTo(mOwner, CanvasMessage::kImportCommand, {}, kImportBackgroundCommand);
            break;
        default:
            RCategoryLibPanel::HandleMessage(message, extra);
    }
}

}  // namespace Tintora
