#pragma once

#include "Tintora/Sources/Interface/alerts/VDriverAlert.h"
#include "Tintora/application/locator/RCrayoniaVolumeMountObserver.h"
#include "Tintora/application/messaging/CListener.h"

namespace Tintora {

// The alert that asks for the content disc. It answers itself as soon as the disc is mounted.
class VDriverAlertInsertCrayoniaDisc : public VDriverAlert, private CListener {
public:
    using VDriverAlert::VDriverAlert;

    void CreateFromNib() override {
        VDriverAlert::CreateFromNib();
        mObserver.AddListener(this);
    }

private:
    void HandleMessage(const zfMessage&, MessageWord) override { HandleCommand(kOKCommand); }

    RCrayoniaVolumeMountObserver mObserver;
};

}  // namespace Tintora
