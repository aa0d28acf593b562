#include "Tintora/Sources/Interface/panels/libraries/RCategoryLibPanel.h"

#include <algorithm>

#include "Tintora/Sources/Interface/panels/RPanelPrefs.h"
#include "Tintora/Sources/Interface/panels/libraries/RLibraryChooser.h"
#include "content/ids/LibraryPanels.h"

namespace Tintora {
namespace {

// The category, then the chooser's position in each.
class CategoryPrefs : public RPanelPrefs {
public:
    CategoryPrefs(FourCC panelKind, std::size_t categories)
        : RPanelPrefs(std::to_string(panelKind)), mCount(1 + static_cast<int>(categories)) {}

    int GetCount() const override { return mCount; }

private:
    int mCount = 0;
};

}  // namespace

RCategoryLibPanel::RCategoryLibPanel(CListener* owner, RLibraryMgr& manager, FourCC senderKind,
                                     std::span<const char* const> categoryKeys, int buttonSetID,
                                     int firstCategoryMessage)
    : RLibPanel(owner, manager, senderKind),
      mCategoryKeys(categoryKeys),
      mButtonSetID(buttonSetID),
      mFirstCategoryMessage(firstCategoryMessage),
      mPositions(categoryKeys.size()) {}

RCategoryLibPanel::~RCategoryLibPanel() {
    CategoryPrefs prefs(GetBroadcasterKind(), mPositions.size());
    prefs.GetData()[0] = static_cast<std::int16_t>(GetCategory());
    std::ranges::copy(mPositions, prefs.GetData().begin() + 1);
    // Where the panel was left is a convenience: it opens at its first category when this is lost.
    (void)prefs.Save();
}

Status RCategoryLibPanel::Load() {
    const Status status = RLibPanel::Load();
    LoadDefaultButtons(mButtonSetID);
    return status;
}

void RCategoryLibPanel::LoadChooserButtons() {
    mChooser = MakeChooser(ids::LibraryPanels::kUpperChooser);
}

// The category follows from the library that was shown last.
void RCategoryLibPanel::RestoreSettings() {
    RLibPanel::RestoreSettings();
    CategoryPrefs prefs(GetBroadcasterKind(), mPositions.size());
    // Nothing saved yet: every category starts at its first library.
    if (prefs.GetData()[0] == RPanelPrefs::kUnsaved) return;
    std::ranges::copy(prefs.GetData().subspan(1), mPositions.begin());
}

void RCategoryLibPanel::LibraryLoaded() {
    mPositions[GetCategory()] = GetChooserPosition();
    UpdateCategoryButtons();
}

// A category without libraries has no key to press.
void RCategoryLibPanel::UpdateCategoryButtons() {
    for (int category = 0; category < std::min<int>(mPositions.size(), mButtons.GetCount()); ++category)
        if (GetLibrariesOf(category).empty()) mButtons[category].Disable();
    SelectButton(mButtons, GetCategory());
}

void RCategoryLibPanel::HandleMessage(const zfMessage& message, MessageWord extra) {
    const int category = static_cast<int>(message.code - mFirstCategoryMessage);
    if (category < 0 || category >= std::ssize(mPositions)) return RLibPanel::HandleMessage(message, extra);
    ChooseInCategory(category, mPositions[category]);
    UpdateCategoryButtons();
}

}  // namespace Tintora
