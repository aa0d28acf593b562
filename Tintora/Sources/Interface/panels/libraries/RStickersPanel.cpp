/*
 * Sets up a category library panel for two sticker categories and gives its chooser a help number
 * of its own; the base class does the rest.
 */
#include "Tintora/Sources/Interface/panels/libraries/RStickersPanel.h"

#include "Tintora/Sources/Interface/panels/libraries/RLibraryChooser.h"
#include "content/ids/LibraryPanels.h"

namespace Tintora {
namespace {

constexpr const char* kCategoryKeys[] = {"differentStickers", "flagsStickers"};
constexpr int kFirstCategoryMessage = 205;

}  // namespace

RStickersPanel::RStickersPanel(CListener* owner, RLibraryMgr& manager)
    : RCategoryLibPanel(owner, manager, "STIC"_cc, kCategoryKeys, ids::LibraryPanels::kStickerButtons,
                        kFirstCategoryMessage) {}

// The chooser's plate says that it brings another set of stickers.
void RStickersPanel::LoadChooserButtons() {
    // The base call comes first because mChooser must exist before its plate help can be set.
    RCategoryLibPanel::LoadChooserButtons();
    mChooser->SetPlateHelp(31);
}

}  // namespace Tintora
