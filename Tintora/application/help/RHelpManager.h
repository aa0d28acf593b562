#pragma once

#include <memory>

#include "Tintora/application/messaging/CListener.h"

namespace Tintora {

class RAutoHelpHandler;

// The program's help for a child: hints on what the mouse rests on. The application owns the one manager and hands
// it its help messages (AppMessage 5579 to 5596); the easel and the picker start and stop it as they open and close.
class RHelpManager : public CListener {
public:
    RHelpManager();
    ~RHelpManager() override;

    void HandleMessage(const zfMessage& message, MessageWord extra) override;
    void Start();
    void Stop();

    // Made on first use.
    RAutoHelpHandler& GetAutoHelpHandler();
    RAutoHelpHandler* FindAutoHelpHandler() const { return mAutoHelpHandler.get(); }

    void RefreshItemOrder();
    void PrepareAutoHelp();

private:
    std::unique_ptr<RAutoHelpHandler> mAutoHelpHandler;
    bool mAutoHelpContentOpen = false;
};

}  // namespace Tintora
