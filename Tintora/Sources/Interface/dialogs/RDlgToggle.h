#pragma once

#include "Tintora/Sources/Interface/dialogs/RDlgBase.h"

namespace Tintora {

class RPage;

// Switches a slide's sound and its reading aloud on and off. OK stores both in the slide and its project.
class RDlgToggle : public RDlgBase {
public:
    RDlgToggle(CListener* owner, MessageCode replyCode);

    // Fails for an empty slot, which has nothing to switch.
    [[nodiscard]] Status Open(RPage* page);
    RPage* GetPage() const { return mPage; }

protected:
    bool Accept() override;

private:
    RPage* mPage = nullptr;
};

}  // namespace Tintora
