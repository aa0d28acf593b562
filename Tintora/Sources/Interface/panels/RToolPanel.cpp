/*
 * Takes a tool through its life and tells the listeners at each step. ChooseTool withdraws the old
 * tool with kKilled and deletes it, makes the new one, attaches and activates it, and announces it
 * with kBorn. Derived panels change what is made through CreateTool, or call the steps one by one.
 * Sizes and cursors go out as messages too.
 */
#include "Tintora/Sources/Interface/panels/RToolPanel.h"

#include <algorithm>
#include <utility>

#include "Tintora/Sources/Interface/panels/CanvasArea.h"
#include "Tintora/Sources/Interface/panels/CanvasMessage.h"
#include "Tintora/Sources/Interface/widgets/pickers/RColorPicker.h"
#include "Tintora/application/layout/RSmartLayout.h"
#include "Tintora/application/locator/ContentArchives.h"
#include "Tintora/tools/framework/RTool.h"
#include "Tintora/tools/framework/ToolFactory.h"
#include "Tintora/tools/framework/ToolMessage.h"

namespace Tintora {

RToolPanel::RToolPanel(CListener* owner, std::string archiveName)
    : RPanel(owner, "Tool"_cc, std::move(archiveName)), mCanvasRect(RSmartLayout::GetCurrent().GetCanvasRect()) {}

RToolPanel::~RToolPanel() {
    ReleaseTool();
}

Status RToolPanel::Load() {
    const Status status = RPanel::Load();
    mToolPanelsArchive = std::make_unique<ContentArchive>("ToolPanels");
    return status;
}

void RToolPanel::HandleMessage(const zfMessage& message, MessageWord /*extra*/) {
    if (message.code == ColorMessage::kColorChosen) RedrawVariantButtons();
}

std::unique_ptr<RTool> RToolPanel::CreateTool(int toolNumber) {
    // The qualified name picks the factory function; without it the method would call itself.
    return Tintora::CreateTool(toolNumber);
}

void RToolPanel::ReleaseTool() {
    if (!mTool) return;
    // The listeners were handed a pointer to the tool, so they hear of its end before it is
    // deleted.
    Broadcast({ToolMessage::kKilled});
    mTool.reset();
}

bool RToolPanel::ChooseTool(int toolNumber) {
    ReleaseTool();
    mTool = CreateTool(toolNumber);
    // The old tool is already gone by now, so a failure leaves the panel with none.
    if (!mTool) return false;
    ActivateTool(*mTool);
    AnnounceTool(mTool.get());
    return true;
}

void RToolPanel::ActivateTool(RTool& tool) {
    Broadcast({ToolMessage::kAttach, &tool});
    tool.Activate(GetPicturePort(), mCanvasRect);
}

void RToolPanel::AnnounceTool(RTool* tool) {
    Broadcast({ToolMessage::kBorn, tool});
}

int RToolPanel::ChooseSize(int size) {
    mToolSettings.sizeLevel = static_cast<float>(size);
    Broadcast({ToolMessage::kChanged, &mToolSettings});
    return size - 1;
}

void RToolPanel::ShowToolCursor(int cursorID) {
    Broadcast({.code = CanvasMessage::kSetCursor, .shortParam = cursorID});
}

void RToolPanel::RemoveToolCursor() {
    Broadcast({CanvasMessage::kRemoveCursor});
}

void RToolPanel::RedrawVariantButtons() {
    if (GetFirstVariantButton() < 0) return;
    // Guards against buttons that are not there: with variants 0 to 3 but two buttons, last is 1;
    // with no buttons it is -1 and nothing is drawn.
    const int last = std::min(GetLastVariantButton(), mButtons.GetCount() - 1);
    for (int i = GetFirstVariantButton(); i <= last; ++i) mButtons[i].Draw();
}

}  // namespace Tintora
