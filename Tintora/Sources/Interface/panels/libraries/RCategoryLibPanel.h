// A library panel with a key for each category of its libraries. It remembers where the child was in each.
#pragma once

#include "Tintora/Sources/Interface/panels/libraries/RLibPanel.h"

namespace Tintora {

class RCategoryLibPanel : public RLibPanel {
public:
    ~RCategoryLibPanel() override;

    [[nodiscard]] Status Load() override;
    void HandleMessage(const zfMessage& message, MessageWord extra) override;

protected:
    // The panel's buttons begin with the categories' keys, whose messages count up from the first.
    RCategoryLibPanel(CListener* owner, RLibraryMgr& manager, FourCC senderKind,
                      std::span<const char* const> categoryKeys, int buttonSetID, int firstCategoryMessage);

    std::span<const char* const> GetCategoryKeys() const final { return mCategoryKeys; }
    // Above the strip, clear of the category keys.
    void LoadChooserButtons() override;
    void LibraryLoaded() override;
    void RestoreSettings() override;
    // The key of the shown library's category is chosen.
    void UpdateCategoryButtons();

private:
    std::span<const char* const> mCategoryKeys;
    int mButtonSetID = 0;
    int mFirstCategoryMessage = 0;
    std::vector<int> mPositions;
};

}  // namespace Tintora
