// The Magic panel: one strip of all the wacky brushes. It remembers nothing.
#pragma once

#include "Tintora/Sources/Interface/panels/RScrollToolPanel.h"
#include "Tintora/tools/framework/ToolNumber.h"

namespace Tintora {

class RWackyToolPanel : public RScrollToolPanel {
public:
    explicit RWackyToolPanel(CListener* owner) : RScrollToolPanel(owner) {}
    ~RWackyToolPanel() override;

    [[nodiscard]] Status Load() override;
    void HandleMessage(const zfMessage& message, MessageWord extra) override;

protected:
    int GetFirstTool() const override { return tool::kHalo; }
    int GetEndTool() const override { return tool::kTree + 1; }
};

}  // namespace Tintora
