// The sprays of the brush panel. Its owner makes the spray gun, and must listen to hear of the pattern.
#pragma once

#include "Tintora/Sources/Interface/panels/RPatternSubPanel.h"

namespace Tintora {

class RSpraySubPanel : public RPatternSubPanel {
public:
    explicit RSpraySubPanel(CListener* owner);
    ~RSpraySubPanel() override;

protected:
    void OfferTool(int index) override;
    void ChoosePattern(int index) override;
};

}  // namespace Tintora
