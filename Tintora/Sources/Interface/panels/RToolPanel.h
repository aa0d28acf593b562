// The base of the panels that offer painting tools. It turns the child's choice into a tool, which it owns, and
// announces that to its listeners: the tool manager and the canvas.
#pragma once

#include "Tintora/Sources/Interface/panels/PanelMessage.h"
#include "Tintora/Sources/Interface/panels/RPanel.h"
#include "Tintora/application/hosts/Help.h"
#include "Tintora/tools/framework/ToolSettings.h"

namespace Tintora {

class RTool;

class RToolPanel : public RPanel {
public:
    explicit RToolPanel(CListener* owner, std::string archiveName = {});
    ~RToolPanel() override;

    [[nodiscard]] Status Load() override;
    RPanel* GetSubPanel() const override { return mSubPanel.get(); }
    void HandleMessage(const zfMessage& message, MessageWord extra) override;

    // Where the tools may paint.
    void SetCanvasRect(const Rect& rect) { mCanvasRect = rect; }

protected:
    static constexpr int kSizeCount = 3;

    virtual std::unique_ptr<RTool> CreateTool(int toolNumber);
    // Withdraws the tool and deletes it.
    void ReleaseTool();
    // Releases the old tool, then activates and announces the new one. False when there is no such tool.
    bool ChooseTool(int toolNumber);
    // Has the tool manager hand the tool its context, then activates it on the picture.
    void ActivateTool(RTool& tool);
    void AnnounceTool(RTool* tool);
    // Tells the tool manager of a size from 1, and answers its index.
    int ChooseSize(int size);

    // The cursor over the canvas.
    void ShowToolCursor(int cursorID);
    void RemoveToolCursor();

    // The default buttons that show the current colour; none at first.
    virtual int GetFirstVariantButton() const { return -1; }
    virtual int GetLastVariantButton() const { return -1; }
    virtual void RedrawVariantButtons();

    virtual int GetItemHintNumber() const { return mItemHintNumber; }
    virtual int GetItemHelpNumber() const { return mItemHelpNumber; }

    Rect mCanvasRect;
    ToolSettings mToolSettings;
    int mItemHintNumber = kNoHelp;
    int mItemHelpNumber = kNoHelp;

    std::unique_ptr<ContentArchive> mToolPanelsArchive;
    std::unique_ptr<RToolPanel> mSubPanel;
    std::unique_ptr<RTool> mTool;
};

}  // namespace Tintora
