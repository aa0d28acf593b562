// The panel of the Mix button: effects for the whole picture, or brushes that paint an effect.
#pragma once

#include <array>

#include "Tintora/Sources/Interface/panels/RScrollToolPanel.h"

namespace Tintora {

enum class MixerMessage { kPictureEffects = 18600, kEffectBrushes = 18601 };

class RMixerPanel : public RScrollToolPanel {
public:
    static constexpr char kSectionName[] = "MixerPanel";

    struct tMixerSaveData {
        std::int16_t modeIndex = 0;
        std::int16_t sizeIndex = 1;
        std::array<std::int16_t, 2> variant{};  // For each mode.
    };

    explicit RMixerPanel(CListener* owner) : RScrollToolPanel(owner) {}
    ~RMixerPanel() override;

    [[nodiscard]] Status Load() override;
    void HandleMessage(const zfMessage& message, MessageWord extra) override;

protected:
    void RestoreSettings() override;
    void SaveSettings() override;
    int GetFirstTool() const override;
    int GetEndTool() const override;
    int GetItemHelpNumber() const override;

private:
    void SetMode(int modeIndex);
    void PickVariant(int index, bool atOnce);
    // Every size button's help item.
    void SetSizeButtonHelp(int number) { SetButtonHelp(mSizeButtons, number); }

    RButtonSet mSizeButtons;
    tMixerSaveData mChoices;
};

}  // namespace Tintora
