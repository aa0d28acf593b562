// The strip of plain or wacky brushes in the Paint panel, which makes the tool that is picked here.
#pragma once

#include "Tintora/Sources/Interface/panels/RScrollToolPanel.h"
#include "Tintora/Sources/Interface/panels/paint/PaintMessage.h"

namespace Tintora {

class RBrushSubPanel : public RScrollToolPanel {
public:
    RBrushSubPanel(CListener* owner, PaintMessage kind);

    void HandleMessage(const zfMessage& message, MessageWord extra) override;

protected:
    int GetFirstTool() const override;
    int GetEndTool() const override;
    std::unique_ptr<RBitmapScroller> CreateStrip() override;

private:
    bool mPlain = true;
};

}  // namespace Tintora
