#include "Tintora/Sources/Interface/panels/libraries/RStickersPanel.h"

#include "content/ids/LibraryPanels.h"

namespace Tintora {
namespace {

constexpr const char* kCategoryKeys[] = {"differentStickers", "flagsStickers"};
constexpr int kFirstCategoryMessage = 205;

}  // namespace

RStickersPanel::RStickersPanel(CListener* owner, RLibraryMgr& manager)
    : RCategoryLibPanel(owner, manager, "STIC"_cc, kCategoryKeys, ids::LibraryPanels::kStickerButtons,
                        kFirstCategoryMessage) {}

}  // namespace Tintora
