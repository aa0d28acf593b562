// The rollers of the brush panel. It makes its own tool, so the tool manager must be among its listeners.
#pragma once

#include "Tintora/Sources/Interface/panels/RPatternSubPanel.h"

namespace Tintora {

class RRollerSubPanel : public RPatternSubPanel {
public:
    explicit RRollerSubPanel(CListener* owner) : RPatternSubPanel(owner, "Cyclic") {}

    void HandleMessage(const zfMessage& message, MessageWord extra) override;

protected:
    void OfferTool(int index) override;
    void ChoosePattern(int index) override;
    std::unique_ptr<RTool> CreateTool(int toolNumber) override;
};

}  // namespace Tintora
