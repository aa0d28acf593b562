// The panel of the Paint button: three categories of two kinds each. A sub-panel shows the chosen kind's strip.
#pragma once

#include <array>
#include <cstdint>

#include "Tintora/Sources/Interface/panels/RToolPanel.h"
#include "Tintora/Sources/Interface/panels/paint/PaintMessage.h"

namespace Tintora {

class RRealMediaToolPanel : public RToolPanel {
public:
    static constexpr char kSectionName[] = "RealMediaPanel";
    static constexpr int kCategoryCount = 3;

    // The whole state that is kept between sessions, read and written as one block.
    // RestoreSettings checks each value before use, since the block may hold numbers that no
    // longer fit the tables.
    struct tRealMediaSaveData {
        std::int16_t category = 0;
        std::int16_t sizeIndex = 1;
        // One kind for each category, held as its message code. A code from outside the category's
        // pair would be taken for the second kind by GetVariantSlot.
        std::array<std::int16_t, kCategoryCount> kinds{static_cast<std::int16_t>(PaintMessage::kPlainBrushes),
                                                       static_cast<std::int16_t>(PaintMessage::kVoiceBrushes),
                                                       static_cast<std::int16_t>(PaintMessage::kRollers)};
        // One picked item for each of the six kinds, indexed by slot, so switching kinds and back
        // finds the earlier pick.
        std::array<std::int16_t, 2 * kCategoryCount> variants{};
    };

    explicit RRealMediaToolPanel(CListener* owner) : RToolPanel(owner) {}
    ~RRealMediaToolPanel() override;

    [[nodiscard]] Status Load() override;
    void HandleMessage(const zfMessage& message, MessageWord extra) override;

protected:
    void RestoreSettings() override;
    void SaveSettings() override;
    // The base class's variant buttons are the three category buttons here, 0 to 2.
    int GetFirstVariantButton() const override { return 0; }
    int GetLastVariantButton() const override { return kCategoryCount - 1; }

private:
    // The chosen kind's place among all six.
    int GetVariantSlot() const;
    void ChooseCategory(int category);
    void SwitchSubPanel();
    void ShowSizeButtons();
    void ChooseVariant(const zfMessage& message);
    void RememberVariant(int index);
    // Every size button's help item.
    void SetSizeButtonHelp(int number) { SetButtonHelp(mSizeButtons, number); }

    RButtonSet mKindButtons;
    RButtonSet mSizeButtons;
    tRealMediaSaveData mChoices;
};

}  // namespace Tintora
