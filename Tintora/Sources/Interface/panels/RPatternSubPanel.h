// What the roller and spray sub-panels share: a strip of the patterns in their archive, of which the chosen one is
// kept loaded as an animation.
#pragma once

#include "Tintora/Sources/Interface/panels/PatternMessage.h"
#include "Tintora/Sources/Interface/panels/RScrollToolPanel.h"

namespace Tintora {

class RPatternSubPanel : public RScrollToolPanel {
public:
    using RScrollToolPanel::RScrollToolPanel;
    ~RPatternSubPanel() override;

    [[nodiscard]] Status Load() override { return LoadWithVariant(0); }
    [[nodiscard]] virtual Status LoadWithVariant(int index);
    void HandleMessage(const zfMessage& message, MessageWord extra) override;

protected:
    // Sees to it that the child has the tool in hand.
    virtual void OfferTool(int index) = 0;
    virtual void ChoosePattern(int index) = 0;

    void FillStrip() override;
    // Replaces the loaded animation, and answers the new one's id.
    int LoadPattern(int index);

private:
    void UnloadPattern();

    int mPatternAnimation = -1;
};

}  // namespace Tintora
