// The base of the tool panels that offer their variants in a scrolling strip, with a counter of its pages.
#pragma once

#include "Tintora/Sources/Interface/panels/RToolPanel.h"

namespace Tintora {

class RBitmapScroller;
class RStripCounter;

class RScrollToolPanel : public RToolPanel {
public:
    explicit RScrollToolPanel(CListener* owner, std::string archiveName = {});
    ~RScrollToolPanel() override;

    // Takes the place of RToolPanel::Load. The strip's cells are the parts of the sequence; an index of -1 selects
    // none.
    [[nodiscard]] virtual Status LoadStrip(int layoutAnimationID, int initialIndex);
    void HandleMessage(const zfMessage& message, MessageWord extra) override;

protected:
    // The strip shows the icons of the tools from the first up to, but not including, the end.
    virtual int GetFirstTool() const { return 1; }
    virtual int GetEndTool() const { return 0; }
    virtual void FillStrip();
    virtual void SelectItem(int index);
    virtual std::unique_ptr<RBitmapScroller> CreateStrip();
    // Lays mStrip out and gives it its help; for panels that replace their strip.
    void SetUpStrip(int layoutAnimationID);
    // With its counter.
    void ShowStrip(bool show);

    std::unique_ptr<RBitmapScroller> mStrip;

private:
    int mLayoutAnimationID = 0;
    std::unique_ptr<RStripCounter> mCounter;
};

}  // namespace Tintora
