// Puts a tool into the child's hand without going through its panel, for as long as this lives.
#pragma once

#include <memory>

#include "Tintora/application/RApplication.h"
#include "Tintora/easel/RCanvas.h"
#include "Tintora/tools/framework/RTool.h"
#include "Tintora/tools/framework/RToolMgr.h"
#include "Tintora/tools/framework/ToolFactory.h"

namespace test {

// The tool stays owned by mTool; the manager is handed a plain pointer to it, which is why the
// destructor has to make the manager let go.
template <typename Tool = Tintora::RTool>
class HeldTool {
public:
    explicit HeldTool(int toolNumber) : HeldTool(Tintora::CreateTool(toolNumber)) {}
    // The manager is told of the tool before it is activated on the picture port, and of its birth
    // afterwards.
    explicit HeldTool(std::unique_ptr<Tool> tool) : mTool(std::move(tool)) {
        Tintora::RTool* base = mTool.get();
        Tintora::RToolMgr* manager = Tintora::App().GetToolManager();
        manager->Receive({Tintora::ToolMessage::kAttach, base});
        base->Activate(Tintora::GetPicturePort(), Tintora::GetCanvasRect());
        manager->Receive({Tintora::ToolMessage::kBorn, base});
    }
    // kKilled names no tool, so it is sent only while the manager still holds this one; a tool
    // chosen since is left alone. It goes out before mTool is destroyed, and not at all once the
    // application is gone.
    ~HeldTool() {
        Tintora::RToolMgr* manager = Tintora::FindApp() ? Tintora::App().GetToolManager() : nullptr;
        if (manager && manager->GetTool() == mTool.get()) manager->Receive({Tintora::ToolMessage::kKilled});
    }

    Tool* operator->() const { return mTool.get(); }

private:
    std::unique_ptr<Tool> mTool;
};

}  // namespace test
