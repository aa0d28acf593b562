// The strip of voice or hands-free brushes in the Paint panel, which makes the tool that is picked here.
#pragma once

#include "Tintora/Sources/Interface/panels/RScrollToolPanel.h"
#include "Tintora/Sources/Interface/panels/paint/PaintMessage.h"

namespace Tintora {

class RVoiceSubPanel : public RScrollToolPanel {
public:
    RVoiceSubPanel(CListener* owner, PaintMessage kind);
    ~RVoiceSubPanel() override;

    void HandleMessage(const zfMessage& message, MessageWord extra) override;

protected:
    int GetFirstTool() const override;
    int GetEndTool() const override;

private:
    bool mHandsFree = false;
};

}  // namespace Tintora
