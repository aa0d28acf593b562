// The panel of the Fill button: a colour, a gradient or a pattern, each with a strip of its own.
#pragma once

#include <array>

#include "Tintora/Sources/Interface/panels/RScrollToolPanel.h"

namespace Tintora {

enum class FillMessage { kSolid = 18300, kGradient = 18301, kPattern = 18302 };

class RFillPanel : public RScrollToolPanel {
public:
    static constexpr char kSectionName[] = "FillPanel";
    static constexpr int kModeCount = 3;

    struct tFillPanelSaveData {
        std::int16_t modeIndex = 0;
        std::array<std::int16_t, kModeCount> variants{};
    };

    explicit RFillPanel(CListener* owner);
    ~RFillPanel() override;

    [[nodiscard]] Status Load() override;
    void HandleMessage(const zfMessage& message, MessageWord extra) override;

protected:
    void RestoreSettings() override;
    void SaveSettings() override;
    void RedrawVariantButtons() override;
    int GetFirstVariantButton() const override { return 0; }
    int GetLastVariantButton() const override { return kModeCount - 1; }

private:
    void SetFillMode(int modeIndex);
    void ReplaceStrip();
    void SelectVariant(int variant);

    tFillPanelSaveData mChoices;
};

}  // namespace Tintora
